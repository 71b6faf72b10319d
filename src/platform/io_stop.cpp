/*
 * Turns a stop into its two report lines and the exit code; the runtime error line is written and
 * flushed before the plain-words line.
 */
#include "platform/io_stop.h"

#include <cstdio>

#include "platform/utf8_text.h"

namespace platform {

std::string RuntimeErrorLine(const IoStop& stop) {
  char line[64];
  // The remainder keeps the number to three digits: 5 prints as 005, and so would 1005, while
  // PlainWordsLine gives the code whole.
  std::snprintf(line, sizeof line, "Runtime error %03d at %04X:%04X.", stop.code() % 1000,
                stop.place().segment, stop.place().offset);
  return line;
}

std::string PlainWordsLine(const IoStop& stop) {
  std::string line = "plyedit: cannot " + stop.operation();
  if (!stop.fileName().empty()) line += " " + Printable(stop.fileName());
  line += ": " + stop.reason() + " (error " + std::to_string(stop.code()) + ")";
  return line;
}

int ReportIoStop(const IoStop& stop, std::FILE* out, std::FILE* err) {
  std::fputs((RuntimeErrorLine(stop) + "\r\n").c_str(), out);
  std::fflush(out);
  std::fputs((PlainWordsLine(stop) + "\n").c_str(), err);
  std::fflush(err);
  return stop.code();
}

}  // namespace platform
