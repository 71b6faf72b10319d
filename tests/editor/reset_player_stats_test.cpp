#include "editor/reset_player_stats.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/player_database.h"
#include "editor/record_screen.h"
#include "editor_fixture.h"
#include "platform/console/console.h"
#include "platform/dos/dos_test_support.h"
#include "platform/dos/look_up_memory.h"
#include "platform/dos/sys_calls.h"
#include "platform/io_stop.h"
#include "screen_watch.h"

namespace editor::testing {
namespace {

using platform::testing::Call;
using platform::testing::FaultySysCalls;

// The advisory texts by rule number (rule 24 clears Fairy Rescue silently).
const std::vector<std::string>& RuleTexts() {
  static const std::vector<std::string> texts = {
      "",
      " Resetting MORV Player # field to 160.",
      " Resetting the Visits Today field to Zero.",
      " Resetting the Kesh Searches Left field to Zero.",
      " Resetting the Lay Points field to Zero.",
      " Resetting the Skill Use Points field to Zero.",
      " Reset negative Max HitPoints field to Zero.",
      " Resetting the Max HitPoints field to Zero.",
      " Reset negative Strength Points field to Zero.",
      " Resetting the Strength Points field to Zero.",
      " Reset negative Defense Points field to Zero.",
      " Resetting the Defense Points field to Zero.",
      " Reset negative Charm Points field to Zero.",
      " Resetting the Charm Points field to Zero.",
      " Reset negative Forest Fights field to Zero.",
      " Resetting the Forest Fights field to Zero.",
      " Reset negative Gems field to Zero.",
      " Resetting the Gems field to Zero.",
      " Reset negative Gold Coins field to Zero.",
      " Resetting the Gold Coins field to Zero.",
      " Reset negative Wisdom Points field to Zero.",
      " Resetting the Wisdom Points field to Zero.",
      " Reset negative Adoptions field to Zero.",
      " Resetting the Adoptions field to Zero.",
      "",
      " Resetting the Kids Lost field to Zero.",
      " Resetting the Fairies Received counter field to Zero.",
  };
  return texts;
}

// Names with old, longer names behind their lengths, and no statistics.
PlayerRecord ResetPlayer() {
  PlayerRecord r;
  r.RealName.Set("An Old And Much Longer Real Name");
  r.RealName.Set("Ann `@Reset");
  r.GameName.Set("Previously Longer");
  r.GameName.Set("`2Annie");
  r.PlayerNumber = 160;
  return r;
}

// What a reset leaves: the names and their tails as they were, 160, zeros.
PlayerRecord AfterReset(const PlayerRecord& before) {
  PlayerRecord r;
  r.RealName = before.RealName;
  r.GameName = before.GameName;
  r.PlayerNumber = 160;
  return r;
}

struct ResetCase {
  const char* name;
  std::function<void(PlayerRecord&)> set;
  std::vector<int> rules;  // the advisories shown, by rule number, in order
};

class ResetPlayerStatsTest : public EditorFixture {
 protected:
  // Which advisory each key wait showed, as rule numbers; 0 for a wait
  // that showed none, -1 for an advisory without its "Advisory:" title.
  std::vector<int> AdvisoriesShown() const {
    std::vector<int> shown;
    for (const auto& screen : watch.screens) {
      int rule = 0;
      for (int i = 1; i < static_cast<int>(RuleTexts().size()); ++i) {
        if (!RuleTexts()[i].empty() && ScreenHas(screen, RuleTexts()[i])) rule = i;
      }
      if (rule != 0 && !ScreenHas(screen, "Advisory:")) rule = -1;
      shown.push_back(rule);
    }
    return shown;
  }
  std::string Describe(const std::vector<int>& rules) const {
    std::string s;
    for (int r : rules) s += std::to_string(r) + " ";
    return s;
  }

  WaitScreens watch{host};
};

TEST_F(ResetPlayerStatsTest, AdvisoriesFollowTheRulesInOrder) {
  const ResetCase cases[] = {
      {"nothing to reset", [](PlayerRecord&) {}, {1}},
      {"player number 0", [](PlayerRecord& r) { r.PlayerNumber = 0; }, {1}},
      {"max hitpoints -300", [](PlayerRecord& r) { r.MaxHitPoints = -300; }, {1, 6}},
      {"max hitpoints 300", [](PlayerRecord& r) { r.MaxHitPoints = 300; }, {1, 7}},
      {"gold 1", [](PlayerRecord& r) { r.GoldCoins = 1; }, {1, 19}},
      {"gold -1", [](PlayerRecord& r) { r.GoldCoins = -1; }, {1, 18}},
      {"gold 2000000000", [](PlayerRecord& r) { r.GoldCoins = 2000000000; }, {1, 19}},
      {"gold lowest", [](PlayerRecord& r) { r.GoldCoins = INT32_MIN; }, {1, 18}},
      {"wisdom -5", [](PlayerRecord& r) { r.WisdomPoints = -5; }, {1, 20}},
      {"fairy rescue on", [](PlayerRecord& r) { r.FairyRescue = 1; }, {1}},
      {"fairy rescue 7", [](PlayerRecord& r) { r.FairyRescue = 7; }, {1}},
      {"kids lost 255", [](PlayerRecord& r) { r.KidsLost = 255; }, {1, 25}},
      {"fairy counter 200", [](PlayerRecord& r) { r.FairyCounter = 200; }, {1, 26}},
      {"adoptions -7", [](PlayerRecord& r) { r.Adoptions = -7; }, {1, 22}},
      {"adoptions lowest", [](PlayerRecord& r) { r.Adoptions = INT16_MIN; }, {1, 22}},
      {"charm highest", [](PlayerRecord& r) { r.Charm = INT16_MAX; }, {1, 13}},
      {"everything above zero",
       [](PlayerRecord& r) {
         PlayerRecord full = SamplePlayer(1);
         full.RealName = r.RealName;
         full.GameName = r.GameName;
         r = full;
       },
       {1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 26}},
      {"every signed field negative, every byte 255",
       [](PlayerRecord& r) {
         r.PlayerNumber = r.VisitsToday = r.FairyCounter = r.KidsLost = 255;
         r.LayPoints = r.SearchesLeft = r.SkillUsePoints = r.FairyRescue = 255;
         r.MaxHitPoints = r.Strength = r.Defense = r.Charm = -1;
         r.ForestFights = r.Gems = r.Adoptions = -16000;
         r.GoldCoins = r.WisdomPoints = -2000000000;
       },
       {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 26}},
  };
  for (const auto& c : cases) {
    PlayerRecord before = ResetPlayer();
    c.set(before);
    // The record between two others, read as the screen reads it; the writes
    // are counted, since a record with nothing to reset is written unchanged.
    std::vector<PlayerRecord> file = {SamplePlayer(0), before, SamplePlayer(2)};
    WriteDatabase(file);
    editor.CurrentIndex = 1;
    ReadCurrentRecord(editor);
    FaultySysCalls writes;
    editor.machine.dos.sys = &writes;
    editor.machine.dos.memory = &platform::NoLookUpMemory();
    watch.screens.clear();
    host.pauses.clear();
    for (std::size_t i = 0; i < c.rules.size(); ++i) host.Type("<Enter>");

    bool ran = true;
    try {
      ResetCommand(editor);
    } catch (const platform::ScriptExhausted&) {
      ADD_FAILURE() << c.name << ": more advisories than expected: " << Describe(AdvisoriesShown());
      ran = false;
    }
    editor.machine.dos.sys = &platform::RealSysCalls();
    editor.machine.dos.memory = &platform::RealLookUpMemory();
    if (!ran) continue;
    EXPECT_EQ(writes.Count(Call::Pwrite), 1) << c.name;

    EXPECT_EQ(Describe(AdvisoriesShown()), Describe(c.rules)) << c.name;
    EXPECT_TRUE(host.keys.empty()) << c.name << ": fewer advisories than expected";
    host.keys.clear();
    EXPECT_EQ(host.pauses, std::vector<int>{3000}) << c.name;
    PlayerRecord expected = AfterReset(before);
    EXPECT_EQ(editor.EditRecord, expected) << c.name;
    file[1] = expected;
    std::vector<std::uint8_t> bytes;
    for (const auto& r : file) {
      auto image = EncodeRecord(r);
      bytes.insert(bytes.end(), image.begin(), image.end());
    }
    EXPECT_EQ(DatabaseBytes(), bytes) << c.name;
    EXPECT_EQ(HeaderPosition(machine.console), "2 of 3") << c.name;
    EXPECT_EQ(ScreenText(59, 5, 3), "160") << c.name;
    EXPECT_EQ(ScreenText(58, 12, 5), "Nope!") << c.name;
  }
}

// Each advisory is acknowledged before the next rule runs: the field a
// message names is already reset while the message is open, the next not yet.
TEST_F(ResetPlayerStatsTest, EachAdvisoryIsOpenBeforeTheNextRuleRuns) {
  WriteDatabase({SamplePlayer(1)});
  ReadCurrentRecord(editor);
  std::vector<std::pair<std::int16_t, std::int32_t>> atEachMessage;
  host.onWait = [&](const platform::Console&) {
    atEachMessage.emplace_back(editor.EditRecord.MaxHitPoints, editor.EditRecord.GoldCoins);
  };
  for (int i = 0; i < 16; ++i) host.Type("<Enter>");
  ResetPlayerStats(editor);
  ASSERT_EQ(atEachMessage.size(), 16u);
  // The fifth message is the last before the Max HitPoints rule, the sixth is
  // its own; the eleventh is the last before the Gold rule, the twelfth Gold's.
  using Pair = std::pair<std::int16_t, std::int32_t>;
  EXPECT_EQ(atEachMessage[4], (Pair{1200, 123456}));
  EXPECT_EQ(atEachMessage[5], (Pair{0, 123456}));
  EXPECT_EQ(atEachMessage[10], (Pair{0, 123456}));
  EXPECT_EQ(atEachMessage[11], (Pair{0, 0}));
}

// The notice stands on the input line while its pause runs.
TEST_F(ResetPlayerStatsTest, NoticeOnTheInputLineThenThreeSeconds) {
  WriteDatabase({SamplePlayer(1)});
  PauseWatchedEditor watched(editor);
  ReadCurrentRecord(watched.editor);
  DrawRecordScreen(watched.editor);
  for (int i = 0; i < 16; ++i) watched.host.Type("<Enter>");
  ResetPlayerStats(watched.editor);

  ASSERT_EQ(watched.host.pauses, std::vector<int>{3000});
  ASSERT_EQ(watched.host.pauseScreens.size(), 1u);
  const platform::Console& notice = watched.host.pauseScreens[0];
  const std::string text = "  Running \"Reset Player's Stats\" process. 3-second delay.";
  EXPECT_EQ(platform::TextAt(notice, 5, 19, static_cast<int>(text.size())), text);
  EXPECT_EQ(platform::CellAt(notice, 7, 19).attribute, 0x0A);   // Running
  EXPECT_EQ(platform::CellAt(notice, 15, 19).attribute, 0x0B);  // the opening quote
  EXPECT_EQ(platform::CellAt(notice, 36, 19).attribute, 0x0B);  // the closing quote
  EXPECT_EQ(platform::CellAt(notice, 38, 19).attribute, 0x0A);  // process.
  EXPECT_EQ(notice.row, 20) << "the notice is a whole line";
}

// A disk that is full: every write fails.
class FullDisk : public platform::SysCalls {
 public:
  ssize_t Write(int, const void*, std::size_t) override { return Fail(); }
  ssize_t Pwrite(int, const void*, std::size_t, off_t) override { return Fail(); }

 private:
  static ssize_t Fail() {
    errno = ENOSPC;
    return -1;
  }
};

// The screen is drawn before the write: when the write stops the program,
// the reset values are what the operator sees.
TEST_F(ResetPlayerStatsTest, ScreenShowsTheResetBeforeTheWrite) {
  WriteDatabase({SamplePlayer(4)});
  ReadCurrentRecord(editor);
  DrawRecordScreen(editor);
  auto bytes = DatabaseBytes();
  FullDisk full;
  editor.machine.dos.sys = &full;
  editor.machine.dos.memory = &platform::NoLookUpMemory();
  for (int i = 0; i < 16; ++i) host.Type("<Enter>");

  EXPECT_THROW(ResetCommand(editor), platform::IoStop);
  editor.machine.dos.sys = &platform::RealSysCalls();
  EXPECT_EQ(ScreenText(59, 5, 3), "160");
  EXPECT_EQ(ScreenText(58, 6, 4), "None");
  EXPECT_EQ(ScreenText(51, 9, 4), "None");
  EXPECT_EQ(DatabaseBytes(), bytes);
}

}  // namespace
}  // namespace editor::testing
