// A record as the export writes it: its number, every field by its code name
// (names as reversible Unicode text, colour codes kept), and its 102 bytes as
// hexadecimal, so nothing of the file is lost.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "editor/player_record.h"

namespace cli {

using Json = nlohmann::ordered_json;

inline constexpr const char* kRecordKey = "record";
inline constexpr const char* kBytesKey = "bytes";

// number is 1-based, as the screen shows it.
Json RecordObject(std::uint32_t number, const editor::RecordBytes& bytes);

}  // namespace cli
