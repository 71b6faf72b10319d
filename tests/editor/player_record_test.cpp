// The 102 file bytes of a player record, field by field.
#include "editor/player_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

namespace editor {
namespace {

// Converts player records to their 102 file bytes and back, and checks that nothing is lost in
// either direction. BytesOf and RecordOf wrap the encoder and decoder, and the tests either start
// from raw bytes or set fields and inspect the resulting bytes. Bytes that no getter returns, such
// as old text behind a shortened name, belong to the record too and must survive the trip.
RecordBytes BytesOf(const PlayerRecord& r) { return EncodeRecord(r); }
PlayerRecord RecordOf(const RecordBytes& b) {
  return DecodeRecord(std::span<const std::uint8_t, kRecordSize>(b));
}

TEST(PlayerRecord, AnyImageReadsAndWritesBackUnchanged) {
  // Whatever the file holds (tails behind the text lengths, length bytes beyond
  // the maximum, any sign) comes back byte for byte.
  std::mt19937 random(1102);
  // The generator's seed is fixed, so a failing round number names the same image on the next run.
  for (int round = 0; round < 2000; ++round) {
    RecordBytes image;
    for (auto& b : image) b = static_cast<std::uint8_t>(random());
    EXPECT_EQ(BytesOf(RecordOf(image)), image) << "round " << round;
  }
}

// One row of the layout table: set changes a single field, and littleEndian is that field's bit
// pattern, of which only the low width bytes are compared. For example, -300 in two bytes is 65536
// - 300 = 0xFED4.
struct FieldAt {
  const char* name;
  std::size_t offset;
  std::size_t width;
  void (*set)(PlayerRecord&);
  std::uint32_t littleEndian;  // the value as the file stores it
};

TEST(PlayerRecord, FieldsSitAtTheirOffsetsLittleEndian) {
  // The numbers start at 72, behind 51 bytes of real name and 21 of game name, and follow each
  // other without padding up to byte 101. A changed width would shift the fields after it.
  const FieldAt fields[] = {
      {"PlayerNumber", 72, 1, [](PlayerRecord& r) { r.PlayerNumber = 0xA0; }, 0xA0},
      {"VisitsToday", 73, 1, [](PlayerRecord& r) { r.VisitsToday = 0x14; }, 0x14},
      {"FairyCounter", 74, 1, [](PlayerRecord& r) { r.FairyCounter = 0x0A; }, 0x0A},
      {"KidsLost", 75, 1, [](PlayerRecord& r) { r.KidsLost = 0xFF; }, 0xFF},
      {"LayPoints", 76, 1, [](PlayerRecord& r) { r.LayPoints = 0x32; }, 0x32},
      {"SearchesLeft", 77, 1, [](PlayerRecord& r) { r.SearchesLeft = 0xFA; }, 0xFA},
      {"SkillUsePoints", 78, 1, [](PlayerRecord& r) { r.SkillUsePoints = 0x31; }, 0x31},
      {"MaxHitPoints", 79, 2, [](PlayerRecord& r) { r.MaxHitPoints = -300; }, 0xFED4},
      {"Strength", 81, 2, [](PlayerRecord& r) { r.Strength = 16000; }, 0x3E80},
      {"Defense", 83, 2, [](PlayerRecord& r) { r.Defense = 0x1234; }, 0x1234},
      {"Charm", 85, 2, [](PlayerRecord& r) { r.Charm = -1; }, 0xFFFF},
      {"ForestFights", 87, 2, [](PlayerRecord& r) { r.ForestFights = 0x0102; }, 0x0102},
      {"Gems", 89, 2, [](PlayerRecord& r) { r.Gems = 0x7FFF; }, 0x7FFF},
      {"Adoptions", 91, 2, [](PlayerRecord& r) { r.Adoptions = -7; }, 0xFFF9},
      {"GoldCoins", 93, 4, [](PlayerRecord& r) { r.GoldCoins = 2000000000; }, 0x77359400},
      {"WisdomPoints", 97, 4, [](PlayerRecord& r) { r.WisdomPoints = -2; }, 0xFFFFFFFE},
      {"FairyRescue", 101, 1, [](PlayerRecord& r) { r.FairyRescue = 1; }, 0x01},
  };
  for (const FieldAt& f : fields) {
    // A fresh record per row, so that bytes outside the field under test must be zero.
    PlayerRecord r;
    f.set(r);
    RecordBytes bytes = BytesOf(r);
    for (std::size_t i = 0; i < kRecordSize; ++i) {
      std::uint8_t expected = 0;
      if (i >= f.offset && i < f.offset + f.width) {
        // Picks one byte of the value by its distance from the field's start: for 0xFED4 at offset
        // 79, byte 79 is D4 (shift 0) and byte 80 is FE (shift 8).
        expected = static_cast<std::uint8_t>(f.littleEndian >> (8 * (i - f.offset)));
      }
      ASSERT_EQ(bytes[i], expected) << f.name << ", byte " << i;
    }
    EXPECT_EQ(RecordOf(bytes), r) << f.name;
  }
}

TEST(PlayerRecord, TextFieldsAreALengthByteAndTheirCharacters) {
  PlayerRecord r;
  r.RealName.Set("Tamsin");
  r.GameName.Set("`!Thorn");
  RecordBytes bytes = BytesOf(r);
  EXPECT_EQ(bytes[0], 6);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 7), "Tamsin");
  // The game name's length sits at 51 because the real name takes one length byte and 50
  // characters, bytes 0 to 50, whatever its actual length.
  EXPECT_EQ(bytes[51], 7);
  EXPECT_EQ(std::string(bytes.begin() + 52, bytes.begin() + 59), "`!Thorn");
}

TEST(PlayerRecord, EveryValueOfEachWidthReadsBack) {
  for (int v = 0; v <= 255; ++v) {
    PlayerRecord r;
    r.KidsLost = static_cast<std::uint8_t>(v);
    r.FairyRescue = static_cast<std::uint8_t>(v);
    PlayerRecord back = RecordOf(BytesOf(r));
    ASSERT_EQ(back.KidsLost, v);
    ASSERT_EQ(back.FairyRescue, v);
  }
  // The counter is an int because a 16-bit one could never pass the maximum and end the loop.
  for (int v = std::numeric_limits<std::int16_t>::min();
       v <= std::numeric_limits<std::int16_t>::max(); ++v) {
    PlayerRecord r;
    r.Adoptions = static_cast<std::int16_t>(v);
    ASSERT_EQ(RecordOf(BytesOf(r)).Adoptions, v);
  }
  // Besides the extremes, 65535 and 65536 stand on either side of the 16-bit boundary, where a
  // lost upper half would show.
  for (std::int32_t v : {std::numeric_limits<std::int32_t>::min(), -2000000000, -1, 0, 1, 65535,
                         65536, 2000000000, std::numeric_limits<std::int32_t>::max()}) {
    PlayerRecord r;
    r.GoldCoins = v;
    r.WisdomPoints = v;
    PlayerRecord back = RecordOf(BytesOf(r));
    EXPECT_EQ(back.GoldCoins, v);
    EXPECT_EQ(back.WisdomPoints, v);
  }
}

TEST(PlayerRecord, ShorterNameKeepsTheOldTailBehindItsLength) {
  PlayerRecord r;
  r.GameName.Set("Stonemantle");
  // Set writes the new length and characters only: "Stone" covers the first five bytes and
  // "mantle" stays behind them.
  r.GameName.Set("Stone");
  EXPECT_EQ(r.GameName.Get(), "Stone");
  RecordBytes bytes = BytesOf(r);
  EXPECT_EQ(bytes[51], 5);
  EXPECT_EQ(std::string(bytes.begin() + 52, bytes.begin() + 63), "Stonemantle");
}

TEST(PlayerRecord, NamesAreCutAtTheirMaximum) {
  PlayerRecord r;
  // A name must not outgrow its field, since the byte after the real name's 50 characters is the
  // game name's length.
  r.RealName.Set(std::string(60, 'r'));
  r.GameName.Set(std::string(25, 'g'));
  EXPECT_EQ(r.RealName.Get(), std::string(50, 'r'));
  EXPECT_EQ(r.GameName.Get(), std::string(20, 'g'));
}

TEST(PlayerRecord, LengthByteBeyondTheMaximumCountsTheMaximum) {
  RecordBytes image{};
  // The getter limits a length of 200 to the field's 20 characters, which keeps it from running
  // into the numbers at byte 72. The stored byte stays 200, so encoding returns the same image.
  image[51] = 200;
  for (std::size_t i = 52; i < 72; ++i) image[i] = 'n';
  PlayerRecord r = RecordOf(image);
  EXPECT_EQ(r.GameName.Get(), std::string(20, 'n'));
  EXPECT_EQ(BytesOf(r), image);
}

}  // namespace
}  // namespace editor
