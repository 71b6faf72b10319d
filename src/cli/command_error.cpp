/*
 * Turns a caught I/O stop into one line for standard error, without the newline, which the caller
 * adds.
 */
#include "cli/command_error.h"

#include "editor/editor_state.h"
#include "platform/dos/errors.h"

namespace cli {

std::string StopLine(const platform::IoStop& stop) {
  if (platform::IsInUseStop(stop)) {
    return std::string("plyedit: ") + editor::kDatabaseFileName +
           " is in use (locked by another program)";
  }
  return platform::PlainWordsLine(stop);
}

}  // namespace cli
