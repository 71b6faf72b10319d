// A record as the export writes it: every field by its code name and the
// record's 102 bytes, tails included.
#include "cli/record_json.h"

#include <gtest/gtest.h>

#include "cli/cli_fixture.h"

namespace cli::testing {
namespace {

TEST(RecordJson, EveryFieldByItsCodeNameAndTheBytes) {
  const editor::RecordBytes bytes = editor::EncodeRecord(ThreePlayers()[1]);
  EXPECT_EQ(
      RecordObject(2, bytes).dump(),
      std::string(
          "{\"record\":2,\"RealName\":\"Ren\u00e9e Falconer\",\"GameName\":\"`#Lady Falconer\","
          "\"PlayerNumber\":3,\"VisitsToday\":0,\"MaxHitPoints\":-300,\"Strength\":0,"
          "\"Defense\":0,\"Charm\":0,\"ForestFights\":0,\"Gems\":0,\"GoldCoins\":2000000000,"
          "\"WisdomPoints\":0,\"Adoptions\":0,\"SkillUsePoints\":0,\"SearchesLeft\":0,"
          "\"LayPoints\":0,\"FairyRescue\":7,\"KidsLost\":255,\"FairyCounter\":0,\"bytes\":\"") +
          // RealName: its length, "Renée Falconer", 36 unused bytes.
          "0e"
          "52656e82652046616c636f6e6572" +
          std::string(72, '0') +
          // GameName: its length, "`#Lady Falconer", then " the " of the older name.
          "0f"
          "60234c6164792046616c636f6e6572"
          "2074686520"
          // PlayerNumber to SkillUsePoints, a byte each.
          "03"
          "00"
          "00"
          "ff"
          "00"
          "00"
          "00"
          // MaxHitPoints -300, then Strength to Adoptions.
          "d4fe"
          "0000"
          "0000"
          "0000"
          "0000"
          "0000"
          "0000"
          // GoldCoins 2000000000, WisdomPoints, FairyRescue.
          "00943577"
          "00000000"
          "07"
          "\"}");
}

}  // namespace
}  // namespace cli::testing
