#include "textout/key_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/console/headless.h"
#include "platform/machine.h"

namespace textout {
namespace {

struct Keys {
  platform::HeadlessHost host;
  platform::Machine machine{host};
};

TEST(GetKeyFromSet, ReturnsTheUpperCaseFormOfTheFirstKeyInTheSet) {
  struct Case {
    std::string set;
    std::string script;
    char key;
    std::size_t left;  // keys still queued afterwards
  };
  for (const auto& [set, script, key, left] : {
           Case{"YN", "y", 'Y', 0},
           Case{"YN", "xN", 'N', 0},
           Case{"YN", "x1<Esc><Enter>yn", 'Y', 1},
           Case{"12345Q", "q", 'Q', 0},
           Case{"Q", "<PgDn>", 'Q', 0},    // Page Down's scan code 81 is "Q"
           Case{"H", "<Up>", 'H', 0},      // Up is 72, "H"
           Case{"YN", "<Down>y", 'Y', 0},  // 80 is "P": not in the set
           Case{"+-", "a-", '-', 0},
           Case{"\x84", "\x84", '\x84', 0},
       }) {
    Keys k;
    k.host.Type(script);
    EXPECT_EQ(GetKeyFromSet(k.machine, set), key) << set << " / " << script;
    EXPECT_EQ(k.host.keys.size(), left) << set << " / " << script;
    EXPECT_FALSE(k.machine.pendingScan) << set << " / " << script;
  }
}

TEST(GetKeyFromSet, RefusedKeysShowNothing) {
  Keys k;
  platform::ClearScreen(k.machine.console);
  const platform::Console before = k.machine.console;
  k.host.Type("abc<F1>x<Enter>y");
  EXPECT_EQ(GetKeyFromSet(k.machine, "YN"), 'Y');
  EXPECT_EQ(k.machine.console, before);
}

// A paste is never a command, however it is made: its letters, its line end,
// its Esc are all passed over.
TEST(GetKeyFromSet, APasteIsNoCommand) {
  Keys k;
  k.host.Paste("gq\r\x1b*");
  k.host.Type("s");
  EXPECT_EQ(GetKeyFromSet(k.machine, "GQS*"), 'S');
  EXPECT_EQ(k.host.waits, 6);
}

std::optional<char> ClickedAt(int column, int row) {
  if (row == 5 && column >= 10) return column < 20 ? 'g' : '#';
  return std::nullopt;
}

// A click counts as the key its cell stands for, upper-cased and tested like
// a typed one; a cell that stands for nothing, or no map at all, is passed over.
TEST(GetKeyFromSet, AClickIsTheKeyOfItsCell) {
  Keys k;
  k.host.Click(9, 5);
  k.host.Click(25, 5);  // '#': not in the set
  k.host.Click(12, 5);
  EXPECT_EQ(GetKeyFromSet(k.machine, "GQ", ClickedAt), 'G');
  EXPECT_EQ(k.host.waits, 3);

  Keys unmapped;
  unmapped.host.Click(12, 5);
  unmapped.host.Type("q");
  EXPECT_EQ(GetKeyFromSet(unmapped.machine, "GQ"), 'Q');
}

// The set is searched as passed: its lower-case letters never match.
TEST(GetKeyFromSet, ALowerCaseSetNeverMatches) {
  Keys k;
  k.host.Type("ynYN");
  EXPECT_THROW(GetKeyFromSet(k.machine, "yn"), platform::ScriptExhausted);
  EXPECT_EQ(k.host.waits, 5);
}

}  // namespace
}  // namespace textout
