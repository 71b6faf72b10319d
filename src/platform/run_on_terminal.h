// The outermost frame of the program on a real terminal: takes the terminal
// over, runs the program on a Machine, and turns every way out (a normal end,
// an I/O stop, a signal, a failure) into the terminal left as found, the
// messages the operator must see, and the exit code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace platform {

// Runs on a Machine whose host is the terminal; args are the command line
// after the program name. Returns the exit code of a normal end.
using TerminalProgram = std::function<int(Machine& machine, const std::vector<std::string>& args)>;

// What main returns: the program's own code; after an I/O stop its error
// number; after an end signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE,
// SIGUSR1 ...) 128 + the signal; 1 when standard input or output is not a
// terminal, the terminal cannot show the screen, or something else failed.
// A crash (SIGSEGV, SIGABRT ...) gives the terminal back and dies of its signal.
// Every way out that gets as far as the program ends with the machine's
// end-of-run lines on standard error, after the terminal is restored.
// withoutTerminal, when not empty, is a line said after the one that there is no terminal.
int RunOnTerminal(int argc, char** argv, const TerminalProgram& program,
                  const std::string& withoutTerminal = "");

}  // namespace platform
