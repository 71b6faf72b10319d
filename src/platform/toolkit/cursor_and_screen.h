// The two calls of the toolkit on the whole screen rather than a window: the
// cursor hidden, and the screen given back as the program found it.
#pragma once

#include "platform/machine.h"

namespace platform {

void HideCursor(Machine& machine);
// Clears the screen in the normal attribute and brings the cursor home,
// visible, in the shape the program started with (the DOS text mode set again).
void RestoreScreen(Machine& machine);

}  // namespace platform
