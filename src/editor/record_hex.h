// A record's 102 bytes as 204 hexadecimal digits and back: how exports and
// the journal keep every byte, the ones behind a name's length included.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/player_record.h"

namespace editor {

// Lower-case digits, two a byte, in file order.
std::string RecordHex(const RecordBytes& bytes);
// Digits of either case; nullopt unless exactly 204 of them.
std::optional<RecordBytes> RecordFromHex(std::string_view hex);

}  // namespace editor
