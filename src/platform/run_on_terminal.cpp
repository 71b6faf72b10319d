#include "platform/run_on_terminal.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include "platform/dos/dos_files.h"
#include "platform/io_stop.h"
#include "platform/terminal/terminal_host.h"

namespace platform {

int RunOnTerminal(int argc, char** argv, const TerminalProgram& program,
                  const std::string& withoutTerminal) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "plyedit: standard input and output must be a terminal\n");
    if (!withoutTerminal.empty()) std::fprintf(stderr, "%s\n", withoutTerminal.c_str());
    return 1;
  }
  IgnoreFileSizeSignal();

  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::unique_ptr<TerminalHost> host;
  try {
    host = std::make_unique<TerminalHost>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  // Outside the try: what the run leaves to say is said on every way out.
  Machine machine(*host);
  const auto end = [&](int code) {
    PrintEndOfRunLines(machine.endOfRun, stderr);
    return code;
  };
  try {
    // Long file work (a search, a count, any read loop) honours an end signal
    // as it comes, not only at the next wait for a key.
    TerminalHost& terminal = *host;
    machine.dos.honourEndSignals = [&terminal] { terminal.HonourSignals(); };
    int code = program(machine, args);
    host->Restore();
    return end(code);
  } catch (const IoStop& stop) {
    host->Restore();
    return end(ReportIoStop(stop, stdout, stderr));
  } catch (const TerminalSignal& ended) {
    host->Restore();
    return end(128 + ended.signal());
  } catch (const std::exception& e) {
    host->Restore();
    std::fprintf(stderr, "plyedit: %s\n", e.what());
    return end(1);
  } catch (...) {
    host->Restore();
    std::fprintf(stderr, "plyedit: stopped by an unknown failure\n");
    return end(1);
  }
}

}  // namespace platform
