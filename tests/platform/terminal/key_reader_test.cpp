// The key reader's own pieces that need no terminal: the queue of keys typed
// ahead, and the hang-up seen in a terminal that wakes the wait with nothing.
#include "platform/terminal/key_reader.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HangUpWatch, ManyReadableWakesWithNothingToReadAreAHangUp) {
  HangUpWatch watch;
  for (int wake = 1; wake <= 100; ++wake) {
    watch.Woke(true);
    ASSERT_FALSE(watch.HungUpAfterReading(false)) << "silent wake " << wake;
  }
  watch.Woke(true);
  EXPECT_TRUE(watch.HungUpAfterReading(false));
}

TEST(HangUpWatch, AKeyReadStartsTheCountAgain) {
  HangUpWatch watch;
  for (int wake = 0; wake < 100; ++wake) {
    watch.Woke(true);
    ASSERT_FALSE(watch.HungUpAfterReading(false));
  }
  watch.Woke(true);
  EXPECT_FALSE(watch.HungUpAfterReading(true));
  for (int wake = 0; wake < 100; ++wake) {
    watch.Woke(true);
    ASSERT_FALSE(watch.HungUpAfterReading(false)) << "silent wake " << wake << " after a key";
  }
}

// A signal or the deadline of a pause wakes the wait too: that is no silence.
TEST(HangUpWatch, WakesThatWereNotReadableDoNotCount) {
  HangUpWatch watch;
  for (int wake = 0; wake < 1000; ++wake) {
    watch.Woke(false);
    ASSERT_FALSE(watch.HungUpAfterReading(false)) << "wake " << wake;
  }
  // Nor do reads with no wait before them (a key wait while keys are queued).
  watch.Woke(true);
  ASSERT_FALSE(watch.HungUpAfterReading(false));
  for (int read = 0; read < 1000; ++read) ASSERT_FALSE(watch.HungUpAfterReading(false));
}

TEST(KeyReader, KeysQueueInTheOrderTypedAndTheOverflowIsDropped) {
  KeyReader reader;
  for (int i = 0; i < 300; ++i) reader.Take(InputChar(U'a' + static_cast<char32_t>(i % 26)));
  int taken = 0;
  while (reader.HasKey()) {
    DosKey key = reader.TakeKey();
    ASSERT_EQ(key, Char(static_cast<std::uint8_t>('a' + taken % 26))) << "key " << taken;
    ++taken;
  }
  EXPECT_EQ(taken, 256);
}

TEST(KeyReader, AnEscAloneIsAKeyOnceNothingFollows) {
  KeyReader reader;
  reader.Take(InputChar(U'\x1b'));
  EXPECT_FALSE(reader.HasKey());
  reader.Take(InputNothing());
  ASSERT_TRUE(reader.HasKey());
  EXPECT_EQ(reader.TakeKey(), Char(27));
  EXPECT_FALSE(reader.HasKey());
}

void TakeChars(KeyReader& reader, std::u32string_view text) {
  for (char32_t c : text) reader.Take(InputChar(c));
}

// A click names the console's cell under the terminal's: with the viewport
// from row 2, the terminal's row 1 is the console's row 2. Beyond the console
// (column 81 on, rows past the viewport) there is nothing to click.
TEST(KeyReader, AClickIsOnTheConsolesCellUnderIt) {
  KeyReader reader;
  reader.Showing(Viewport{2, 24});
  TakeChars(reader, U"\x1b[<0;10;1M\x1b[<0;80;24M\x1b[<0;81;3M\x1b[<0;5;25M");
  ASSERT_TRUE(reader.HasKey());
  EXPECT_EQ(reader.TakeKey(), Click(10, 2));
  ASSERT_TRUE(reader.HasKey());
  EXPECT_EQ(reader.TakeKey(), Click(80, 25));
  EXPECT_FALSE(reader.HasKey());
}

// While the notice shows, whatever is typed, pasted or clicked is dropped,
// never held for when the window fits again.
TEST(KeyReader, KeysAreDroppedWhileTheNoticeShows) {
  KeyReader reader;
  reader.Take(InputChar(U'a'));
  reader.Showing(std::nullopt);
  TakeChars(reader, U"g\x1b[200~x\x1b[201~\x1b[<0;5;5M");
  reader.Take(InputKey("KEY_NPAGE"));
  reader.Showing(Viewport{1, 25});
  reader.Take(InputChar(U'b'));
  EXPECT_EQ(reader.TakeKey(), Char('a')) << "typed while the console showed";
  EXPECT_EQ(reader.TakeKey(), Char('b'));
  EXPECT_FALSE(reader.HasKey());
}

TEST(KeyReader, ClearDropsEveryQueuedKey) {
  KeyReader reader;
  TakeChars(reader, U"ab\r");
  reader.Clear();
  EXPECT_FALSE(reader.HasKey());
}

}  // namespace
}  // namespace platform
