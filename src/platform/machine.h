// The machine the program thinks it runs on: the console, the keyboard, the
// DOS file services and the window toolkit's settings, over a Host that shows
// the console and delivers keys. Built by main (terminal) or by a test (headless).
#pragma once

#include <optional>

#include "platform/console/console.h"
#include "platform/console/host.h"
#include "platform/console/keyboard.h"
#include "platform/dos/dos_files.h"
#include "platform/end_of_run.h"

namespace platform {

// The window toolkit's two settings for the whole run.
struct DialogSettings {
  bool helpButton = true;  // prompt dialogs show a third "  ~H~elp  " button
  bool closeIcon = true;   // window frames show the close-box icon
};

struct Machine {
  explicit Machine(Host& h) : host(h) {}
  Host& host;
  Console console;
  Dos dos;
  DialogSettings dialogs;
  std::optional<std::uint8_t> pendingScan;  // second half of an extended key
  EndOfRunLines endOfRun;                   // said on standard error when the run ends
};

// Waits for a typed key and returns its character; a key without one gives
// 0, and its scan code on the next call. Pasted characters and clicks are no
// keys of the PC keyboard: they are passed over.
std::uint8_t ReadKeyChar(Machine& machine);
// A whole key at once, pasted and clicked ones included (for the dialogs and
// GetKeyFromSet): a pending scan code comes first.
DosKey ReadKey(Machine& machine);
// Drops the keys typed ahead, a pending scan code included.
void DropTypeAhead(Machine& machine);
// Waits ms milliseconds; 0 returns at once; keys typed meanwhile stay queued.
void Pause(Machine& machine, int ms);

}  // namespace platform
