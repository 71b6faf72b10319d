// The directory services: erase a file, find the first entry that matches a
// name. Neither stops the program; both answer through their results.
#pragma once

#include <cstdint>

#include "platform/dos/file_opening.h"
#include "platform/text.h"

namespace platform {

// Removes a file (never a directory). Returns 0 or the DOS error number; the
// error is taken here and never stops the program.
int EraseFile(Dos& dos, const Text& name);
// DOS FindFirst: true when an entry matches (files and, with attribute 63,
// directories; "*" and "?" wildcards; any case). False on every failure.
bool FindFirstEntry(Dos& dos, const Text& name, std::uint8_t attributes);

}  // namespace platform
