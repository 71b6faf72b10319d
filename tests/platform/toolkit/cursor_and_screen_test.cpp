/*
 * Fills the screen and hides the cursor, then checks that RestoreScreen calls on the host once and
 * leaves a console equal to a new one.
 */
#include "platform/toolkit/cursor_and_screen.h"

#include <gtest/gtest.h>

#include "dialog_testing.h"

namespace platform {
namespace {

using testing::DialogMachine;

TEST(RestoreScreen, BackToTheStartUpScreen) {
  DialogMachine m;
  testing::FillWithPattern(m.machine.console);
  HideCursor(m.machine);
  EXPECT_FALSE(m.machine.console.cursorVisible);
  RestoreScreen(m.machine);
  EXPECT_EQ(m.host.restores, 1);
  EXPECT_EQ(m.machine.console, Console{});
}

}  // namespace
}  // namespace platform
