// What the console is shown on and keys come from: the real terminal, or the
// headless host of the tests. The program never talks to a terminal directly.
#pragma once

#include "platform/console/console.h"
#include "platform/console/keyboard.h"

namespace platform {

class Host {
 public:
  virtual ~Host() = default;
  // Shows the console, then waits for the next key.
  virtual DosKey WaitKey(const Console& console) = 0;
  // Shows the console, then waits ms milliseconds; keys typed meanwhile stay queued.
  virtual void Pause(const Console& console, int ms) = 0;
  // Drops every key typed, pasted or clicked that the program has not read
  // yet: a question that must be answered by keys given after it opened.
  virtual void DropTypeAhead() = 0;
  // The window toolkit's RestoreScreen: back to the screen the program found
  // at start (on a terminal: the normal screen, the cursor as it was).
  virtual void RestoreScreen() = 0;
  // Ends full-screen output but leaves what the console shows readable for the
  // operator afterwards (the missing-database report).
  virtual void EndKeepingScreen(const Console& console) = 0;
};

}  // namespace platform
