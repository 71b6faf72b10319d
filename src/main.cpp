// PLYEDIT: the first argument chooses the full-screen editor on the terminal
// or a command of the command line, which never needs a terminal.
#include <langinfo.h>

#include <clocale>
#include <iostream>

#include "cli/command_line.h"
#include "cli/routing.h"
#include "editor/editor_state.h"
#include "editor/startup.h"
#include "platform/dos/dos_files.h"
#include "platform/run_on_terminal.h"

namespace {

int RunCommands(const std::vector<std::string>& args) {
  platform::IgnoreFileSizeSignal();
  std::setlocale(LC_CTYPE, "");
  const std::string codeset = nl_langinfo(CODESET);
  platform::Dos dos;
  cli::CommandContext context{dos, std::cout, std::cerr, std::cin, codeset == "UTF-8", {}};
  return cli::RunCommandLine(args, context);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (cli::ChooseRun(args) == cli::Run::CommandLine) return RunCommands(args);
  return platform::RunOnTerminal(
      argc, argv, [](platform::Machine& machine, const std::vector<std::string>& screenArgs) {
        editor::Editor editor(machine);
        return editor::RunEditor(editor, screenArgs);
      });
}
