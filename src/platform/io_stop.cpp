#include "platform/io_stop.h"

#include <cstdio>

namespace platform {

std::string RuntimeErrorLine(const IoStop& stop) {
  char line[64];
  std::snprintf(line, sizeof line, "Runtime error %03d at %04X:%04X.", stop.code() % 1000,
                stop.place().segment, stop.place().offset);
  return line;
}

static std::string Printable(const Text& name) {
  std::string shown;
  for (unsigned char c : name) {
    if (c >= 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    }
  }
  return shown;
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
