// Placeholder until the terminal front end lands.
#include "platform/terminal_host.h"

#include <stdexcept>

namespace platform {

struct TerminalHost::Impl {};
TerminalHost::TerminalHost() = default;
TerminalHost::~TerminalHost() = default;
DosKey TerminalHost::WaitKey(const Console&) { throw std::logic_error("terminal not built yet"); }
void TerminalHost::Pause(const Console&, int) {}
void TerminalHost::RestoreScreen() {}
void TerminalHost::EndKeepingScreen(const Console&) {}

}  // namespace platform
