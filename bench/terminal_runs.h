// The measured runs in the pseudo-terminal: the editor on its key scripts,
// the bare ncurses program, the input boxes of dialog(1) and whiptail, and
// cat for the floor.
#pragma once

#include <string>
#include <vector>

#include "key_scripts.h"
#include "pty_session.h"

namespace bench {

struct StepResult {
  Settle settle;
  bool exact = false;  // the screen arrived glyph for glyph and colour for colour
  std::string difference;
};

struct SessionResult {
  std::vector<StepResult> steps;  // steps[0] the start-up, then one per script key
  long peakKiB = 0;
  int exitStatus = -1;
  std::string error;
};

// One run of the editor on a script, in a fresh sample directory.
SessionResult RunEditorSession(const std::string& binary, const std::string& directory,
                               const Script& script, const ExpectedRun& expected);

// The time from a byte sent to its echo by cat in a raw terminal, per sample.
std::vector<double> MeasureEchoFloor(int samples);

struct BareResult {
  Settle startup;
  long peakKiB = 0;
  bool matched = false;
};
// The bare ncurses program on the grid file of the record screen.
BareResult RunBareNcurses(const std::string& binary, const std::string& gridFile,
                          const platform::Console& screen);

struct InputBoxResult {
  bool available = false;
  Settle open;                   // start to the box painted, until quiet
  std::uint64_t totalBytes = 0;  // open, the keys, and the close
  long peakKiB = 0;
};
// The --inputbox of dialog(1) or whiptail (they take the same arguments) for
// the Max HitPoints prompt, with the number edit's keys.
InputBoxResult RunInputBox(const std::string& program, const std::vector<ScriptKey>& keys);

// Writes the console's cells as the bare program reads them.
void WriteGridFile(const std::string& path, const platform::Console& screen);

}  // namespace bench
