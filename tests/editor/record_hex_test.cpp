// A record's bytes as hexadecimal and back: every byte kept, either case read,
// nothing but exactly 204 digits taken.
#include "editor/record_hex.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "editor_fixture.h"

namespace editor::testing {
namespace {

TEST(RecordHex, HexadecimalBackToBytes) {
  const RecordBytes bytes = EncodeRecord(SamplePlayer(2));
  const std::string hex = RecordHex(bytes);
  EXPECT_EQ(RecordFromHex(hex), bytes);
  std::string upper = hex;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(RecordFromHex(upper), bytes);
  EXPECT_EQ(RecordFromHex(hex.substr(2)), std::nullopt);
  EXPECT_EQ(RecordFromHex(hex + "00"), std::nullopt);
  EXPECT_EQ(RecordFromHex("zz" + hex.substr(2)), std::nullopt);
  EXPECT_EQ(RecordFromHex(""), std::nullopt);
}

TEST(RecordHex, TwoLowerCaseDigitsAByteInFileOrder) {
  PlayerRecord r;
  r.RealName.Set("Ab");
  r.FairyRescue = 0xFE;
  const std::string hex = RecordHex(EncodeRecord(r));
  ASSERT_EQ(hex.size(), 204u);
  EXPECT_EQ(hex.substr(0, 6), "024162");
  EXPECT_EQ(hex.substr(202), "fe");
}

}  // namespace
}  // namespace editor::testing
