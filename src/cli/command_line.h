// The command line for scripts: its options and commands, read with CLI11,
// and every way a command ends turned into output and an exit status (0
// success, 1 an error with nothing written, 2 a usage error). Commands never
// need a terminal.
#pragma once

#include <string>
#include <vector>

#include "cli/command_context.h"

namespace cli {

// "plyedit 1.17 Beta".
std::string VersionLine();
// args: the command line after the program's name; returns the exit status.
int RunCommandLine(const std::vector<std::string>& args, CommandContext& context);

}  // namespace cli
