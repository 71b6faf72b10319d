// The few file operations the editor needs beyond its database.
#pragma once

#include <cstdint>

#include "platform/dos/dos_files.h"
#include "platform/text.h"

namespace textout {

using platform::Text;

// A directory search with attribute 63: directories and wildcards count.
bool FileExists(platform::Dos& dos, const Text& name);
// 0 deleted, 1 deletion failed, 255 no such file. Never stops the program.
std::uint8_t DeleteFile(platform::Dos& dos, const Text& name);
// With startAfresh the file ends up holding just this line; otherwise the
// line is added at its end. Each step is checked (I/O stop).
void AppendLineToFile(platform::Dos& dos, const Text& line, const Text& fileName, bool startAfresh);

}  // namespace textout
