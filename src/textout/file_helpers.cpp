#include "textout/file_helpers.h"

namespace textout {

namespace {

// Where each step of AppendLineToFile stops the program when it fails.
constexpr platform::Place kCreatePlace{0x0002, 0x0110};
constexpr platform::Place kCreateClosePlace{0x0002, 0x0114};
constexpr platform::Place kAppendPlace{0x0002, 0x0118};
constexpr platform::Place kWritePlace{0x0002, 0x011C};
constexpr platform::Place kAppendClosePlace{0x0002, 0x0120};

// Read-only, hidden, system, volume label, directory and archive entries.
constexpr std::uint8_t kAnyEntry = 63;

}  // namespace

bool FileExists(platform::Dos& dos, const Text& name) {
  return platform::FindFirstEntry(dos, name, kAnyEntry);
}

std::uint8_t DeleteFile(platform::Dos& dos, const Text& name) {
  if (!FileExists(dos, name)) return 255;
  return platform::EraseFile(dos, name) == 0 ? 0 : 1;
}

void AppendLineToFile(platform::Dos& dos, const Text& line, const Text& fileName,
                      bool startAfresh) {
  if (startAfresh) DeleteFile(dos, fileName);
  // Starting afresh means just this line: a file the deletion could not remove
  // is emptied, never appended to, so its old first line cannot stay in force.
  if (startAfresh || !FileExists(dos, fileName)) {
    platform::DosFile created = platform::CreateText(dos, fileName, kCreatePlace);
    platform::CloseFile(created, kCreateClosePlace);
  }
  platform::DosFile file = platform::OpenTextAppend(dos, fileName, kAppendPlace);
  platform::WriteTextLine(file, line, kWritePlace);
  platform::CloseFile(file, kAppendClosePlace);
}

}  // namespace textout
