// Files of lines of any length that only grow, kept by the program for itself
// (the journal of changes): a whole line appended in one write, the lines read
// back as they stand. Lines end with LF alone; they are not DOS text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/dos/file_opening.h"
#include "platform/io_stop.h"
#include "platform/text.h"

namespace platform {

// How an append went: error 0 when the line is in the file, otherwise the DOS
// error number and what failed in plain words.
struct AppendOutcome {
  int error = 0;
  std::string reason;
};

// Appends line and LF to the file, created when missing, in one write, so two
// programs appending never interleave their lines. A last line left without
// its LF (a crash, a full disk) is ended first, so the new line stands on its
// own. Never stops the program: every failure is the result, and a write cut
// short is taken back.
AppendOutcome AppendLine(Dos& dos, const Text& name, std::string_view line);

// Calls each with every line of the file, without its LF; ended says whether
// the LF was there (only the last line can lack it). Returns false, calling
// nothing, when the file is not there; any other failure stops the program.
bool ReadLines(Dos& dos, const Text& name, Place place,
               const std::function<void(std::string_view line, bool ended)>& each);

}  // namespace platform
