#include "editor/field_table.h"

#include <array>
#include <stdexcept>
#include <type_traits>

namespace editor {

namespace {

using P = PlayerRecord;
using D = FieldDialog;

// The prompts state the ranges for the operator in their own words; they are
// not built from the limits.
constexpr std::array<FieldEditRow, 19> kRows{{
    {'1',
     &P::RealName,
     D::TextField,
     50,
     "Enter REAL name for player",
     " Player Real Name Change ",
     0,
     0,
     {22, 4},
     50},
    {'2',
     &P::GameName,
     D::TextField,
     20,
     "Enter MORV Name for player",
     " Player Morv Name Change ",
     0,
     0,
     {22, 5},
     20},
    {'3',
     &P::PlayerNumber,
     D::NumberField,
     0,
     "Enter player's MORV Player # (0-160)?",
     " MORV Player Number Change ",
     0,
     160,
     {0, 0},
     0},
    {'4',
     &P::VisitsToday,
     D::NumberField,
     0,
     "Enter Visits Today (0-20)?",
     " Visits Today Change",
     0,
     kVisitsLimit,
     {22, 6},
     5},
    {'5',
     &P::MaxHitPoints,
     D::NumberField,
     0,
     "Enter # of Max HitPoints (0-16,000)?",
     " Max HitPoints Today Change",
     0,
     16000,
     {58, 6},
     6},
    {'6',
     &P::Strength,
     D::NumberField,
     0,
     "Enter # of Strength (0-16,000)?",
     " Strength Change ",
     0,
     16000,
     {22, 7},
     6},
    {'7',
     &P::Defense,
     D::NumberField,
     0,
     "Enter Defense Points (0-16,000)?",
     " Defense Change ",
     0,
     16000,
     {58, 7},
     6},
    {'8',
     &P::Charm,
     D::NumberField,
     0,
     "Enter Charm Points (0-16,000)?",
     " Charm Change ",
     0,
     16000,
     {22, 8},
     6},
    {'9',
     &P::ForestFights,
     D::NumberField,
     0,
     "Enter Forest Fights (0-16,000)?",
     " Forest Fights Change",
     0,
     16000,
     {58, 8},
     6},
    {'0',
     &P::Gems,
     D::NumberField,
     0,
     "Enter # of Gems (0-16,000)?",
     " Gems Change",
     0,
     16000,
     {22, 9},
     6},
    {'A',
     &P::GoldCoins,
     D::NumberField,
     0,
     "Enter Gold Coins (0-2 Billion)?",
     " Gold Found/Lost Change",
     0,
     kGoldWisdomLimit,
     {51, 9},
     14},
    {'B',
     &P::WisdomPoints,
     D::NumberField,
     0,
     "Enter Wisdom Points (0-2 Billion)?",
     " Wisdom Points Change",
     0,
     kGoldWisdomLimit,
     {22, 10},
     14},
    {'C',
     &P::Adoptions,
     D::NumberField,
     0,
     "Enter # of Adoptions (-50 to 125)?",
     " Adoptions Change",
     -50,
     125,
     {58, 10},
     7},
    {'D',
     &P::SkillUsePoints,
     D::NumberField,
     0,
     "Enter # of Skill Use Points (0-50)?",
     " Skill Use Points Change",
     0,
     50,
     {22, 11},
     6},
    {'E',
     &P::SearchesLeft,
     D::NumberField,
     0,
     "Enter # of Searches Left (0-250)?",
     " Kesh Searches Left Change",
     0,
     250,
     {58, 11},
     6},
    {'F',
     &P::LayPoints,
     D::NumberField,
     0,
     "Enter # of Lays (0-50)?",
     " Lay Points Change",
     0,
     50,
     {22, 12},
     6},
    {'G', &P::FairyRescue, D::Toggle, 0, "", "", 0, 1, {58, 12}, 6},
    {'H',
     &P::KidsLost,
     D::NumberField,
     0,
     "Enter # of Kids Lost (0-255)?",
     " Kids Lost Change",
     0,
     255,
     {22, 13},
     6},
    {'I',
     &P::FairyCounter,
     D::NumberField,
     0,
     "Enter # of Fairies Received (0-10)?",
     " Fairy Counter Change",
     0,
     10,
     {58, 13},
     6},
}};

template <typename T>
constexpr bool kIsText =
    std::is_same_v<T, FileText<50> P::*> || std::is_same_v<T, FileText<20> P::*>;

}  // namespace

std::span<const FieldEditRow> FieldEditTable() { return kRows; }

const FieldEditRow* FindFieldEditRow(char key) {
  for (const FieldEditRow& row : kRows) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

std::int32_t FieldNumber(const PlayerRecord& record, const FieldEditRow& row) {
  return std::visit(
      [&](auto member) -> std::int32_t {
        if constexpr (kIsText<decltype(member)>) {
          throw std::logic_error("FieldNumber of a text field");
        } else {
          // Integral promotion widens a byte as unsigned and a word with its sign.
          return static_cast<std::int32_t>(record.*member);
        }
      },
      row.field);
}

void StoreFieldNumber(PlayerRecord& record, const FieldEditRow& row, std::int32_t value) {
  std::visit(
      [&](auto member) {
        if constexpr (kIsText<decltype(member)>) {
          throw std::logic_error("StoreFieldNumber into a text field");
        } else {
          using Field = std::remove_reference_t<decltype(record.*member)>;
          record.*member = static_cast<Field>(value);
        }
      },
      row.field);
}

Text FieldTextValue(const PlayerRecord& record, const FieldEditRow& row) {
  return std::visit(
      [&](auto member) -> Text {
        if constexpr (kIsText<decltype(member)>) {
          return (record.*member).Get();
        } else {
          throw std::logic_error("FieldTextValue of a number field");
        }
      },
      row.field);
}

void StoreFieldText(PlayerRecord& record, const FieldEditRow& row, const Text& value) {
  std::visit(
      [&](auto member) {
        if constexpr (kIsText<decltype(member)>) {
          (record.*member).Set(value);
        } else {
          throw std::logic_error("StoreFieldText into a number field");
        }
      },
      row.field);
}

}  // namespace editor
