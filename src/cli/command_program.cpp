#include "cli/command_program.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

constexpr const char* kProgramName = "plyedit-commands";

// Set by the build: the program's path relative to the directory of the
// installed editor.
#ifndef PLYEDIT_COMMANDS_FROM_BIN
#define PLYEDIT_COMMANDS_FROM_BIN "../libexec/plyedit/plyedit-commands"
#endif

bool IsProgram(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// The editor's own path as the system knows it, never as the caller spelled it.
std::string SelfPath() {
  char buffer[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "";
  return std::string(buffer, static_cast<std::size_t>(n));
}

}  // namespace

std::string FindCommandProgram(const std::string& self, const std::string& relativeFromBin) {
  const std::size_t slash = self.rfind('/');
  if (slash == std::string::npos) return "";
  const std::string dir = self.substr(0, slash + 1);
  for (const std::string& candidate : {dir + relativeFromBin, dir + kProgramName}) {
    if (IsProgram(candidate)) return candidate;
  }
  return "";
}

int RunCommandProgram(char** argv) {
  const std::string self = SelfPath();
  const std::string program = FindCommandProgram(self, PLYEDIT_COMMANDS_FROM_BIN);
  if (program.empty()) {
    std::fprintf(stderr, "plyedit: the command line's program %s is missing beside %s\n",
                 kProgramName, self.empty() ? "the editor" : self.c_str());
    return 1;
  }
  execv(program.c_str(), argv);
  std::fprintf(stderr, "plyedit: cannot run %s: %s\n", program.c_str(), std::strerror(errno));
  return 1;
}

}  // namespace cli
