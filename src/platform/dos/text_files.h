// DOS text files: lines end with CR LF when written; a line read ends at CR,
// LF or CR LF (files written on Linux end their lines with LF alone), and
// Ctrl-Z ends the text wherever it stands.
#pragma once

#include <cstddef>

#include "platform/dos/file_opening.h"
#include "platform/io_stop.h"
#include "platform/text.h"

namespace platform {

DosFile OpenTextRead(Dos& dos, const Text& name, Place place);
DosFile CreateText(Dos& dos, const Text& name, Place place);      // creates or empties
DosFile OpenTextAppend(Dos& dos, const Text& name, Place place);  // existing file, at its end
// Up to CR, LF or Ctrl-Z, at most max characters (a text's 255 are the
// caller's to ask for; a name may be longer); the rest of the line and its
// end are skipped; at the end of the file an empty text. A file read is only
// ever a regular file, read up to the size it had at its open.
Text ReadTextLine(DosFile& file, std::size_t max, Place place);
bool TextAtEnd(DosFile& file, Place place);
void WriteTextLine(DosFile& file, const Text& line, Place place);  // line, CR LF

}  // namespace platform
