// The host of the tests: keys come from a script, pauses advance a virtual
// clock, nothing is shown. A script that runs out of keys throws, so a test
// fails instead of hanging.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/console/host.h"

namespace platform {

class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the key script ran out of keys") {}
};

class HeadlessHost : public Host {
 public:
  // Queues keys: characters stand for themselves, "<Name>" is a key by name
  // (see KeyByName, e.g. "<Enter>", "<Alt+O>", "<PgDn>"), "<<" is a "<".
  // Bytes above 127 are queued as CP437 characters.
  void Type(std::string_view script);
  void Press(DosKey key) { keys.push_back(key); }
  // Queues the bytes of one paste, each a pasted character of the paste's own
  // number (control bytes and line ends included, as a terminal sends them).
  void Paste(std::string_view text);
  // Queues a click on a console cell.
  void Click(int column, int row);

  DosKey WaitKey(const Console& console) override;
  void Pause(const Console& console, int ms) override;
  void RestoreScreen() override { ++restores; }
  // The keys queued so far count as typed before: they are dropped. A test
  // gives the keys typed afterwards through onWait.
  void DropTypeAhead() override;
  void EndKeepingScreen(const Console& console) override;

  std::deque<DosKey> keys;
  std::int64_t clockMs = 0;          // advanced by every pause
  std::vector<int> pauses;           // each pause's length, in order
  std::vector<Console> waitScreens;  // the console at every key wait, when recordScreens is on
  bool recordScreens = false;
  int waits = 0;
  int restores = 0;
  int keptScreens = 0;
  int typeAheadDrops = 0;
  std::uint8_t pastes = 0;  // the number of the last paste
  // Called at every key wait before the key is taken (tests look at dialogs here).
  std::function<void(const Console&)> onWait;
};

}  // namespace platform
