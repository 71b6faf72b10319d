// The two operations of the toolkit that are not windows. The dialogs
// themselves live in prompt_dialog.cpp, number_prompt.cpp and message_box.cpp.
#include "platform/toolkit/dialogs.h"

namespace platform {

void HideCursor(Machine& machine) { machine.console.cursorVisible = false; }

// Setting the text mode clears the screen in the normal attribute and brings
// the cursor back home, visible, in the shape the program started with.
void RestoreScreen(Machine& machine) {
  machine.host.RestoreScreen();
  machine.console = Console{};
}

}  // namespace platform
