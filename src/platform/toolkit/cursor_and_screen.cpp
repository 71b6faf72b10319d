#include "platform/toolkit/cursor_and_screen.h"

namespace platform {

void HideCursor(Machine& machine) { machine.console.cursorVisible = false; }

// The terminal goes back to the screen it found; the console to the one a DOS
// mode set leaves.
void RestoreScreen(Machine& machine) {
  machine.host.RestoreScreen();
  machine.console = Console{};
}

}  // namespace platform
