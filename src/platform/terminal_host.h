// The Host on a real terminal, through ncursesw. The only code that knows curses.
#pragma once

#include <memory>

#include "platform/host.h"

namespace platform {

class TerminalHost : public Host {
 public:
  TerminalHost();
  ~TerminalHost() override;
  DosKey WaitKey(const Console& console) override;
  void Pause(const Console& console, int ms) override;
  void RestoreScreen() override;
  void EndKeepingScreen(const Console& console) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
