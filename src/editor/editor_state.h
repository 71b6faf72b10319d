// The editor's program-wide state, in one struct passed by reference.
#pragma once

#include <cstdint>

#include "editor/player_record.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "textout/coded_output.h"

namespace editor {

inline constexpr const char* kVersionText = "v1.17 Beta";
inline constexpr const char* kCompileDateText = "December 26, 2010.";
inline constexpr const char* kConfigFileName = "PLYEDIT.CFG";
inline constexpr const char* kDatabaseFileName = "KESHPLAY.DAT";

struct Editor {
  explicit Editor(platform::Machine& m) : machine(m), out{m} {}
  platform::Machine& machine;
  textout::CodedOutput out;        // owns TranslateBackticks
  PlayerRecord EditRecord;         // the record shown and edited
  PlayerRecord SearchRecord;       // candidates of the player search
  std::uint32_t CurrentIndex = 0;  // wide enough for every record of the file
  Text DataPath;                   // first line of PLYEDIT.CFG, upper-cased
  Text DataPathAsWritten;          // the same line in its own spelling
  bool DebugMode = false;          // the "/DEBUG" switch
};

}  // namespace editor
