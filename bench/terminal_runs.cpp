#include "terminal_runs.h"

#include <unistd.h>

#include <fstream>

#include "cp437_glyphs.h"
#include "screen_match.h"

namespace bench {

namespace {

// Output that comes this long after the screen is complete still belongs to the key.
constexpr double kQuietMs = 30;
// A screen that never matches: the key is over once output stops this long.
constexpr double kGiveUpQuietMs = 400;
constexpr double kStepTimeoutMs = 8000;

std::function<bool(const VtScreen&)> Shows(const platform::Console& console) {
  return [&console](const VtScreen& vt) { return ShowsConsole(vt, console, Match::Loose); };
}

StepResult Measure(PtySession& s, Clock::time_point from, const ExpectedStep& step) {
  StepResult r;
  if (step.exits) {
    r.settle = WaitForExit(s, from, kStepTimeoutMs + step.pauseMs);
    r.exact = r.settle.matched;
    return r;
  }
  const platform::Console& last = step.screens.back();
  r.settle = WaitForScreen(s, from, Shows(last), kQuietMs, step.pauseMs, kGiveUpQuietMs,
                           kStepTimeoutMs + step.pauseMs);
  r.difference = FirstDifference(s.vt, last, Match::Exact);
  r.exact = r.difference.empty();
  return r;
}

// A row of the terminal, for reports of a run gone wrong.
std::string ShownText(const VtScreen& vt, int row) {
  std::string text;
  for (int c = 0; c < kVtColumns; ++c) AppendUtf8(text, VtCellAt(vt, c, row).glyph);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool Installed(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

}  // namespace

void WriteGridFile(const std::string& path, const platform::Console& screen) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const platform::Cell& c : screen.cells) {
    out.put(static_cast<char>(c.ch));
    out.put(static_cast<char>(c.attribute));
  }
}

SessionResult RunEditorSession(const std::string& binary, const std::string& directory,
                               const Script& script, const ExpectedRun& expected) {
  SessionResult result;
  std::vector<ScriptKey> keys = script.keys;
  if (!script.exits) {
    for (const ScriptKey& k : ExitKeys()) keys.push_back(k);
  }
  if (expected.steps.size() != keys.size() + 1) {
    result.error = "the headless run took another number of keys";
    return result;
  }
  PtySession s = Spawn({{binary}, directory, false});
  result.steps.push_back(Measure(s, s.started, expected.steps[0]));
  for (std::size_t k = 0; k < keys.size() && !s.eof; ++k) {
    const Clock::time_point sent = SendKeys(s, keys[k].wire);
    result.steps.push_back(Measure(s, sent, expected.steps[k + 1]));
  }
  if (s.pid > 0 || s.master >= 0) WaitForExit(s, Clock::now(), 3000);
  result.peakKiB = s.peakKiB;
  result.exitStatus = s.exitStatus;
  if (result.steps.size() != keys.size() + 1) {
    result.error = "the program ended early, status " + std::to_string(s.exitStatus) +
                   ", showing \"" + ShownText(s.vt, 0) + "\"";
  }
  return result;
}

std::vector<double> MeasureEchoFloor(int samples) {
  std::vector<double> ms;
  PtySession s = Spawn({{"/bin/cat"}, "", true});
  usleep(20000);
  for (int i = 0; i < samples; ++i) {
    const std::uint64_t before = s.vt.glyphsWritten;
    const Clock::time_point sent = SendKeys(s, "x");
    // The same quiet after each echo as after each of the program's keys: a
    // process idle for 30 ms wakes more slowly than one idle for 2 (the CPU
    // sleeps deeper, its caches go cold), and the floor must see that too.
    Settle settle = WaitForScreen(
        s, sent, [before](const VtScreen& vt) { return vt.glyphsWritten > before; }, kQuietMs, 0,
        200, 1000);
    if (settle.matched) ms.push_back(settle.ms);
  }
  Abandon(s);
  return ms;
}

BareResult RunBareNcurses(const std::string& binary, const std::string& gridFile,
                          const platform::Console& screen) {
  BareResult r;
  PtySession s = Spawn({{binary, gridFile}, "", false});
  platform::Console hidden = screen;
  hidden.cursorVisible = false;
  r.startup =
      WaitForScreen(s, s.started, Shows(hidden), kQuietMs, 0, kGiveUpQuietMs, kStepTimeoutMs);
  r.matched = r.startup.matched;
  WaitForExit(s, SendKeys(s, "q"), kStepTimeoutMs);
  r.peakKiB = s.peakKiB;
  return r;
}

InputBoxResult RunInputBox(const std::string& program, const std::vector<ScriptKey>& keys) {
  InputBoxResult r;
  if (!Installed(program)) return r;
  r.available = true;
  PtySession s = Spawn({{program, "--title", " Max HitPoints Today Change", "--inputbox",
                         "Enter # of Max HitPoints (0-16,000)?", "0", "0", "2400"},
                        "",
                        false});
  auto never = [](const VtScreen&) { return false; };
  // The box has no screen to wait for: each step is over once it has been quiet a while.
  r.open = WaitForScreen(s, s.started, never, 0, 0, 150, kStepTimeoutMs);
  r.totalBytes = r.open.bytes;
  for (std::size_t k = 0; k < keys.size() && !s.eof; ++k) {
    const Clock::time_point sent = SendKeys(s, keys[k].wire);
    const bool last = k + 1 == keys.size();
    Settle settle = last ? WaitForExit(s, sent, kStepTimeoutMs)
                         : WaitForScreen(s, sent, never, 0, 0, 100, kStepTimeoutMs);
    r.totalBytes += settle.bytes;
  }
  if (s.pid > 0 || s.master >= 0) WaitForExit(s, Clock::now(), 3000);
  r.peakKiB = s.peakKiB;
  return r;
}

}  // namespace bench
