// The command line runs as a program of its own beside the editor's: the
// editor's process then carries nothing of the command line's libraries
// (their start-up alone would cost the screen a megabyte and a millisecond).
#pragma once

#include <string>

namespace cli {

// Where the command line's program is for an editor started from `self` (the
// editor's own path): installed, relativeFromBin away from the editor's
// directory; in a build tree, beside it. Empty when neither is there.
std::string FindCommandProgram(const std::string& self, const std::string& relativeFromBin);

// Runs the command line's program in this process with the same arguments;
// returns only when it cannot, with the exit status of an error (1) and a line
// on standard error saying why.
int RunCommandProgram(char** argv);

}  // namespace cli
