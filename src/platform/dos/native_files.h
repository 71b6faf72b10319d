// Files named by a path of this machine rather than by a DOS name: what a
// command of the command line reads or writes for the operator (an import, an
// export). Read whole, within a bound; written whole through a temporary file
// beside the target and a rename, so a failed write leaves the target as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/dos/file_opening.h"
#include "platform/io_stop.h"

namespace platform {

// The file's bytes. Opened without waiting; a stop when it cannot be read, is
// no regular file (a FIFO, a device, a directory) or holds more than maxBytes.
std::string ReadNativeFile(Dos& dos, const std::string& path, std::size_t maxBytes, Place place);

// The file afterwards holds exactly bytes, or, after a stop, what it held
// before (a file that was not there is not made). A file that is there keeps
// its permission bits (and, for root, its owner), and a link to it stays a
// link; a directory, a pipe, a device, a read-only file or a link to nothing
// is refused with a stop and left as it is.
void ReplaceNativeFile(Dos& dos, const std::string& path, std::string_view bytes, Place place);

// Whether path names the file existing, whatever links or spellings lead to
// it, or a name beside it that differs only in case: one the program's
// case-blind look-up of existing's name could take in its place.
bool StandsForFile(Dos& dos, const std::string& path, const std::string& existing);

}  // namespace platform
