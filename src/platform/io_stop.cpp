#include "platform/io_stop.h"

#include <cstdio>

namespace platform {

IoStop::IoStop(int code, Place place, std::string operation, Text fileName, std::string reason)
    : code_(code),
      place_(place),
      operation_(std::move(operation)),
      fileName_(std::move(fileName)),
      reason_(std::move(reason)) {}

std::string RuntimeErrorLine(const IoStop& stop) {
  char line[64];
  std::snprintf(line, sizeof line, "Runtime error %03d at %04X:%04X.", stop.code() % 1000,
                stop.place().segment, stop.place().offset);
  return line;
}

std::string PlainWordsLine(const IoStop& stop) {
  std::string line = "plyedit: " + stop.operation();
  if (!stop.fileName().empty()) line += " " + stop.fileName();
  line += " failed: " + stop.reason() + " (error " + std::to_string(stop.code()) + ")";
  return line;
}

}  // namespace platform
