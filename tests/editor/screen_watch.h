// What the operator saw while the commands ran: the screen at every key wait
// (the open dialogs) and at every pause (the notices), and ways to find texts
// on a screen without knowing where a dialog box stands.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor_state.h"
#include "platform/console/console.h"
#include "platform/console/headless.h"
#include "platform/machine.h"

namespace editor::testing {

// The 1-based column and row where text first occurs on the screen.
inline std::optional<std::pair<int, int>> FindOnScreen(const platform::Console& console,
                                                       const std::string& text) {
  for (int row = 1; row <= platform::kRows; ++row) {
    std::string line = platform::RowText(console, row);
    std::size_t at = line.find(text);
    if (at != std::string::npos) return std::pair<int, int>{static_cast<int>(at) + 1, row};
  }
  return std::nullopt;
}

inline bool ScreenHas(const platform::Console& console, const std::string& text) {
  return FindOnScreen(console, text).has_value();
}

// One line of a dialog's text, from the column where it starts: up to the
// box's frame (the first line-drawing character) with the trailing blanks
// of the box removed.
inline std::string DialogLine(const platform::Console& console, int column, int row) {
  std::string line = platform::RowText(console, row).substr(static_cast<std::size_t>(column - 1));
  std::size_t frame = 0;
  while (frame < line.size() && static_cast<unsigned char>(line[frame]) < 0x80) ++frame;
  line.resize(frame);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// A dialog text of two lines: the second line starts below the first, at
// its column. Empty when the first line is not on the screen.
inline std::string LineBelow(const platform::Console& console, const std::string& firstLine) {
  auto at = FindOnScreen(console, firstLine);
  if (!at || at->second >= platform::kRows) return {};
  return DialogLine(console, at->first, at->second + 1);
}

// "3 of 12": the record position of the header's second row.
inline std::string HeaderPosition(const platform::Console& console) {
  std::string row = platform::RowText(console, 2);
  const std::string label = "Record Number:  ";
  std::size_t at = row.find(label);
  if (at == std::string::npos) return "<no header>";
  std::string rest = row.substr(at + label.size());
  while (!rest.empty() && rest.back() == ' ') rest.pop_back();
  return rest;
}

// Keeps the screen of every key wait, for a look at the dialogs afterwards.
struct WaitScreens {
  explicit WaitScreens(platform::HeadlessHost& host) {
    host.onWait = [this](const platform::Console& console) { screens.push_back(console); };
  }
  // The second line of every question that starts with firstLine, in order.
  std::vector<std::string> SecondLines(const std::string& firstLine) const {
    std::vector<std::string> lines;
    for (const auto& screen : screens) {
      if (ScreenHas(screen, firstLine)) lines.push_back(LineBelow(screen, firstLine));
    }
    return lines;
  }
  int CountWith(const std::string& text) const {
    int n = 0;
    for (const auto& screen : screens) n += ScreenHas(screen, text) ? 1 : 0;
    return n;
  }
  std::vector<platform::Console> screens;
};

// A headless host that also keeps the screen at every pause: a notice is on
// the screen only while its pause runs.
class PauseWatchingHost : public platform::HeadlessHost {
 public:
  void Pause(const platform::Console& console, int ms) override {
    pauseScreens.push_back(console);
    HeadlessHost::Pause(console, ms);
  }
  std::vector<platform::Console> pauseScreens;
};

// A second editor on the same data directory whose host keeps the pause
// screens; built from the fixture's editor to share its settings.
struct PauseWatchedEditor {
  explicit PauseWatchedEditor(const Editor& like) : machine(host), editor(machine) {
    editor.out.TranslateBackticks = like.out.TranslateBackticks;
    editor.DataPath = like.DataPath;
    editor.DebugMode = like.DebugMode;
  }
  PauseWatchingHost host;
  platform::Machine machine;
  Editor editor;
};

}  // namespace editor::testing
