/*
 * Keeps the player's fields as one constant table and gives the lookups and typed accessors that
 * work from its rows. A caller finds a row by command key or code name, then hands it over with a
 * PlayerRecord; the member pointer in the row, held in a variant, picks at run time which member
 * is read or written. The accessors visit that variant and split at compile time between text and
 * number members, and one used on the wrong kind throws std::logic_error. IsTextField tells the
 * kinds apart beforehand, and FieldValueOf does so for callers that take either. No state is kept
 * here: the table is constexpr and the records belong to the callers.
 */
#include "editor/field_table.h"

#include <array>
#include <stdexcept>
#include <type_traits>

#include "textout/backtick_codes.h"
#include "textout/shown_text.h"
#include "textout/strip_codes.h"

namespace editor {

namespace {

using P = PlayerRecord;
using D = FieldDialog;
using R = ResetRule;
using S = FieldShown;

// With these labels every value starts at column 22 (left), 58 (right),
// 59 (Player #) or 51 (Gold Coins), the cells the edits redraw.
constexpr std::array<FieldRow, 19> kRows{{
    {.key = '1',
     .codeName = "RealName",
     .field = &P::RealName,
     .label = {3, 4, "`#(`%1`#) `!Real Name    `%: "},
     .shown = S::Name,
     .nameColour = "`!",
     .edit = {D::TextField, 50, "Enter REAL name for player", " Player Real Name Change ", 0, 0, 22,
              4, 50},
     .reset = {R::Kept}},
    {.key = '2',
     .codeName = "GameName",
     .field = &P::GameName,
     .label = {3, 5, "`#(`%2`#) `!MORV Name    `%: "},
     .shown = S::Name,
     .nameColour = "`$",
     .edit = {D::TextField, 20, "Enter MORV Name for player", " Player Morv Name Change ", 0, 0, 22,
              5, 20},
     .reset = {R::Kept}},
    {.key = '3',
     .codeName = "PlayerNumber",
     .field = &P::PlayerNumber,
     .label = {45, 5, "`#(`%3`#) `!Player #`%: "},
     .shown = S::PlayerNumber,
     .edit = {D::NumberField, 0, "Enter player's MORV Player # (0-160)?",
              " MORV Player Number Change ", 0, 160, 0, 0, 0},
     .reset = {R::SetTo160, " Resetting MORV Player # field to 160."}},
    {.key = '4',
     .codeName = "VisitsToday",
     .field = &P::VisitsToday,
     .label = {3, 6, "`#(`%4`#) `!Visits Today `%: "},
     .shown = S::Count,
     .edit = {D::NumberField, 0, "Enter Visits Today (0-20)?", " Visits Today Change", 0,
              kVisitsLimit, 22, 6, 5},
     .reset = {R::ZeroWhenAbove, " Resetting the Visits Today field to Zero."}},
    {.key = '5',
     .codeName = "MaxHitPoints",
     .field = &P::MaxHitPoints,
     .label = {38, 6, "`#(`%5`#) `!Max HitPoints `%: "},
     .shown = S::Amount,
     .edit = {D::NumberField, 0, "Enter # of Max HitPoints (0-16,000)?",
              " Max HitPoints Today Change", 0, 16000, 58, 6, 6},
     .reset = {R::ZeroWhenBelowThenAbove, " Resetting the Max HitPoints field to Zero.",
               " Reset negative Max HitPoints field to Zero."}},
    {.key = '6',
     .codeName = "Strength",
     .field = &P::Strength,
     .label = {3, 7, "`#(`%6`#) `!Strength Pts `%: "},
     .shown = S::Amount,
     .edit = {D::NumberField, 0, "Enter # of Strength (0-16,000)?", " Strength Change ", 0, 16000,
              22, 7, 6},
     .reset = {R::ZeroWhenBelowThenAbove, " Resetting the Strength Points field to Zero.",
               " Reset negative Strength Points field to Zero."}},
    {.key = '7',
     .codeName = "Defense",
     .field = &P::Defense,
     .label = {38, 7, "`#(`%7`#) `!Defense Points`%: "},
     .shown = S::Amount,
     .edit = {D::NumberField, 0, "Enter Defense Points (0-16,000)?", " Defense Change ", 0, 16000,
              58, 7, 6},
     .reset = {R::ZeroWhenBelowThenAbove, " Resetting the Defense Points field to Zero.",
               " Reset negative Defense Points field to Zero."}},
    {.key = '8',
     .codeName = "Charm",
     .field = &P::Charm,
     .label = {3, 8, "`#(`%8`#) `!Charm Points `%: "},
     .shown = S::Amount,
     .edit = {D::NumberField, 0, "Enter Charm Points (0-16,000)?", " Charm Change ", 0, 16000, 22,
              8, 6},
     .reset = {R::ZeroWhenBelowThenAbove, " Resetting the Charm Points field to Zero.",
               " Reset negative Charm Points field to Zero."}},
    {.key = '9',
     .codeName = "ForestFights",
     .field = &P::ForestFights,
     .label = {38, 8, "`#(`%9`#) `!Forest Fights `%: "},
     .shown = S::Amount,
     .edit = {D::NumberField, 0, "Enter Forest Fights (0-16,000)?", " Forest Fights Change", 0,
              16000, 58, 8, 6},
     .reset = {R::ZeroWhenBelowThenAbove, " Resetting the Forest Fights field to Zero.",
               " Reset negative Forest Fights field to Zero."}},
    {.key = '0',
     .codeName = "Gems",
     .field = &P::Gems,
     .label = {3, 9, "`#(`%0`#) `!Gems Found   `%: "},
     .shown = S::Amount,
     .edit = {D::NumberField, 0, "Enter # of Gems (0-16,000)?", " Gems Change", 0, 16000, 22, 9, 6},
     .reset = {R::ZeroWhenBelowThenAbove, " Resetting the Gems field to Zero.",
               " Reset negative Gems field to Zero."}},
    {.key = 'A',
     .codeName = "GoldCoins",
     .field = &P::GoldCoins,
     .label = {34, 9, "`#(`%A`#) `!Gold Coins `%: "},
     .shown = S::Amount,
     .edit = {D::NumberField, 0, "Enter Gold Coins (0-2 Billion)?", " Gold Found/Lost Change", 0,
              kGoldWisdomLimit, 51, 9, 14},
     .reset = {R::ZeroWhenBelowThenAbove, " Resetting the Gold Coins field to Zero.",
               " Reset negative Gold Coins field to Zero."}},
    {.key = 'B',
     .codeName = "WisdomPoints",
     .field = &P::WisdomPoints,
     .label = {3, 10, "`#(`%B`#) `!Wisdom Points`%: "},
     .shown = S::Amount,
     .edit = {D::NumberField, 0, "Enter Wisdom Points (0-2 Billion)?", " Wisdom Points Change", 0,
              kGoldWisdomLimit, 22, 10, 14},
     .reset = {R::ZeroWhenBelowThenAbove, " Resetting the Wisdom Points field to Zero.",
               " Reset negative Wisdom Points field to Zero."}},
    {.key = 'C',
     .codeName = "Adoptions",
     .field = &P::Adoptions,
     .label = {38, 10, "`#(`%C`#) `!Kids Adopted  `%: "},
     .shown = S::Amount,
     .edit = {D::NumberField, 0, "Enter # of Adoptions (-50 to 125)?", " Adoptions Change", -50,
              125, 58, 10, 7},
     .reset = {R::ZeroWhenBelowThenAbove, " Resetting the Adoptions field to Zero.",
               " Reset negative Adoptions field to Zero."}},
    {.key = 'D',
     .codeName = "SkillUsePoints",
     .field = &P::SkillUsePoints,
     .label = {3, 11, "`#(`%D`#) `!Skill Use Pts`%: "},
     .shown = S::Count,
     .edit = {D::NumberField, 0, "Enter # of Skill Use Points (0-50)?", " Skill Use Points Change",
              0, 50, 22, 11, 6},
     .reset = {R::ZeroWhenAbove, " Resetting the Skill Use Points field to Zero."}},
    {.key = 'E',
     .codeName = "SearchesLeft",
     .field = &P::SearchesLeft,
     .label = {38, 11, "`#(`%E`#) `!Searches Left `%: "},
     .shown = S::Count,
     .edit = {D::NumberField, 0, "Enter # of Searches Left (0-250)?", " Kesh Searches Left Change",
              0, 250, 58, 11, 6},
     .reset = {R::ZeroWhenAbove, " Resetting the Kesh Searches Left field to Zero."}},
    {.key = 'F',
     .codeName = "LayPoints",
     .field = &P::LayPoints,
     .label = {3, 12, "`#(`%F`#) `!Lay Points   `%: "},
     .shown = S::Count,
     .edit = {D::NumberField, 0, "Enter # of Lays (0-50)?", " Lay Points Change", 0, 50, 22, 12, 6},
     .reset = {R::ZeroWhenAbove, " Resetting the Lay Points field to Zero."}},
    {.key = 'G',
     .codeName = "FairyRescue",
     .field = &P::FairyRescue,
     .label = {38, 12, "`#(`%G`#) `!Fairy Rescue? `%: "},
     .shown = S::YesNo,
     .edit = {D::Toggle, 0, "", "", 0, 1, 58, 12, 6},
     .reset = {R::ClearedSilently}},
    {.key = 'H',
     .codeName = "KidsLost",
     .field = &P::KidsLost,
     .label = {3, 13, "`#(`%H`#) `!Kids Lost    `%: "},
     .shown = S::Count,
     .edit = {D::NumberField, 0, "Enter # of Kids Lost (0-255)?", " Kids Lost Change", 0, 255, 22,
              13, 6},
     .reset = {R::ZeroWhenAbove, " Resetting the Kids Lost field to Zero."}},
    {.key = 'I',
     .codeName = "FairyCounter",
     .field = &P::FairyCounter,
     .label = {38, 13, "`#(`%I`#) `!Fairy Counter `%: "},
     .shown = S::Count,
     .edit = {D::NumberField, 0, "Enter # of Fairies Received (0-10)?", " Fairy Counter Change", 0,
              10, 58, 13, 6},
     .reset = {R::ZeroWhenAbove, " Resetting the Fairies Received counter field to Zero."}},
}};

// The operator acknowledges every advisory before the next field is looked
// at, so this order is what the operator goes through.
constexpr std::array<std::string_view, 17> kResetOrder{
    "PlayerNumber", "VisitsToday", "SearchesLeft", "LayPoints",    "SkillUsePoints", "MaxHitPoints",
    "Strength",     "Defense",     "Charm",        "ForestFights", "Gems",           "GoldCoins",
    "WisdomPoints", "Adoptions",   "FairyRescue",  "KidsLost",     "FairyCounter",
};

// True for exactly the two text alternatives of FieldMember. It compares whole pointer-to-member
// types, so the visitors below take their argument as plain auto: a const or reference type would
// match neither. A text member of a third length has to be added here as well as to FieldMember,
// or the accessors treat it as a number.
template <typename T>
constexpr bool kIsText =
    std::is_same_v<T, FileText<50> P::*> || std::is_same_v<T, FileText<20> P::*>;

}  // namespace

// The span looks into a table with static lifetime, so rows and pointers to them stay valid for
// the whole run; FieldChange relies on that when it keeps a row's address.
std::span<const FieldRow> FieldTable() { return kRows; }

// The match is on the exact character: 'A' finds Gold Coins, 'a' finds nothing. A caller that
// accepts small letters raises them first and checks for nullptr before using the row.
const FieldRow* FindFieldRow(char key) {
  // The loop variable must be a reference, since the address returned has to be that of the
  // table's row and not of a copy that ends with the loop.
  for (const FieldRow& row : kRows) {
    if (row.key == key) return &row;
  }
  return nullptr;
}

// Compares contents, not pointers, as the string_view on one side makes the comparison go by
// characters. Case counts: "GoldCoins" is found, "goldcoins" is not.
const FieldRow* FindFieldNamed(std::string_view codeName) {
  for (const FieldRow& row : kRows) {
    if (row.codeName == codeName) return &row;
  }
  return nullptr;
}

// Gives names rather than rows, to be resolved through FindFieldNamed; each must match a codeName
// in the table letter for letter, or that lookup gives nullptr. RealName and GameName are absent,
// which agrees with their rule, Kept. A new field that the reset should touch needs an entry here
// besides its rule in the table.
std::span<const std::string_view> ResetOrder() { return kResetOrder; }

// Derives the plain name from the screen label, so the two cannot drift apart. For key '5' the
// visible text "(5) Max HitPoints : " loses "(5) " at the front, then the trailing space, colon
// and space, leaving "Max HitPoints".
Text FieldLabelText(const FieldRow& row) {
  // "(1) Real Name    : " on the screen.
  Text shown = textout::VisibleText(textout::BacktickToTilde(row.label.text));
  // The first ") " closes the key. In "(1) Real Name" it stands at index 2, so four characters go:
  // the two up to it and the two of the match itself.
  const std::size_t open = shown.find(") ");
  // A label without a key in parentheses is left whole here and only loses its padding below.
  if (open != Text::npos) shown.erase(0, open + 2);
  while (!shown.empty() && (shown.back() == ' ' || shown.back() == ':')) shown.pop_back();
  return shown;
}

// Looks only at which alternative the row's variant holds, so no record is needed. Callers use it
// to choose between the number and the text accessors, which throw when chosen wrongly.
bool IsTextField(const FieldRow& row) {
  return std::visit([](auto member) { return kIsText<decltype(member)>; }, row.field);
}

// Reads through the row's member pointer, whatever the width: a byte of 200 comes back as 200, a
// 16-bit -50 as -50. The row must be a number field's.
std::int32_t FieldNumber(const PlayerRecord& record, const FieldRow& row) {
  // The lambda's return type is spelled out because std::visit wants the same type from every
  // alternative; left to deduction, the branch that only throws would return void.
  return std::visit(
      [&](auto member) -> std::int32_t {
        // Decided at compile time for each alternative, so the cast is never compiled for a text
        // member and the throw is all that is left there.
        if constexpr (kIsText<decltype(member)>) {
          throw std::logic_error("FieldNumber of a text field");
        } else {
          // Integral promotion widens a byte as unsigned and a word with its sign.
          return static_cast<std::int32_t>(record.*member);
        }
      },
      row.field);
}

// Does not look at the row's low and high limits; keeping the value in range is up to the caller.
// A value too wide wraps to the member's width: 300 into a byte is stored as 44, 40000 into a
// 16-bit word as -25536. Only the record in memory changes.
void StoreFieldNumber(PlayerRecord& record, const FieldRow& row, std::int32_t value) {
  std::visit(
      [&](auto member) {
        // A text row ends in the exception before anything is assigned, so the record is unchanged
        // when this throws.
        if constexpr (kIsText<decltype(member)>) {
          throw std::logic_error("StoreFieldNumber into a text field");
        } else {
          using Field = std::remove_reference_t<decltype(record.*member)>;
          // Field has its reference removed because record.*member is an lvalue, whose decltype is
          // a reference, and the cast needs the plain number type. The explicit cast makes the
          // narrowing deliberate.
          record.*member = static_cast<Field>(value);
        }
      },
      row.field);
}

// The counterpart of FieldNumber for the two names. Colour codes in the name are not stripped at
// this point; display functions deal with them.
Text FieldTextValue(const PlayerRecord& record, const FieldRow& row) {
  return std::visit(
      [&](auto member) -> Text {
        if constexpr (kIsText<decltype(member)>) {
          return (record.*member).Get();
        } else {
          // Numbers are not turned into text here; a caller that wants either kind as text goes
          // through FieldValueOf and FieldValueText.
          throw std::logic_error("FieldTextValue of a number field");
        }
      },
      row.field);
}

// The cut is left to the member's own Set; the row's maxLength, which belongs to the dialog, is
// not consulted. The row must be a text field's.
void StoreFieldText(PlayerRecord& record, const FieldRow& row, const Text& value) {
  std::visit(
      [&](auto member) {
        if constexpr (kIsText<decltype(member)>) {
          (record.*member).Set(value);
        } else {
          // Reaching this means the caller skipped IsTextField, a programming error rather than
          // bad input from the operator.
          throw std::logic_error("StoreFieldText into a number field");
        }
      },
      row.field);
}

// The kind is tested first, as each accessor throws for the other kind. The alternative in the
// result therefore depends on the row alone, so two values of the same row can be compared with !=
// and differ only in content.
FieldValue FieldValueOf(const PlayerRecord& record, const FieldRow& row) {
  if (IsTextField(row)) return FieldTextValue(record, row);
  return FieldNumber(record, row);
}

// The quotes make an empty name visible as "" and keep a name of digits, "160", apart from the
// number 160. The utf8 choice matters to names only.
std::string FieldValueText(const FieldValue& value, bool utf8) {
  if (const Text* text = std::get_if<Text>(&value)) {
    return "\"" + textout::ShownText(*text, utf8) + "\"";
  }
  // With text handled above, the number is the one alternative left, so this get cannot throw for
  // a variant that holds a value. No commas are put in: 16000 stays 16000.
  return std::to_string(std::get<std::int32_t>(value));
}

}  // namespace editor
