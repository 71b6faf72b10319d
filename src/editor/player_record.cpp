/*
 * Converts between the raw bytes of a record and PlayerRecord. EncodeRecord and DecodeRecord run a
 * cursor over the bytes in the same field order, and that order alone fixes the file layout, so a
 * change to one needs the same change in the other.
 */
#include "editor/player_record.h"

#include <cstring>

namespace editor {

namespace {

struct Writer {
  RecordBytes& bytes;
  std::size_t at = 0;
  void Byte(std::uint8_t v) { bytes[at++] = v; }
  void Word(std::int16_t v) {
    // Going through unsigned keeps the bit pattern and makes the shift free of sign: -2 becomes
    // 0xFFFE, stored as FE FF.
    auto u = static_cast<std::uint16_t>(v);
    Byte(static_cast<std::uint8_t>(u & 0xFF));
    Byte(static_cast<std::uint8_t>(u >> 8));
  }
  void Long(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF));
  }
  template <std::size_t N>
  void Str(const FileText<N>& t) {
    Byte(t.length);
    // All N bytes are copied whatever the length says, so the next field keeps its offset.
    std::memcpy(bytes.data() + at, t.chars.data(), N);
    at += N;
  }
};

struct Reader {
  std::span<const std::uint8_t, kRecordSize> bytes;
  std::size_t at = 0;
  std::uint8_t Byte() { return bytes[at++]; }
  std::int16_t Word() {
    // Two statements fix the order of the reads; within one expression the operands could be
    // evaluated either way round.
    std::uint16_t lo = Byte();
    std::uint16_t hi = Byte();
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
  }
  std::int32_t Long() {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return static_cast<std::int32_t>(u);
  }
  template <std::size_t N>
  void Str(FileText<N>& t) {
    // The length is kept as read, even beyond N, so encoding gives the same byte back; Get does
    // the limiting.
    t.length = Byte();
    std::memcpy(t.chars.data(), bytes.data() + at, N);
    at += N;
  }
};

}  // namespace

RecordBytes EncodeRecord(const PlayerRecord& r) {
  RecordBytes bytes{};
  // The cursor isn't checked against the array, so the writes must add up to kRecordSize: 51 + 21
  // + 7 + 14 + 8 + 1 = 102.
  Writer w{bytes};
  w.Str(r.RealName);
  w.Str(r.GameName);
  w.Byte(r.PlayerNumber);
  w.Byte(r.VisitsToday);
  w.Byte(r.FairyCounter);
  w.Byte(r.KidsLost);
  w.Byte(r.LayPoints);
  w.Byte(r.SearchesLeft);
  w.Byte(r.SkillUsePoints);
  w.Word(r.MaxHitPoints);
  w.Word(r.Strength);
  w.Word(r.Defense);
  w.Word(r.Charm);
  w.Word(r.ForestFights);
  w.Word(r.Gems);
  w.Word(r.Adoptions);
  w.Long(r.GoldCoins);
  w.Long(r.WisdomPoints);
  w.Byte(r.FairyRescue);
  return bytes;
}

PlayerRecord DecodeRecord(std::span<const std::uint8_t, kRecordSize> bytes) {
  PlayerRecord r;
  Reader rd{bytes};
  rd.Str(r.RealName);
  rd.Str(r.GameName);
  r.PlayerNumber = rd.Byte();
  r.VisitsToday = rd.Byte();
  r.FairyCounter = rd.Byte();
  r.KidsLost = rd.Byte();
  r.LayPoints = rd.Byte();
  r.SearchesLeft = rd.Byte();
  r.SkillUsePoints = rd.Byte();
  r.MaxHitPoints = rd.Word();
  r.Strength = rd.Word();
  r.Defense = rd.Word();
  r.Charm = rd.Word();
  r.ForestFights = rd.Word();
  r.Gems = rd.Word();
  r.Adoptions = rd.Word();
  r.GoldCoins = rd.Long();
  r.WisdomPoints = rd.Long();
  r.FairyRescue = rd.Byte();
  return r;
}

}  // namespace editor
