#include "platform/toolkit/focus.h"

namespace platform {

int TabStep(DosKey key) {
  if (key == Char(key::Tab)) return 1;
  if (key == Extended(scan::ShiftTab)) return -1;
  return 0;
}

int ArrowStep(DosKey key) {
  if (key == Extended(scan::Right) || key == Extended(scan::Down)) return 1;
  if (key == Extended(scan::Left) || key == Extended(scan::Up)) return -1;
  return 0;
}

// A step back from the first item is kept non-negative before the remainder,
// which C++ would otherwise give as negative.
int StepFocus(int focus, int step, int count) { return ((focus + step) % count + count) % count; }

}  // namespace platform
