/*
 * Builds the key sequences played against the editor and works out what each key should bring by
 * running the editor in-process on the same keys. RunHeadless feeds the keys through
 * RecordingHost, cuts the recorded screens into steps at the key waits, then prices the steps in
 * order. The order matters because one shown screen and one WireState pass through the whole run,
 * so each bound depends on the screen before it. The working directory of the process is changed
 * while the editor runs.
 */
#include "key_scripts.h"

#include <unistd.h>

#include <deque>
#include <exception>
#include <filesystem>

#include "editor/editor_state.h"
#include "editor/startup.h"
#include "platform/console/headless.h"
#include "platform/machine.h"
#include "screen_bound.h"

namespace bench {

namespace {

ScriptKey Key(char c) {
  return {platform::Char(static_cast<std::uint8_t>(c)), std::string(1, c), std::string(1, c)};
}
ScriptKey Enter() { return {platform::Char(platform::key::Enter), "\r", "Enter"}; }
ScriptKey Esc() { return {platform::Char(platform::key::Esc), "\x1b", "Esc"}; }
ScriptKey Backspace() { return {platform::Char(platform::key::Backspace), "\x7f", "Backspace"}; }

void Type(std::vector<ScriptKey>& keys, const std::string& text) {
  for (char c : text) keys.push_back(Key(c));
}

// Records what a terminal would be shown: the console at every key wait and
// at every pause, as the terminal front end presents it.
class RecordingHost : public platform::Host {
 public:
  struct Event {
    platform::Console console;
    bool wait;
    int pauseMs;
  };
  explicit RecordingHost(std::deque<platform::DosKey> k) : keys(std::move(k)) {}
  platform::DosKey WaitKey(const platform::Console& console) override {
    // The screen is recorded before the queue is checked, so a wait that finds no key still leaves
    // its event.
    events.push_back({console, true, 0});
    if (keys.empty()) throw platform::ScriptExhausted();
    platform::DosKey key = keys.front();
    keys.pop_front();
    return key;
  }
  void Pause(const platform::Console& console, int ms) override {
    events.push_back({console, false, ms});
  }
  void DropTypeAhead() override {}
  void RestoreScreen() override {}
  void EndKeepingScreen(const platform::Console&) override {}

  std::deque<platform::DosKey> keys;
  std::vector<Event> events;
};

}  // namespace

std::vector<ScriptKey> ExitKeys() { return {Key('Q'), Enter()}; }

std::vector<Script> BenchScripts() {
  std::vector<Script> scripts;
  scripts.push_back({"start-up", Database::OneFullRecord, {}, false});
  scripts.push_back({"repaint ]", Database::OneFullRecord, {Key(']')}, false});
  Script edit{"number edit", Database::OneFullRecord, {Key('5')}, false};
  for (int i = 0; i < 4; ++i) edit.keys.push_back(Backspace());
  Type(edit.keys, "4321");
  edit.keys.push_back(Enter());
  scripts.push_back(edit);
  scripts.push_back({"search cancel", Database::OneFullRecord, {Key('S'), Esc(), Enter()}, false});
  Script search{"search 255", Database::SearchRecords255, {Key('S')}, false};
  Type(search.keys, "Quentin");
  search.keys.push_back(Enter());
  search.keys.push_back(Enter());
  scripts.push_back(search);
  // A full record gives 16 advisories; the last Enter brings the record screen back.
  Script reset{"reset", Database::OneFullRecord, {Key('*')}, false};
  for (int i = 0; i < 16; ++i) reset.keys.push_back(Enter());
  scripts.push_back(reset);
  scripts.push_back({"exit Q", Database::OneFullRecord, ExitKeys(), true});
  return scripts;
}

ExpectedRun RunHeadless(const std::string& directory, const std::vector<ScriptKey>& keys) {
  ExpectedRun run;
  std::deque<platform::DosKey> queue;
  for (const ScriptKey& k : keys) queue.push_back(k.dos);
  RecordingHost host(queue);
  const std::filesystem::path oldDirectory = std::filesystem::current_path();
  try {
    std::filesystem::current_path(directory);
    platform::Machine machine(host);
    editor::Editor editor(machine);
    editor::RunEditor(editor, {});
  } catch (const std::exception& e) {
    run.error = e.what();
  }
  std::error_code ec;
  // The old directory comes back before the returns below, after a caught exception too; the
  // error_code form keeps a failure here from throwing.
  std::filesystem::current_path(oldDirectory, ec);
  if (!run.error.empty()) return run;
  if (!host.keys.empty()) {
    run.error = "the editor ended before its last key";
    return run;
  }

  run.steps.push_back(ExpectedStep{"start", {}, 0, 0, false});
  std::size_t nextKey = 0;
  for (const RecordingHost::Event& e : host.events) {
    ExpectedStep& step = run.steps.back();
    step.screens.push_back(e.console);
    step.pauseMs += e.pauseMs;
    if (e.wait) {
      // A wait closes the current step with its screen, and the key it returned opens the next.
      // With keys Q and Enter, the first wait ends start and opens Q, the second ends Q and opens
      // Enter, which collects the pauses that follow. The push may move the vector's elements, so
      // step must not be used after it.
      run.steps.push_back(ExpectedStep{keys[nextKey].label, {}, 0, 0, false});
      ++nextKey;
    }
  }
  run.steps.back().exits = true;

  platform::Console shown{};
  WireState wire = FreshTerminal();
  for (std::size_t i = 0; i < run.steps.size(); ++i) {
    ExpectedStep& step = run.steps[i];
    // Entering costs 8 + 8 + 4 + 18 = 38 bytes, charged to the start-up alone.
    if (i == 0) step.boundBytes += kFreshTerminalBytes;
    for (const platform::Console& screen : step.screens) {
      step.boundBytes += BoundBytes(shown, screen, wire);
      shown = screen;
    }
    // Leaving depends on the cursor as the last screen left it: 8 + 3 + 18 = 29 bytes when shown,
    // 35 when hidden.
    if (step.exits) step.boundBytes += LeaveBytes(wire);
  }
  return run;
}

}  // namespace bench
