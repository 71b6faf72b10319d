// Placeholder until the window toolkit lands.
#include "platform/dialogs.h"

#include <stdexcept>

namespace platform {

// Being noreturn, it lets the value-returning functions below end without a return statement; they
// throw std::logic_error, which a handler for IoStop does not catch.
[[noreturn]] static void NotYet() { throw std::logic_error("dialogs not built yet"); }
Text PromptText(Machine&, int, int, int, const Text&, const Text&, const Text&, bool) { NotYet(); }
std::int32_t PromptNumber(Machine&, int, int, const Text&, const Text&, std::int32_t, std::int32_t,
                          std::int32_t, bool) {
  NotYet();
}
void ShowMessage(Machine&, const Text&, const Text&) { NotYet(); }
int AskYesNo(Machine&, const Text&, const Text&) { NotYet(); }
// Only the console's flag changes here; this function itself writes nothing to the terminal.
void HideCursor(Machine& machine) { machine.console.cursorVisible = false; }
void RestoreScreen(Machine& machine) { machine.host.RestoreScreen(); }

}  // namespace platform
