#include "editor/configuration.h"

#include <cstddef>

#include "platform/dos/dos_files.h"
#include "platform/io_stop.h"
#include "platform/toolkit/dialogs.h"
#include "textout/file_helpers.h"
#include "textout/text_helpers.h"

namespace editor {

namespace {

constexpr platform::Place kConfigOpen{0x0001, 0x0040};
constexpr platform::Place kConfigRead{0x0001, 0x0054};
constexpr platform::Place kConfigClose{0x0001, 0x0068};

constexpr int kPathAnswerMax = 60;

}  // namespace

void LoadConfiguration(Editor& editor) {
  if (!textout::FileExists(editor.machine.dos, kConfigFileName)) RunInstallation(editor);
  const Text line = ReadConfiguredDataPath(editor.machine.dos);
  editor.DataPath = textout::UpperPath(line);
  editor.DataPathAsWritten = line;
}

Text ReadConfiguredDataPath(platform::Dos& dos) {
  platform::DosFile file = platform::OpenTextRead(dos, kConfigFileName, kConfigOpen);
  // Up to the host's limit on a path: a line that long, with KESHPLAY.DAT
  // after it, names no file, so nothing past it could change what is opened.
  Text line = platform::ReadTextLine(file, platform::kHostPathMax, kConfigRead);
  platform::CloseFile(file, kConfigClose);
  return line;
}

void RunInstallation(Editor& editor) {
  // A cancelled dialog returns its empty default, which is written as an empty line.
  Text path = platform::PromptText(editor.machine, 0, 0, kPathAnswerMax,
                                   "Enter path to MORV Keshal IGM", " Installation ", "", false);
  path = textout::AddBackslash(textout::UpperText(path));
  try {
    textout::AppendLineToFile(editor.machine.dos, path, kConfigFileName, true);
  } catch (const platform::IoStop&) {
    // A file the stop left empty or half written would be taken as the answer
    // at the next start; without it the next start asks again.
    textout::DeleteFile(editor.machine.dos, kConfigFileName);
    throw;
  }
}

}  // namespace editor
