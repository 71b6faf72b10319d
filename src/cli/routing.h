// What the first argument asks for: the full-screen editor or a command of the
// command line. The screen's rule stays as it always was: no argument, "/DEBUG"
// in any case, or any other word runs the screen with the rest ignored; only
// an option ("-x", "--x"; "-" alone is none) or a command word is the command line.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

inline constexpr std::array<std::string_view, 9> kCommandWords{
    "list", "show", "export", "set", "reset", "delete", "import", "history", "undo"};

enum class Run { Screen, CommandLine };

// args: the command line after the program's name.
Run ChooseRun(const std::vector<std::string>& args);

// For a first word that is neither /DEBUG nor a command (a command mistyped in
// a script: "exprot"), the line that says so when the screen it asks for
// cannot run; empty for every other way the screen is asked for.
std::string NoCommandLine(const std::vector<std::string>& args);

}  // namespace cli
