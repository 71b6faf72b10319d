// One 102-byte record of KESHPLAY.DAT, fields in file order, integers
// little-endian. Text fields keep all their bytes, the ones behind the length
// included, so a record is written back exactly as it was read.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/text.h"

namespace editor {

using platform::Text;

inline constexpr std::size_t kRecordSize = 102;
using RecordBytes = std::array<std::uint8_t, kRecordSize>;

// A text field in a file: one length byte, then N character bytes.
template <std::size_t N>
struct FileText {
  std::uint8_t length = 0;
  std::array<std::uint8_t, N> chars{};

  // The characters the length counts (a length byte beyond N counts N).
  Text Get() const {
    std::size_t n = length < N ? length : N;
    return Text(reinterpret_cast<const char*>(chars.data()), n);
  }
  // Stores at most N characters; the bytes behind the new length keep what they held.
  void Set(std::string_view text) {
    std::size_t n = text.size() < N ? text.size() : N;
    for (std::size_t i = 0; i < n; ++i) chars[i] = static_cast<std::uint8_t>(text[i]);
    length = static_cast<std::uint8_t>(n);
  }
  bool operator==(const FileText&) const = default;
};

struct PlayerRecord {
  FileText<50> RealName;            // offset 0
  FileText<20> GameName;            // 51
  std::uint8_t PlayerNumber = 0;    // 72
  std::uint8_t VisitsToday = 0;     // 73
  std::uint8_t FairyCounter = 0;    // 74
  std::uint8_t KidsLost = 0;        // 75
  std::uint8_t LayPoints = 0;       // 76
  std::uint8_t SearchesLeft = 0;    // 77
  std::uint8_t SkillUsePoints = 0;  // 78
  std::int16_t MaxHitPoints = 0;    // 79
  std::int16_t Strength = 0;        // 81
  std::int16_t Defense = 0;         // 83
  std::int16_t Charm = 0;           // 85
  std::int16_t ForestFights = 0;    // 87
  std::int16_t Gems = 0;            // 89
  std::int16_t Adoptions = 0;       // 91
  std::int32_t GoldCoins = 0;       // 93
  std::int32_t WisdomPoints = 0;    // 97
  std::uint8_t FairyRescue = 0;     // 101: 0 no, 1 yes
  bool operator==(const PlayerRecord&) const = default;
};

RecordBytes EncodeRecord(const PlayerRecord& record);
PlayerRecord DecodeRecord(std::span<const std::uint8_t, kRecordSize> bytes);

}  // namespace editor
