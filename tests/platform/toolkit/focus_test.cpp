/*
 * Checks the two halves of keyboard focus: the arithmetic that moves an index round a ring of
 * items, and the mapping from a key to a step of -1, 0 or 1. The second half gets its keys from
 * the headless host, so key notation is parsed as in the dialog tests.
 */
#include "platform/toolkit/focus.h"

#include <gtest/gtest.h>

#include "platform/console/headless.h"

namespace platform {
namespace {

TEST(Focus, StepsForwardAndBackAndWrapsAroundAtBothEnds) {
  struct Case {
    int focus, step, count, result;
  };
  const Case cases[] = {
      {0, 1, 3, 1},  {1, 1, 3, 2},  {2, 1, 3, 0},   // past the last: the first
      {2, -1, 3, 1}, {1, -1, 3, 0}, {0, -1, 3, 2},  // before the first: the last
      {0, 1, 1, 0},  {0, -1, 1, 0},                 // a single item keeps the focus
      {0, 1, 2, 1},  {1, 1, 2, 0},  {0, -1, 2, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StepFocus(c.focus, c.step, c.count), c.result)
        << c.focus << " " << (c.step > 0 ? "+" : "") << c.step << " of " << c.count;
  }
}

TEST(Focus, WhichKeysStepIt) {
  struct Case {
    const char* key;
    int tab, arrow;
  };
  const Case cases[] = {
      {"<Tab>", 1, 0},   {"<ShiftTab>", -1, 0}, {"<Right>", 0, 1}, {"<Down>", 0, 1},
      {"<Left>", 0, -1}, {"<Up>", 0, -1},       {"<Enter>", 0, 0}, {"<Home>", 0, 0},
      {"<AltUp>", 0, 0}, {"<Alt+O>", 0, 0},     {"x", 0, 0},
  };
  for (const auto& c : cases) {
    HeadlessHost keys;
    keys.Type(c.key);
    // A notation has to yield exactly one key: with none, front() below would be undefined, and
    // with several only the first would be checked.
    ASSERT_EQ(keys.keys.size(), 1u) << c.key;
    EXPECT_EQ(TabStep(keys.keys.front()), c.tab) << c.key;
    EXPECT_EQ(ArrowStep(keys.keys.front()), c.arrow) << c.key;
  }
}

}  // namespace
}  // namespace platform
