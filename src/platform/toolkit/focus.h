// The focus of a dialog stepping among its items: Tab and Shift+Tab go forward
// and back through all of them, the arrow keys through the buttons; both wrap
// around at the ends.
#pragma once

#include "platform/console/keyboard.h"

namespace platform {

// +1 for Tab, -1 for Shift+Tab, 0 for any other key.
int TabStep(DosKey key);
// +1 for Right and Down, -1 for Left and Up, 0 for any other key.
int ArrowStep(DosKey key);
// The item `step` items on from `focus` among `count` items (0 to count - 1),
// going round from the last to the first and back.
int StepFocus(int focus, int step, int count);

}  // namespace platform
