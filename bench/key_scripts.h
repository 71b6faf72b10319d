// The fixed key scripts the benchmark plays, and what each key should bring:
// the screens a headless run of the same keys through the editor presents,
// and the lower bound of bytes for them.
#pragma once

#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/keyboard.h"

namespace bench {

struct ScriptKey {
  platform::DosKey dos;  // what the editor reads
  std::string wire;      // what an xterm sends for it
  std::string label;
};

enum class Database { OneFullRecord, SearchRecords255 };

struct Script {
  std::string name;
  Database database = Database::OneFullRecord;
  std::vector<ScriptKey> keys;  // the keys measured
  bool exits = false;           // the last key ends the program
};

std::vector<Script> BenchScripts();
// Q and the Enter that closes the credits: how a session ends when its script does not.
std::vector<ScriptKey> ExitKeys();

// One key's share of the run: every screen presented until the editor waits
// for the next key (a pause presents one too), and their bound.
struct ExpectedStep {
  std::string label;
  std::vector<platform::Console> screens;
  int pauseMs = 0;
  int boundBytes = 0;
  bool exits = false;
};

// steps[0] is the start-up; steps[k] follows key k of script + exit keys.
struct ExpectedRun {
  std::vector<ExpectedStep> steps;
  std::string error;  // the editor could not run the script headless
};

// Runs the editor headless in `directory` (a sample directory) on the keys.
ExpectedRun RunHeadless(const std::string& directory, const std::vector<ScriptKey>& keys);

}  // namespace bench
