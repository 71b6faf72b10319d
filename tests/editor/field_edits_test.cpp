/*
 * Drives EditField one key at a time from a script and compares the results with the file, the
 * edited screen cell and the dialog the operator saw. A test writes three sample records, loads
 * the middle one as the edit record, calls EditField, then compares the whole file with the
 * original plus the few bytes that should differ. Number and name fields run through tables of
 * cases, the 'G' flag has its own tests, and the player number has a separate fixture whose host
 * keeps the screen at each pause. Records must be written and read before the system calls are
 * swapped for the counting ones, so setup stays out of the count.
 */
#include "editor/field_edits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/field_table.h"
#include "editor/player_database.h"
#include "editor/player_record.h"
#include "editor/record_screen.h"
#include "platform/console/console.h"
#include "platform/dos/dos_test_support.h"

namespace editor::testing {
namespace {

using platform::Console;
using platform::testing::Call;
using platform::testing::FaultySysCalls;

// Compared with the whole attribute byte of a cell, so a match also requires the background nibble
// to be 0.
constexpr std::uint8_t kLightGreen = 10, kLightCyan = 11, kLightRed = 12, kLightMagenta = 13,
                       kYellow = 14;

// Empties an entry field whatever its content and wherever its cursor starts.
std::string ClearField(int count = 60) {
  // Backspace deletes to the left, so the cursor goes to the end first. The default of 60 exceeds
  // the longest name of 50 characters; the surplus presses land on an empty field and must do
  // nothing there.
  std::string keys = "<End>";
  for (int i = 0; i < count; ++i) keys += "<Backspace>";
  return keys;
}

// Searches row by row, so text that wraps from one row to the next is not found.
bool ScreenHas(const Console& console, const std::string& text) {
  for (int row = 1; row <= platform::kRows; ++row) {
    if (platform::RowText(console, row).find(text) != std::string::npos) return true;
  }
  return false;
}

// A title stands in the window's frame with its own blanks, no more: the cells
// on either side of it are not blank.
bool TitleShown(const Console& console, const std::string& title) {
  for (int row = 1; row <= platform::kRows; ++row) {
    std::string text = platform::RowText(console, row);
    // Restarts at p + 1 because the same words may stand earlier in the row without the right
    // neighbours; one rejected match must not hide a good one.
    for (auto p = text.find(title); p != std::string::npos; p = text.find(title, p + 1)) {
      // A title touching either edge of the row counts as bounded on that side. With title " Gems
      // Change", a frame that adds its own blank in front leaves a blank at p - 1, and the match
      // is refused.
      bool before = p == 0 || text[p - 1] != ' ';
      bool after = p + title.size() == text.size() || text[p + title.size()] != ' ';
      if (before && after) return true;
    }
  }
  return false;
}

bool AnyScreenHas(const std::vector<Console>& screens, const std::string& text) {
  for (const Console& c : screens) {
    if (ScreenHas(c, text)) return true;
  }
  return false;
}

// Text already at or over the width comes back uncut, so an overlong value fails the comparison
// instead of being trimmed to fit.
std::string Pad(const std::string& s, std::size_t width) {
  return s.size() < width ? s + std::string(width - s.size(), ' ') : s;
}

std::string Commas(std::int32_t v) {
  // Negating in 64 bits keeps the lowest 32-bit value from overflowing; the sign is put back after
  // grouping.
  std::string digits = std::to_string(v < 0 ? -static_cast<std::int64_t>(v) : v);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the count of digits still to come is a multiple of three. For 1234567
    // that is at i = 1 (6 left) and i = 4 (3 left), giving 1,234,567; the test i > 0 keeps 123456
    // from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return v < 0 ? "-" + out : out;
}

// The record in the middle of three, so a write to the wrong record or offset shows.
class FieldEditTest : public EditorFixture {
 protected:
  void SetUp() override {
    records = {SamplePlayer(1), SamplePlayer(2), SamplePlayer(3)};
    Reload();
  }
  // Writes the records to the file and reads record 1 as the edit record.
  void Reload() {
    // The file comes first: the snapshot and the edit record are both read back from it. A test
    // that alters records must call this again, or original and EditRecord keep the old values.
    WriteDatabase(records);
    original = DatabaseBytes();
    editor.CurrentIndex = 1;
    ReadCurrentRecord(editor);
  }
  // Counts the writes that reach the file from now on: a rewrite of the
  // unchanged edit record leaves the same bytes, so only the count shows it.
  void CountWrites() {
    // From here the count only grows, so call this once, after Reload and just before the edit
    // being measured.
    editor.machine.dos.sys = &counting;
    editor.machine.dos.memory = &platform::NoLookUpMemory();
  }
  int RecordWrites() const { return counting.Count(Call::Pwrite); }
  // Fills a cell and one more column with "X", so the blanks and the new value show.
  void PrefillCell(int column, int row, int blanks) {
    platform::MoveCursor(machine.console, column, row);
    // The extra X sits just right of the cell and must survive the edit. If the redraw blanks too
    // few columns an X remains inside the cell; if it blanks too many the last X is gone.
    platform::ConsoleWrite(machine.console, std::string(static_cast<std::size_t>(blanks) + 1, 'X'));
  }
  // Gives the complete file expected after an edit. The offset is relative to the record, and
  // kRecordSize skips record 0 to reach record 1; offset plus bytes must stay inside the file, as
  // memcpy checks nothing.
  std::vector<std::uint8_t> WithBytes(std::size_t offset, const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> expected = original;
    std::memcpy(expected.data() + kRecordSize + offset, bytes.data(), bytes.size());
    return expected;
  }

  std::vector<PlayerRecord> records;
  std::vector<std::uint8_t> original;
  FaultySysCalls counting;
};

// ---------------------------------------------------------------- number fields

struct NumberCase {
  // One editable number: where it lives in the record, the limits the dialog enforces, the
  // dialog's wording, and the cell that shows it. The typed value lies within low to high.
  char key;
  std::size_t offset;
  int width;  // bytes in the file
  std::int32_t low, high;
  const char* prompt;
  const char* title;
  int column, row, blanks;  // blanks 0: the whole screen is redrawn
  bool commas;
  std::int32_t typed;
};

// The typed values differ from what SamplePlayer(2) holds, so an edit that never reaches the file
// cannot pass. They also cover special displays: 0 for gems must show as "None", -7 for adoptions
// tests the sign, and 1000 is the smallest number that takes a comma.
const NumberCase kNumberCases[] = {
    {'3', 72, 1, 0, 160, "Enter player's MORV Player # (0-160)?", " MORV Player Number Change ", 59,
     5, 0, false, 142},
    {'4', 73, 1, 0, 20, "Enter Visits Today (0-20)?", " Visits Today Change", 22, 6, 5, false, 17},
    {'5', 79, 2, 0, 16000, "Enter # of Max HitPoints (0-16,000)?", " Max HitPoints Today Change",
     58, 6, 6, true, 15999},
    {'6', 81, 2, 0, 16000, "Enter # of Strength (0-16,000)?", " Strength Change ", 22, 7, 6, true,
     4321},
    {'7', 83, 2, 0, 16000, "Enter Defense Points (0-16,000)?", " Defense Change ", 58, 7, 6, true,
     1000},
    {'8', 85, 2, 0, 16000, "Enter Charm Points (0-16,000)?", " Charm Change ", 22, 8, 6, true, 77},
    {'9', 87, 2, 0, 16000, "Enter Forest Fights (0-16,000)?", " Forest Fights Change", 58, 8, 6,
     true, 12345},
    {'0', 89, 2, 0, 16000, "Enter # of Gems (0-16,000)?", " Gems Change", 22, 9, 6, true, 0},
    {'A', 93, 4, 0, 2000000000, "Enter Gold Coins (0-2 Billion)?", " Gold Found/Lost Change", 51, 9,
     14, true, 2000000000},
    {'B', 97, 4, 0, 2000000000, "Enter Wisdom Points (0-2 Billion)?", " Wisdom Points Change", 22,
     10, 14, true, 1234567890},
    {'C', 91, 2, -50, 125, "Enter # of Adoptions (-50 to 125)?", " Adoptions Change", 58, 10, 7,
     true, -7},
    {'D', 78, 1, 0, 50, "Enter # of Skill Use Points (0-50)?", " Skill Use Points Change", 22, 11,
     6, false, 49},
    {'E', 77, 1, 0, 250, "Enter # of Searches Left (0-250)?", " Kesh Searches Left Change", 58, 11,
     6, false, 200},
    {'F', 76, 1, 0, 50, "Enter # of Lays (0-50)?", " Lay Points Change", 22, 12, 6, false, 50},
    {'H', 75, 1, 0, 255, "Enter # of Kids Lost (0-255)?", " Kids Lost Change", 22, 13, 6, false,
     255},
    {'I', 74, 1, 0, 10, "Enter # of Fairies Received (0-10)?", " Fairy Counter Change", 58, 13, 6,
     false, 10},
};

// GoogleTest finds this by argument type and uses it to name the case in failure messages instead
// of dumping the struct's bytes.
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << "key " << c.key << " (" << c.title << ")";
}

std::vector<std::uint8_t> LittleEndian(std::int32_t value, int width) {
  // The conversion to unsigned gives the two's complement pattern, from which the low bytes are
  // taken: -7 becomes 0xFFFFFFF9, and a width of 2 yields F9 FF.
  auto u = static_cast<std::uint32_t>(value);
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  return bytes;
}

// The reverse of LittleEndian for the edited record. A file too short for the field makes at()
// throw, which fails the test rather than reading past the end.
std::int32_t FileValue(const std::vector<std::uint8_t>& file, const NumberCase& c) {
  std::uint32_t u = 0;
  for (int i = 0; i < c.width; ++i) {
    u |= static_cast<std::uint32_t>(file.at(kRecordSize + c.offset + i)) << (8 * i);
  }
  // The width decides the sign: one byte is unsigned, so FF is 255, while two bytes go through a
  // 16-bit signed type, so F9 FF is -7 and not 65529.
  if (c.width == 1) return static_cast<std::int32_t>(u);
  if (c.width == 2) return static_cast<std::int16_t>(static_cast<std::uint16_t>(u));
  return static_cast<std::int32_t>(u);
}

// What the record screen shows for a value, and in which colour.
std::string Shown(const NumberCase& c, std::int32_t v) {
  // Zero is shown as a word, except for the player number, where 0 is printed as a digit.
  if (v == 0 && c.key != '3') return "None";
  return c.commas ? Commas(v) : std::to_string(v);
}
// The player number keeps one colour whatever its value; for the others the colour tells zero from
// non-zero.
std::uint8_t ShownColour(const NumberCase& c, std::int32_t v) {
  if (c.key == '3') return kLightRed;
  return v == 0 ? kLightMagenta : kYellow;
}

class NumberEditTest : public FieldEditTest, public ::testing::WithParamInterface<NumberCase> {
 protected:
  void SetUp() override {
    FieldEditTest::SetUp();
    // The player number is edited only under /DEBUG.
    editor.DebugMode = GetParam().key == '3';
  }
  void Edit(const std::string& keys) {
    host.Type(keys);
    EditField(editor, GetParam().key);
    // A script that runs out already fails the test, so together with this check the edit must use
    // exactly the keys given: leftovers mean the dialog closed early.
    EXPECT_TRUE(host.keys.empty()) << "keys left over: " << host.keys.size();
  }
  // For cells with a blank count, PrefillCell must have run before the edit, or the X looked for
  // at the end was never there.
  void ExpectCellShows(std::int32_t v) {
    const NumberCase& c = GetParam();
    std::string shown = Shown(c, v);
    if (c.blanks == 0) {
      // The extra column must be blank, which catches a digit left over from a longer value.
      EXPECT_EQ(ScreenText(c.column, c.row, static_cast<int>(shown.size()) + 1), shown + " ");
    } else {
      EXPECT_EQ(ScreenText(c.column, c.row, c.blanks),
                Pad(shown, static_cast<std::size_t>(c.blanks)));
      // The first column after the cell still holds the X from PrefillCell only if the redraw
      // stopped at the cell's width.
      EXPECT_EQ(ScreenText(c.column + c.blanks, c.row, 1), "X") << "more blanks than the cell has";
    }
    EXPECT_EQ(AttributeAt(c.column, c.row), ShownColour(c, v));
  }
};

TEST_P(NumberEditTest, TypedValueLandsAtItsOffsetAndNowhereElse) {
  const NumberCase& c = GetParam();
  if (c.blanks > 0) PrefillCell(c.column, c.row, c.blanks);
  // Recording starts before the edit so that the first saved screen is the freshly opened dialog,
  // which is where the title and prompt are looked up.
  host.recordScreens = true;
  Edit(ClearField(12) + std::to_string(c.typed) + "<Enter>");

  ASSERT_FALSE(host.waitScreens.empty()) << "no dialog opened";
  EXPECT_TRUE(TitleShown(host.waitScreens.front(), c.title)) << "title \"" << c.title << "\"";
  EXPECT_TRUE(ScreenHas(host.waitScreens.front(), c.prompt)) << "prompt \"" << c.prompt << "\"";
  // Comparing the entire file, not just the field, also catches a write to a neighbouring field or
  // to another record.
  EXPECT_EQ(DatabaseBytes(), WithBytes(c.offset, LittleEndian(c.typed, c.width)));
  ExpectCellShows(c.typed);
}

TEST_P(NumberEditTest, BoundsAreAcceptedAndOnePastEachIsRefused) {
  const NumberCase& c = GetParam();
  // The order matters: high is accepted last, so it is the stored value that the refusals below
  // must leave in place.
  for (std::int32_t v : {c.low, c.high}) {
    SCOPED_TRACE("typed " + std::to_string(v));
    Edit(ClearField(12) + std::to_string(v) + "<Enter>");
    EXPECT_EQ(FileValue(DatabaseBytes(), c), v);
  }
  // The limits appear here without commas, although the prompt writes them as 16,000 or 2 Billion.
  std::string range =
      "Error value must be in the range " + std::to_string(c.low) + " to " + std::to_string(c.high);
  // Computed in 64 bits so that stepping past a limit cannot overflow whatever limits the table
  // holds. For adoptions the two values are -51 and 126.
  for (std::int64_t past : {std::int64_t{c.low} - 1, std::int64_t{c.high} + 1}) {
    SCOPED_TRACE("typed " + std::to_string(past));
    // Dropped on each pass, so the error box of the first refusal cannot satisfy the check for the
    // second.
    host.waitScreens.clear();
    host.recordScreens = true;
    // The refusal box closes with Enter; the dialog stays open until Esc.
    Edit(ClearField(12) + std::to_string(past) + "<Enter><Enter><Esc>");
    EXPECT_TRUE(AnyScreenHas(host.waitScreens, range)) << "no \"" << range << "\"";
    EXPECT_TRUE(AnyScreenHas(host.waitScreens, " Validation Error "));
    EXPECT_EQ(FileValue(DatabaseBytes(), c), c.high);
    // The record in memory is checked as well as the file, since a refused value left there would
    // be written by a later edit.
    EXPECT_EQ(FieldNumber(editor.EditRecord, *FindFieldRow(c.key)), c.high);
  }
}

TEST_P(NumberEditTest, EscStillRewritesTheRecordAndRedrawsTheCell) {
  const NumberCase& c = GetParam();
  // Esc writes the same bytes back, so the file alone cannot show that a write happened; the count
  // of one can.
  CountWrites();
  if (c.blanks > 0) PrefillCell(c.column, c.row, c.blanks);
  Edit("<Esc>");
  EXPECT_EQ(RecordWrites(), 1);
  EXPECT_EQ(DatabaseBytes(), original);
  ExpectCellShows(FileValue(original, c));
}

// The key becomes the test's suffix, such as Key3 or KeyA. GoogleTest needs these names unique and
// alphanumeric, so a key may appear only once in the table.
INSTANTIATE_TEST_SUITE_P(EveryNumberRow, NumberEditTest, ::testing::ValuesIn(kNumberCases),
                         [](const ::testing::TestParamInfo<NumberCase>& param) {
                           return std::string("Key") + param.param.key;
                         });

// The dialog starts from the stored value widened to 32 bits, so Enter on it
// stores it back: bytes are unsigned, words keep their sign.
TEST_F(FieldEditTest, EnterOnTheStoredValueKeepsItWhateverItsWidth) {
  struct Case {
    char key;
    void (*set)(PlayerRecord&);
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
  };
  // The values are those a wrong widening would push out of range: 200 read as a signed byte is
  // -56, below the limit of 0, and -7 read as an unsigned word is 65529, above 125. The bytes are
  // little-endian, so 2000000000, or 0x77359400, is stored as 00 94 35 77.
  const Case cases[] = {
      {'H', [](PlayerRecord& r) { r.KidsLost = 200; }, 75, {200}},
      {'E', [](PlayerRecord& r) { r.SearchesLeft = 250; }, 77, {250}},
      {'C', [](PlayerRecord& r) { r.Adoptions = -7; }, 91, {0xF9, 0xFF}},
      {'C', [](PlayerRecord& r) { r.Adoptions = -50; }, 91, {0xCE, 0xFF}},
      {'A', [](PlayerRecord& r) { r.GoldCoins = 2000000000; }, 93, {0x00, 0x94, 0x35, 0x77}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("key ") + c.key + " at offset " + std::to_string(c.offset));
    // Starts from fresh samples, so a value set by the previous case does not carry over into this
    // one.
    records = {SamplePlayer(1), SamplePlayer(2), SamplePlayer(3)};
    c.set(records[1]);
    Reload();
    host.recordScreens = true;
    host.waitScreens.clear();
    host.Type("<Enter>");
    EditField(editor, c.key);
    EXPECT_FALSE(AnyScreenHas(host.waitScreens, " Validation Error "));
    EXPECT_EQ(DatabaseBytes(), original);
    // Confirms that the value really was in the file in the expected form; otherwise "unchanged"
    // above would prove nothing about this width.
    EXPECT_EQ(std::vector<std::uint8_t>(original.begin() + kRecordSize + c.offset,
                                        original.begin() + kRecordSize + c.offset + c.bytes.size()),
              c.bytes);
  }
}

// ---------------------------------------------------------------- text fields

struct TextCase {
  // One name field. The offset points at its length byte, with the characters behind it: 1 + 50
  // bytes for the first name put the second at 51. The limit max also serves as the width of the
  // cell on the screen.
  char key;
  std::size_t offset;
  int max;
  const char* prompt;
  const char* title;
  int row;  // the cell is at column 22
};

const TextCase kTextCases[] = {
    {'1', 0, 50, "Enter REAL name for player", " Player Real Name Change ", 4},
    {'2', 51, 20, "Enter MORV Name for player", " Player Morv Name Change ", 5},
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << "key " << c.key << " (" << c.title << ")";
}

class TextEditTest : public FieldEditTest, public ::testing::WithParamInterface<TextCase> {};

// A shorter name changes the length byte and the first characters only: the
// old name's tail stays behind the length, as the module itself leaves it.
TEST_P(TextEditTest, ShorterNameKeepsTheOldTailBytes) {
  const TextCase& c = GetParam();
  FileText<50> real;
  FileText<20> game;
  // Both texts are set twice, long then short, so that characters of the long one can remain
  // behind the shorter length. The file comparison then shows whether the edit disturbs them.
  real.Set("Alexandra Longname-Smith of the Northern Marches");
  real.Set("Real Name 2");
  game.Set("Twentycharactername!");
  game.Set("Game2");
  records[1].RealName = real;
  records[1].GameName = game;
  Reload();
  PrefillCell(22, c.row, c.max);
  host.recordScreens = true;
  host.Type(ClearField() + "Bo<Enter>");
  EditField(editor, c.key);

  ASSERT_FALSE(host.waitScreens.empty()) << "no dialog opened";
  EXPECT_TRUE(TitleShown(host.waitScreens.front(), c.title)) << "title \"" << c.title << "\"";
  EXPECT_TRUE(ScreenHas(host.waitScreens.front(), c.prompt)) << "prompt \"" << c.prompt << "\"";
  // Only the length and two letters may differ from the original file; the fourth byte of the
  // field onwards must be as it was.
  EXPECT_EQ(DatabaseBytes(), WithBytes(c.offset, {2, 'B', 'o'}));
  EXPECT_EQ(ScreenText(22, c.row, c.max), Pad("Bo", static_cast<std::size_t>(c.max)));
  EXPECT_EQ(ScreenText(22 + c.max, c.row, 1), "X") << "more blanks than the cell has";
  EXPECT_EQ(AttributeAt(22, c.row), c.key == '1' ? kLightCyan : kYellow);
}

TEST_P(TextEditTest, NameOfTheFullLengthFits) {
  const TextCase& c = GetParam();
  std::string name;
  // Neighbouring letters always differ, so a dropped or shifted character shows. For 50 characters
  // the alphabet runs once and then on to x.
  for (int i = 0; i < c.max; ++i) name += static_cast<char>('a' + i % 26);
  host.Type(ClearField() + name + "<Enter>");
  EditField(editor, c.key);

  // At full length the length byte equals max and the characters fill the field to its last byte;
  // one more would land in the next field, which the whole-file comparison would reveal.
  std::vector<std::uint8_t> field{static_cast<std::uint8_t>(c.max)};
  field.insert(field.end(), name.begin(), name.end());
  EXPECT_EQ(DatabaseBytes(), WithBytes(c.offset, field));
  EXPECT_EQ(ScreenText(22, c.row, c.max), name);
}

TEST_P(TextEditTest, CancelKeepsTheNameAndStillWrites) {
  const TextCase& c = GetParam();
  CountWrites();
  PrefillCell(22, c.row, c.max);
  // The field is emptied and retyped before Esc, so the test shows that the typed text is thrown
  // away, not merely that an untouched name survives.
  host.Type(ClearField() + "Nobody<Esc>");
  EditField(editor, c.key);

  EXPECT_EQ(RecordWrites(), 1);
  EXPECT_EQ(DatabaseBytes(), original);
  std::string name = c.key == '1' ? "Real Name 2" : "Game2";
  EXPECT_EQ(ScreenText(22, c.row, c.max), Pad(name, static_cast<std::size_t>(c.max)));
}

// The terminal hands CP437 bytes to the dialog ("é" arrives as 0x82); the file
// and the screen keep that byte.
TEST_P(TextEditTest, Cp437CharacterIsStoredAsItsByte) {
  const TextCase& c = GetParam();
  // The hex escape ends at "<" because that is not a hex digit. A letter from a to f or a digit
  // placed directly after it would be taken into the escape.
  host.Type(ClearField() + "Ren\x82<Enter>");
  EditField(editor, c.key);

  EXPECT_EQ(DatabaseBytes(), WithBytes(c.offset, {4, 'R', 'e', 'n', 0x82}));
  EXPECT_EQ(ScreenText(22, c.row, 5), "Ren\x82 ");
}

INSTANTIATE_TEST_SUITE_P(BothNames, TextEditTest, ::testing::ValuesIn(kTextCases),
                         [](const ::testing::TestParamInfo<TextCase>& param) {
                           return std::string("Key") + param.param.key;
                         });

// ---------------------------------------------------------------- Fairy Rescue

TEST_F(FieldEditTest, FairyRescueTogglesZeroAndOneOnlyAndAlwaysWrites) {
  struct Case {
    std::uint8_t before, after;
    const char* shown;
    std::uint8_t colour;
  };
  // Only 0 and 1 swap. Other bytes stay as they are and display as "Yes!", yet the record is still
  // written once.
  const Case cases[] = {
      {0, 1, "Yes!  ", kLightRed},
      {1, 0, "Nope! ", kLightGreen},
      {7, 7, "Yes!  ", kLightRed},
      {255, 255, "Yes!  ", kLightRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("byte " + std::to_string(c.before));
    records[1].FairyRescue = c.before;
    Reload();
    // A new counter for each case, so the expected count is one every time. It lives only for this
    // pass, which is why the real calls are put back below before it goes out of scope and before
    // the next Reload.
    FaultySysCalls writes;
    editor.machine.dos.sys = &writes;
    editor.machine.dos.memory = &platform::NoLookUpMemory();
    PrefillCell(58, 12, 6);
    EditField(editor, 'G');
    EXPECT_EQ(writes.Count(Call::Pwrite), 1);
    editor.machine.dos.sys = &platform::RealSysCalls();
    editor.machine.dos.memory = &platform::RealLookUpMemory();
    EXPECT_EQ(editor.EditRecord.FairyRescue, c.after);
    EXPECT_EQ(DatabaseBytes(), WithBytes(101, {c.after}));
    // Seven columns are read: the six of the cell and the X beyond it that must remain.
    EXPECT_EQ(ScreenText(58, 12, 7), std::string(c.shown) + "X");
    EXPECT_EQ(AttributeAt(58, 12), c.colour);
  }
  EXPECT_EQ(host.waits, 0) << "the toggle asks nothing";
}

TEST_F(FieldEditTest, FairyRescueGoesZeroOneZero) {
  records[1].FairyRescue = 0;
  Reload();
  EditField(editor, 'G');
  EXPECT_EQ(DatabaseBytes().at(kRecordSize + 101), 1);
  // No Reload in between: the second toggle works from the record the first one left in memory, so
  // memory and file must have moved together.
  EditField(editor, 'G');
  EXPECT_EQ(DatabaseBytes(), original);
  EXPECT_EQ(ScreenText(58, 12, 6), "Nope! ");
}

// ---------------------------------------------------------------- the player number notice
// Key 3: the player number is display-only unless the editor runs with /DEBUG.

// Keeps the screen as it stood at every pause, when the notice is still up.
class PauseRecordingHost : public platform::HeadlessHost {
 public:
  void Pause(const Console& console, int ms) override {
    // Stores a copy, since the console goes on changing after the pause. The base call must
    // follow, because the tests read the pause list and the virtual clock it keeps.
    pauseScreens.push_back(console);
    HeadlessHost::Pause(console, ms);
  }
  std::vector<Console> pauseScreens;
};

const char* const kNotice1 = "  The MORV Player Number field is display-only.  I don't see ";
const char* const kNotice2 = "  a valid reason to allow it to be edited.  3-second delay. ";
const char* const kDebug1 = "  Usage of /DEBUG parameter was detected, so user is ";
const char* const kDebug2 = "  allowed to modify the Player Number field.  Do so with ";
const char* const kDebug3 = "  CAUTION because it is a VERY important database field.";

// Fills the text out to a full 80-column row. The text must not be longer than 80, as the unsigned
// subtraction would wrap round.
std::string Row(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

class PlayerNumberNoticeTest : public EditorFixture {
 protected:
  // The base fixture's machine is tied to a plain headless host, so this one builds a second host,
  // machine and editor over the same data directory. They are declared in the order they depend on
  // each other, which is the order C++ constructs them in.
  PlayerNumberNoticeTest() : noticeMachine(noticeHost), ed(noticeMachine) {
    ed.out.TranslateBackticks = true;
    ed.DataPath = editor.DataPath;
    records = {SamplePlayer(1), SamplePlayer(2), SamplePlayer(3)};
    WriteDatabase(records);
    original = DatabaseBytes();
    ed.CurrentIndex = 1;
    // Read while the real system calls are still in place; the counting ones come afterwards.
    ReadCurrentRecord(ed);
    // The writes that reach the file show whether the command writes.
    ed.machine.dos.sys = &writes;
    ed.machine.dos.memory = &platform::NoLookUpMemory();
    DrawRecordScreen(ed);
  }
  const Console& Screen() const { return noticeMachine.console; }
  // The rows a fresh draw of the record gives, to compare the redraw with (the
  // blanks take whatever colour was current, so only the characters compare).
  std::vector<std::string> FreshRecordRows() {
    // Draws on a separate console so the screen under test is untouched. The edit record is copied
    // from memory rather than read from the file, so the comparison concerns the drawing alone.
    platform::HeadlessHost otherHost;
    platform::Machine otherMachine(otherHost);
    Editor other(otherMachine);
    other.out.TranslateBackticks = true;
    other.DataPath = ed.DataPath;
    other.CurrentIndex = ed.CurrentIndex;
    other.EditRecord = ed.EditRecord;
    other.DebugMode = ed.DebugMode;
    DrawRecordScreen(other);
    return Rows(otherMachine.console);
  }
  static std::vector<std::string> Rows(const Console& console) {
    std::vector<std::string> rows;
    for (int row = 1; row <= platform::kRows; ++row)
      rows.push_back(platform::RowText(console, row));
    return rows;
  }

  PauseRecordingHost noticeHost;
  platform::Machine noticeMachine;
  Editor ed;
  std::vector<PlayerRecord> records;
  std::vector<std::uint8_t> original;
  FaultySysCalls writes;
};

TEST_F(PlayerNumberNoticeTest, OutsideDebugModeOnlyExplainsAndRedraws) {
  EditField(ed, '3');  // no keys scripted: a dialog would fail the test

  EXPECT_EQ(noticeHost.waits, 0);
  // A single pause of 3000 ms on the virtual clock, matching the delay the notice announces.
  EXPECT_EQ(noticeHost.pauses, std::vector<int>{3000});
  EXPECT_EQ(noticeHost.clockMs, 3000);
  ASSERT_EQ(noticeHost.pauseScreens.size(), 1u);
  const Console& atPause = noticeHost.pauseScreens[0];
  EXPECT_EQ(platform::RowText(atPause, 21), Row(kNotice1));
  EXPECT_EQ(platform::RowText(atPause, 22), Row(kNotice2));
  EXPECT_EQ(platform::RowText(atPause, 23), Row(""));
  EXPECT_EQ(platform::CellAt(atPause, 3, 21).attribute, 10);  // light green
  EXPECT_EQ(platform::CellAt(atPause, 7, 21).attribute, 14);  // "MORV Player Number" in yellow

  EXPECT_EQ(Rows(Screen()), FreshRecordRows()) << "the notice is not cleared by a redraw";
  EXPECT_EQ(writes.Count(Call::Pwrite), 0) << "nothing may be written";
  EXPECT_EQ(DatabaseBytes(), original);
  EXPECT_EQ(ed.EditRecord, records[1]);
}

TEST_F(PlayerNumberNoticeTest, InDebugModeWarnsAgainThenEditsTheNumber) {
  ed.DebugMode = true;
  // The constructor drew the screen with debug mode off, so it is drawn again to start from the
  // state the flag gives.
  DrawRecordScreen(ed);
  std::int64_t clockAtDialog = -1;
  bool titleShown = false;
  bool promptShown = false;
  noticeHost.onWait = [&](const Console& c) {
    // Keeps only the first wait, when the dialog has just opened; later waits would overwrite the
    // time and look at a partly typed field.
    if (clockAtDialog >= 0) return;
    clockAtDialog = noticeHost.clockMs;
    for (int row = 1; row <= platform::kRows; ++row) {
      std::string text = platform::RowText(c, row);
      // The title keeps its own blanks: the frame touches both ends.
      auto at = text.find(" MORV Player Number Change ");
      // 27 is the length of the title with its blanks, so at + 27 is the cell just after it.
      titleShown |= at != std::string::npos && at > 0 && text[at - 1] != ' ' &&
                    at + 27 < text.size() && text[at + 27] != ' ';
      promptShown |= text.find("Enter player's MORV Player # (0-160)?") != std::string::npos;
    }
  };
  std::string keys = "<End>";
  for (int i = 0; i < 6; ++i) keys += "<Backspace>";
  noticeHost.Type(keys + "160<Enter>");
  EditField(ed, '3');

  EXPECT_EQ(noticeHost.pauses, (std::vector<int>{3000, 3000}));
  EXPECT_EQ(clockAtDialog, 6000) << "the dialog opens after both pauses";
  EXPECT_TRUE(titleShown);
  EXPECT_TRUE(promptShown);
  EXPECT_TRUE(noticeHost.keys.empty());

  // The five lines and the empty one run past row 25, so the screen has
  // scrolled up two rows by the second pause.
  ASSERT_EQ(noticeHost.pauseScreens.size(), 2u);
  EXPECT_EQ(platform::RowText(noticeHost.pauseScreens[0], 21), Row(kNotice1));
  const Console& second = noticeHost.pauseScreens[1];
  const std::string expected[] = {kNotice1, kNotice2, "", kDebug1, kDebug2, kDebug3, ""};
  // Seven lines starting on row 21 would end on row 27; two rows of scrolling put the first on 19
  // and the last on 25.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(platform::RowText(second, 19 + i), Row(expected[i])) << "row " << 19 + i;
  }
  EXPECT_EQ(platform::CellAt(second, 3, 24).attribute, 12);  // "CAUTION" in light red

  std::vector<std::uint8_t> expectedFile = original;
  // Record 1 begins at byte 102 and the player number is 72 bytes into it, so only byte 174 may
  // change.
  expectedFile[102 + 72] = 160;
  EXPECT_EQ(DatabaseBytes(), expectedFile);
  EXPECT_EQ(ed.EditRecord.PlayerNumber, 160);
  EXPECT_EQ(Rows(Screen()), FreshRecordRows());
  // The trailing blank shows that nothing stands behind the new number.
  EXPECT_EQ(platform::TextAt(Screen(), 59, 5, 4), "160 ");
}

TEST_F(PlayerNumberNoticeTest, InDebugModeEscStillWritesTheRecord) {
  ed.DebugMode = true;
  noticeHost.Type("<Esc>");
  EditField(ed, '3');
  // Unlike the display-only case, which writes nothing, opening the dialog and leaving with Esc
  // rewrites the record once.
  EXPECT_EQ(writes.Count(Call::Pwrite), 1);
  EXPECT_EQ(DatabaseBytes(), original);
  EXPECT_EQ(Rows(Screen()), FreshRecordRows());
}

}  // namespace
}  // namespace editor::testing
