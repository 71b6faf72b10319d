// What a command of the command line works with: the DOS file services, its
// streams, how the operator's terminal shows text, and the journal its
// record writes go to.
#pragma once

#include <istream>
#include <ostream>

#include "editor/journal_file.h"
#include "platform/dos/file_opening.h"

namespace cli {

struct CommandContext {
  platform::Dos& dos;
  std::ostream& out;
  std::ostream& err;
  std::istream& in;
  // The locale's character set is UTF-8: readable names show the PC's glyphs,
  // otherwise their ASCII stand-ins. Exports and JSON are UTF-8 either way.
  bool utf8 = true;
  editor::Journal journal;
};

}  // namespace cli
