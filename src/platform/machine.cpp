/*
 * Hands out the host's keys either whole or, as DOS does, as a 0 followed by a scan code; both
 * readers check pendingScan before they wait for a new key.
 */
#include "platform/machine.h"

namespace platform {

std::uint8_t ReadKeyChar(Machine& machine) {
  if (machine.pendingScan) {
    std::uint8_t code = *machine.pendingScan;
    machine.pendingScan.reset();
    return code;
  }
  DosKey key;
  do {
    key = machine.host.WaitKey(machine.console);
  } while (key.kind != KeyKind::Typed);
  // The 0 returned here tells the caller to ask again; that call takes the scan code without
  // waiting.
  if (key.ch == 0) machine.pendingScan = key.scan;
  return key.ch;
}

DosKey ReadKey(Machine& machine) {
  if (machine.pendingScan) {
    DosKey key = Extended(*machine.pendingScan);
    machine.pendingScan.reset();
    return key;
  }
  return machine.host.WaitKey(machine.console);
}

void DropTypeAhead(Machine& machine) {
  machine.pendingScan.reset();
  machine.host.DropTypeAhead();
}

void Pause(Machine& machine, int ms) {
  if (ms <= 0) return;
  machine.host.Pause(machine.console, ms);
}

}  // namespace platform
