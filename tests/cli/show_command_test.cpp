// `plyedit show N`: one record under the screen's labels, or as the export
// writes it.
#include "cli/show_command.h"

#include "cli/cli_fixture.h"

namespace cli::testing {
namespace {

// Shows single records from the fixture's three players and checks the labelled text, the JSON
// form and the refusal of a number outside the file. The players are chosen to differ where
// wording depends on the value: FairyRescue is 1, 7 and 0, and only the third is deleted. The last
// test shrinks the database step by step, since the refusal words its range by how many records
// there are.
class ShowCommand : public CliFixture {};

TEST_F(ShowCommand, EveryFieldUnderItsScreenLabel) {
  const Ran ran = Run({"show", "2"});
  EXPECT_EQ(ran.status, 0) << ran;
  // A FairyRescue other than 0 or 1 keeps its number beside the word, hence "yes (7)".
  // MaxHitPoints is signed, while KidsLost runs up to 255.
  EXPECT_EQ(ran.out,
            "Record: 2 of 3\n"
            "Real Name: Ren\u00e9e Falconer\n"
            "MORV Name: Lady Falconer\n"
            "Player #: 3\n"
            "Visits Today: 0\n"
            "Max HitPoints: -300\n"
            "Strength Pts: 0\n"
            "Defense Points: 0\n"
            "Charm Points: 0\n"
            "Forest Fights: 0\n"
            "Gems Found: 0\n"
            "Gold Coins: 2000000000\n"
            "Wisdom Points: 0\n"
            "Kids Adopted: 0\n"
            "Skill Use Pts: 0\n"
            "Searches Left: 0\n"
            "Lay Points: 0\n"
            "Fairy Rescue?: yes (7)\n"
            "Kids Lost: 255\n"
            "Fairy Counter: 0\n"
            "Deleted: no\n");
}

TEST_F(ShowCommand, FairyRescueAndTheDeleteMarkInWords) {
  const Ran first = Run({"show", "1"});
  // The newline right after "yes" keeps this from matching a form such as "yes (7)".
  EXPECT_NE(first.out.find("\nFairy Rescue?: yes\n"), std::string::npos) << first;
  EXPECT_NE(first.out.find("\nKids Adopted: -7\n"), std::string::npos) << first;
  const Ran third = Run({"show", "3"});
  EXPECT_NE(third.out.find("\nFairy Rescue?: no\n"), std::string::npos) << third;
  EXPECT_NE(third.out.find("\nDeleted: yes\n"), std::string::npos) << third;
}

TEST_F(ShowCommand, JsonIsTheExportsRecord) {
  const Ran ran = Run({"show", "1", "--format", "json"});
  EXPECT_EQ(ran.status, 0) << ran;
  // Unlike the labelled text, the JSON keeps the colour codes in GameName.
  const std::string start =
      "{\n  \"record\": 1,\n  \"RealName\": \"Tamsin Blackwood\",\n  \"GameName\": "
      "\"`!Thorn`%weaver\",\n";
  EXPECT_EQ(ran.out.substr(0, start.size()), start);
  // The bytes open with RealName's length in hex: "Tamsin Blackwood" has 16 characters, so "10".
  EXPECT_NE(ran.out.find("\n  \"bytes\": \"10"), std::string::npos) << ran;
}

TEST_F(ShowCommand, ARecordTheFileDoesNotHold) {
  struct Case {
    std::string number;
    std::string line;
  };
  // Records count from 1, so 0 is refused like 4. The eleven-digit number does not fit 32 bits and
  // must come back in the message as typed, not wrapped.
  for (const Case& c : std::vector<Case>{
           {"0", "plyedit: record 0 is not in KESHPLAY.DAT: it holds records 1 to 3\n"},
           {"4", "plyedit: record 4 is not in KESHPLAY.DAT: it holds records 1 to 3\n"},
           {"99999999999",
            "plyedit: record 99999999999 is not in KESHPLAY.DAT: it holds records "
            "1 to 3\n"}}) {
    const Ran ran = Run({"show", c.number});
    EXPECT_EQ(ran.status, 1) << c.number;
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, c.line);
  }
  WriteDatabase({ThreePlayers()[0]});
  EXPECT_EQ(Run({"show", "2"}).err,
            "plyedit: record 2 is not in KESHPLAY.DAT: it holds record 1 only\n");
  WriteDatabase({});
  EXPECT_EQ(Run({"show", "1"}).err,
            "plyedit: record 1 is not in KESHPLAY.DAT: it holds no records\n");
}

}  // namespace
}  // namespace cli::testing
