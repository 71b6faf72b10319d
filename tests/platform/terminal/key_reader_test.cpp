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

}  // namespace
}  // namespace platform
