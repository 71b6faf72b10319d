// The field table against the record it describes: every member once, under
// its key and its stable code name, and every number field in the reset.
#include "editor/field_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "editor/player_record.h"

namespace editor {
namespace {

struct Member {
  char key;
  const char* codeName;
  std::size_t offset;  // in the 102 bytes
  std::size_t width;   // 0: a text field
};

// The screen's numbering order; the code names are what scripts will use.
constexpr Member kMembers[] = {
    {'1', "RealName", 0, 0},      {'2', "GameName", 51, 0},       {'3', "PlayerNumber", 72, 1},
    {'4', "VisitsToday", 73, 1},  {'5', "MaxHitPoints", 79, 2},   {'6', "Strength", 81, 2},
    {'7', "Defense", 83, 2},      {'8', "Charm", 85, 2},          {'9', "ForestFights", 87, 2},
    {'0', "Gems", 89, 2},         {'A', "GoldCoins", 93, 4},      {'B', "WisdomPoints", 97, 4},
    {'C', "Adoptions", 91, 2},    {'D', "SkillUsePoints", 78, 1}, {'E', "SearchesLeft", 77, 1},
    {'F', "LayPoints", 76, 1},    {'G', "FairyRescue", 101, 1},   {'H', "KidsLost", 75, 1},
    {'I', "FairyCounter", 74, 1},
};

// A store through a row changes exactly the bytes of the member it names:
// -1 fills a number field's width, one character a text field's first two bytes.
TEST(FieldTable, EachRowReachesItsMemberUnderItsKeyAndCodeName) {
  ASSERT_EQ(FieldTable().size(), std::size(kMembers));
  for (std::size_t i = 0; i < std::size(kMembers); ++i) {
    const Member& m = kMembers[i];
    const FieldRow& row = FieldTable()[i];
    SCOPED_TRACE(std::string("key ") + m.key + ", " + m.codeName);
    EXPECT_EQ(row.key, m.key);
    EXPECT_EQ(std::string_view(row.codeName), m.codeName);
    EXPECT_EQ(FindFieldRow(m.key), &row);
    EXPECT_EQ(FindFieldNamed(m.codeName), &row);
    EXPECT_EQ(IsTextField(row), m.width == 0);

    PlayerRecord record;
    RecordBytes expected{};
    if (m.width == 0) {
      StoreFieldText(record, row, "T");
      expected[m.offset] = 1;
      expected[m.offset + 1] = 'T';
    } else {
      StoreFieldNumber(record, row, -1);
      for (std::size_t b = 0; b < m.width; ++b) expected[m.offset + b] = 0xFF;
    }
    EXPECT_EQ(EncodeRecord(record), expected);
  }
  EXPECT_EQ(FindFieldRow('J'), nullptr);
  EXPECT_EQ(FindFieldRow('q'), nullptr);
  EXPECT_EQ(FindFieldNamed("realname"), nullptr);
}

// A number field left out of the reset order would keep its value through
// "*"; a name in it would be zeroed.
TEST(FieldTable, TheResetLooksAtEveryNumberFieldExactlyOnce) {
  for (std::string_view name : ResetOrder()) {
    EXPECT_NE(FindFieldNamed(name), nullptr) << name << " is no field";
  }
  for (const FieldRow& row : FieldTable()) {
    SCOPED_TRACE(row.codeName);
    const auto times = std::count(ResetOrder().begin(), ResetOrder().end(), row.codeName);
    if (IsTextField(row)) {
      EXPECT_EQ(times, 0);
      EXPECT_EQ(row.reset.rule, ResetRule::Kept);
    } else {
      EXPECT_EQ(times, 1);
      EXPECT_NE(row.reset.rule, ResetRule::Kept);
    }
  }
}

// Every rule that changes a field with a message has its text, and a field
// zeroed only when above 0 cannot hold a negative value that would survive.
TEST(FieldTable, ResetRulesFitTheirFields) {
  for (const FieldRow& row : FieldTable()) {
    SCOPED_TRACE(row.codeName);
    const FieldReset& reset = row.reset;
    switch (reset.rule) {
      case ResetRule::SetTo160: EXPECT_STRNE(reset.advisory, ""); break;
      case ResetRule::ZeroWhenAbove: {
        EXPECT_STRNE(reset.advisory, "");
        PlayerRecord record;
        StoreFieldNumber(record, row, -1);
        EXPECT_GT(FieldNumber(record, row), 0) << "a negative value would survive the reset";
        break;
      }
      case ResetRule::ZeroWhenBelowThenAbove:
        EXPECT_STRNE(reset.advisory, "");
        EXPECT_STRNE(reset.negativeAdvisory, "");
        break;
      case ResetRule::Kept:
      case ResetRule::ClearedSilently: break;
    }
  }
}

// The value a change line shows: a name's characters only, in quotes with its
// codes; a number as the field widens it.
TEST(FieldTable, AFieldsValueAndItsText) {
  PlayerRecord record;
  record.GameName.Set("`!Zed the Long");
  record.GameName.Set("`!Zed\x07");
  record.KidsLost = 255;
  record.Adoptions = -50;
  EXPECT_EQ(FieldValueOf(record, *FindFieldNamed("GameName")), FieldValue(Text("`!Zed\x07")));
  EXPECT_EQ(FieldValueOf(record, *FindFieldNamed("KidsLost")), FieldValue(255));
  EXPECT_EQ(FieldValueOf(record, *FindFieldNamed("Adoptions")), FieldValue(-50));
  EXPECT_EQ(FieldValueText(Text("`!Zed\x07"), true), "\"`!Zed\u2022\"");
  EXPECT_EQ(FieldValueText(Text("`!Zed\x07"), false), "\"`!Zed*\"");
  EXPECT_EQ(FieldValueText(-50, true), "-50");
}

}  // namespace
}  // namespace editor
