// PLYEDIT: the first argument chooses the full-screen editor on the terminal
// or a command of the command line, which never needs a terminal and runs as
// the program of its own that plyedit-commands is.
#include "cli/command_program.h"
#include "cli/routing.h"
#include "editor/editor_state.h"
#include "editor/startup.h"
#include "platform/run_on_terminal.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (cli::ChooseRun(args) == cli::Run::CommandLine) return cli::RunCommandProgram(argv);
  return platform::RunOnTerminal(
      argc, argv,
      [](platform::Machine& machine, const std::vector<std::string>& screenArgs) {
        editor::Editor editor(machine);
        return editor::RunEditor(editor, screenArgs);
      },
      cli::NoCommandLine(args));
}
