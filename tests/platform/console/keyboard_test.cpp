/*
 * Checks the mapping between keys and PC scan codes, and how queued keys reach a program. Letters
 * and key names are looked up directly, while reads and pauses go through a Machine on a headless
 * host with typed keys. An extended key takes two reads, a zero and then its scan code.
 */
#include "platform/console/keyboard.h"

#include <gtest/gtest.h>

#include "platform/console/headless.h"
#include "platform/machine.h"

namespace platform {
namespace {

TEST(Keyboard, AltLettersHaveThePcScanCodes) {
  struct Case {
    char letter;
    std::uint8_t code;
  };
  for (auto [letter, code] :
       {Case{'O', 24}, Case{'c', 46}, Case{'Y', 21}, Case{'n', 49}, Case{'H', 35}, Case{'Q', 16},
        Case{'Z', 44}, Case{'A', 30}, Case{'M', 50}}) {
    // Either case of the letter finds the code; the way back gives the capital.
    EXPECT_EQ(AltLetterScan(letter), code) << letter;
    EXPECT_EQ(LetterOfAltScan(code), static_cast<char>(std::toupper(letter))) << letter;
  }
  EXPECT_FALSE(AltLetterScan('1'));
  EXPECT_FALSE(LetterOfAltScan(72));
}

TEST(Keyboard, NamedKeys) {
  EXPECT_EQ(KeyByName("PgDn"), Extended(81));
  EXPECT_EQ(KeyByName("Home"), Extended(71));
  EXPECT_EQ(KeyByName("F10"), Extended(68));
  EXPECT_EQ(KeyByName("Alt+O"), Extended(24));
  EXPECT_EQ(KeyByName("AltUp"), Extended(152));
  EXPECT_EQ(KeyByName("Ctrl+C"), Char(3));
  EXPECT_EQ(KeyByName("Enter"), Char(13));
  EXPECT_FALSE(KeyByName("F11"));
  EXPECT_FALSE(KeyByName("Hyper"));
}

TEST(Keyboard, ReadKeyCharGivesZeroThenTheScanCode) {
  HeadlessHost host;
  Machine m(host);
  host.Type("a<PgDn>b");
  EXPECT_EQ(ReadKeyChar(m), 'a');
  EXPECT_EQ(ReadKeyChar(m), 0);
  EXPECT_EQ(ReadKeyChar(m), 81);
  EXPECT_EQ(ReadKeyChar(m), 'b');
  // With the queue empty, a read throws instead of waiting for ever.
  EXPECT_THROW(ReadKeyChar(m), ScriptExhausted);
}

TEST(Keyboard, PausesAdvanceTheVirtualClockAndKeepKeysQueued) {
  HeadlessHost host;
  Machine m(host);
  host.Type("x");
  Pause(m, 3000);
  // A pause of zero is not recorded and does not move the clock.
  Pause(m, 0);
  EXPECT_EQ(host.clockMs, 3000);
  EXPECT_EQ(host.pauses, std::vector<int>{3000});
  EXPECT_EQ(ReadKeyChar(m), 'x');
}

}  // namespace
}  // namespace platform
