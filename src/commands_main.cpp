// plyedit-commands: the command line for scripts, run by plyedit when its first
// argument is an option or a command word.
#include <langinfo.h>

#include <clocale>
#include <iostream>

#include "cli/command_line.h"
#include "platform/dos/dos_files.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  platform::IgnoreFileSizeSignal();
  std::setlocale(LC_CTYPE, "");
  const std::string codeset = nl_langinfo(CODESET);
  platform::Dos dos;
  cli::CommandContext context{dos, std::cout, std::cerr, std::cin, codeset == "UTF-8", {}};
  return cli::RunCommandLine(args, context);
}
