// The editor's program-wide state, in one struct passed by reference.
#pragma once

#include <cstdint>

#include "editor/journal_file.h"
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
  textout::CodedOutput out;  // owns TranslateBackticks
  PlayerRecord EditRecord;   // the record shown and edited
  // The bytes the file held at CurrentIndex when last read or written: a
  // write finds them there still, or it was changed by another program.
  RecordBytes CurrentRecordBytes{};
  PlayerRecord SearchRecord;       // candidates of the player search
  std::uint32_t CurrentIndex = 0;  // wide enough for every record of the file
  Text DataPath;                   // first line of PLYEDIT.CFG, upper-cased
  Text DataPathAsWritten;          // the same line in its own spelling
  bool DebugMode = false;          // the "/DEBUG" switch
  Journal journal;                 // PLYEDIT.JNL, an entry before every record write
};

}  // namespace editor
