// The journal's entry: its line pinned byte for byte, read back whole, the
// changed fields as the field table names them, and every damaged line
// refused with what is wrong with it.
#include "editor/journal_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace editor {
namespace {

// A record byte is written as two hex digits, so a run of zero bytes takes twice as many '0'
// characters.
std::string Zeros(std::size_t bytes) { return std::string(2 * bytes, '0'); }

// Record 3: game name "Zed", player number 7, 100 gold coins; the change
// names the real name "X" and takes the gold.
RecordBytes Before() {
  // The byte at 51 is the game name's length, and its characters follow from 52. Gold is a
  // four-byte number from 93 on, low byte first, so 100 fits in the first of them and the rest
  // stay zero.
  RecordBytes b{};
  b[51] = 3;
  b[52] = 'Z';
  b[53] = 'e';
  b[54] = 'd';
  b[72] = 7;
  b[93] = 100;
  return b;
}
RecordBytes After() {
  RecordBytes b = Before();
  b[0] = 1;
  b[1] = 'X';
  b[93] = 0;
  return b;
}
// Spelled out apart from Before(), so a mistake in the encoding cannot hide on both sides. The
// parts must add up to the record's 102 bytes: 51 + 4 + 17 + 1 + 20 + 1 + 8.
const std::string kBeforeHex =
    Zeros(51) + "035a6564" + Zeros(17) + "07" + Zeros(20) + "64" + Zeros(8);
// With the gold gone, all 29 bytes behind the player number are zero: 2 + 49 + 4 + 17 + 1 + 29 is
// 102 again.
const std::string kAfterHex = "0158" + Zeros(49) + "035a6564" + Zeros(17) + "07" + Zeros(29);

// The id of an undone entry stays empty here, and the line then has no "undoes" member at all.
JournalEntry SampleEntry() {
  JournalEntry e;
  e.id = "20240501T101500Z-77-1";
  e.time = "2024-05-01T10:15:00Z";
  e.database = "/srv/keshal/KESHPLAY.DAT";
  e.record = 3;
  e.command = "set";
  e.before = Before();
  e.after = After();
  return e;
}

// Must stay below the two hex strings: strings at namespace scope are built in the order of their
// definitions. "game" and "changes" are not set in SampleEntry(); JournalLine works them out from
// the record bytes.
const std::string kSampleLine =
    R"({"version":1,"id":"20240501T101500Z-77-1","time":"2024-05-01T10:15:00Z",)"
    R"("database":"/srv/keshal/KESHPLAY.DAT","record":3,)"
    R"("game":"Zed","command":"set","changes":[{"field":"RealName","old":"","new":"X"},)"
    R"({"field":"GoldCoins","old":100,"new":0}],"before":")" +
    kBeforeHex + R"(","after":")" + kAfterHex + R"("})";

TEST(JournalEntry, LineHoldsEveryPartInItsOrder) {
  EXPECT_EQ(JournalLine(SampleEntry()), kSampleLine);
  JournalEntry undo = SampleEntry();
  undo.command = "undo";
  // The id of what is undone goes between the command and the changes. Swapping the two record
  // images is enough to swap every old and new value.
  undo.undoes = "20240501T101400Z-77-9";
  undo.before = After();
  undo.after = Before();
  const std::string line = JournalLine(undo);
  EXPECT_NE(line.find(R"("command":"undo","undoes":"20240501T101400Z-77-9","changes":[)"
                      R"({"field":"RealName","old":"X","new":""},)"
                      R"({"field":"GoldCoins","old":0,"new":100}],)"),
            std::string::npos)
      << line;
}

TEST(JournalEntry, LineReadsBackAsTheEntry) {
  DecodedLine read = DecodeJournalLine(kSampleLine);
  ASSERT_TRUE(read.entry) << read.problem;
  EXPECT_EQ(read.entry->id, "20240501T101500Z-77-1");
  EXPECT_EQ(read.entry->time, "2024-05-01T10:15:00Z");
  EXPECT_EQ(read.entry->database, "/srv/keshal/KESHPLAY.DAT");
  EXPECT_EQ(read.entry->record, 3u);
  EXPECT_EQ(read.entry->command, "set");
  EXPECT_EQ(read.entry->before, Before());
  EXPECT_EQ(read.entry->after, After());
  // A line without "undoes" is still whole and gives an empty id.
  EXPECT_EQ(read.entry->undoes, "");
  // Digits in either case; a CR left by an editor on another system is white space.
  std::string upper = kSampleLine;
  // find stops at the first match, which lies in the bytes before; the bytes after keep their
  // lower-case digits. The replacement has the same length, so the line is otherwise unchanged.
  upper.replace(upper.find("5a6564"), 6, "5A6564");
  DecodedLine again = DecodeJournalLine(upper + "\r");
  ASSERT_TRUE(again.entry) << again.problem;
  EXPECT_EQ(again.entry->before, Before());
}

// A name holds any byte: the line stays JSON, each byte one character.
TEST(JournalEntry, NamesAreJsonTextsOneCharacterPerByte) {
  JournalEntry e = SampleEntry();
  // Only the bytes before are altered, so the match also pins that "game" is taken from them and
  // not from the bytes after. Length 4 covers offsets 52 to 55; the zero byte at 53 must not end
  // the name early.
  e.before[51] = 4;
  e.before[52] = '"';
  e.before[53] = 0;
  e.before[54] = '\\';
  e.before[55] = '`';
  EXPECT_NE(JournalLine(e).find(R"("game":"\"\u0000\\`")"), std::string::npos) << JournalLine(e);
}

TEST(JournalEntry, DamagedLinesSayWhatIsWrong) {
  // Replaces the first occurrence. If the text is not found, replace throws on npos, so a case
  // cannot quietly run on the undamaged line.
  const auto with = [](const std::string& from, const std::string& to) {
    std::string line = kSampleLine;
    line.replace(line.find(from), from.size(), to);
    return line;
  };
  struct Case {
    std::string line;
    const char* problem;
  };
  // Text that breaks off while still correct is "cut short", the empty line included; text behind
  // the closing brace makes it "not JSON". The hex must be exactly 204 digits: the cases try 203,
  // 206 and a 'g'. 4294967296 is one more than 32 bits can hold.
  const Case cases[] = {
      {kSampleLine.substr(0, kSampleLine.size() - 1), "cut short"},
      {kSampleLine.substr(0, 200), "cut short"},
      {kSampleLine.substr(0, 1), "cut short"},
      {"", "cut short"},
      {"hello", "not JSON"},
      {kSampleLine + "}", "not JSON"},
      {"\x01\xFF garbage {", "not JSON"},
      {"[1,2]", "not an entry"},
      {with(R"("version":1)", R"("version":2)"),
       "written in version 2 of the journal, not known here"},
      {with(R"("version":1,)", ""), "no version"},
      {with(R"("version":1)", R"("version":"1")"), "no version"},
      {with(R"("id":"20240501T101500Z-77-1")", R"("id":"")"), "no id"},
      {with(R"("time":"2024-05-01T10:15:00Z",)", ""), "no time"},
      {with(R"("database":"/srv/keshal/KESHPLAY.DAT",)", ""), "no database"},
      {with(R"("record":3)", R"("record":0)"), "no record number"},
      {with(R"("record":3)", R"("record":-3)"), "no record number"},
      {with(R"("record":3)", R"("record":"3")"), "no record number"},
      {with(R"("record":3)", R"("record":4294967296)"), "no record number"},
      {with(R"("command":"set")", R"("command":7)"), "no command"},
      {with(kBeforeHex, kBeforeHex.substr(1)), "no record bytes before"},
      {with(kBeforeHex, "g" + kBeforeHex.substr(1)), "no record bytes before"},
      {with(kAfterHex, kAfterHex + "00"), "no record bytes after"},
      {with(R"("command":"set")", R"("command":"set","undoes":5)"), "no id of what it undoes"},
  };
  for (const Case& c : cases) {
    DecodedLine read = DecodeJournalLine(c.line);
    EXPECT_FALSE(read.entry) << c.line;
    EXPECT_EQ(read.problem, c.problem) << c.line;
  }
}

TEST(JournalEntry, ChangedFieldsAreTheValuesThatDiffer) {
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint8_t byte;
    const char* field;  // nullptr: no field changed
  };
  // Values are compared, not raw bytes. Byte 53 turns Zed into Zad and a length of 2 leaves Ze,
  // but byte 60 lies past the name's last character at 54 and changes nothing. Byte 82 is the
  // upper half of Strength, so a 1 there makes it 256.
  const Case cases[] = {
      {"a name's character", 53, 'a', "GameName"},
      {"a name's length", 51, 2, "GameName"},
      {"a byte behind a name's length", 60, 'q', nullptr},
      {"the high byte of a word", 82, 1, "Strength"},
      {"the last byte of a long", 100, 0x80, "WisdomPoints"},
      {"the flag", 101, 1, "FairyRescue"},
      {"a byte field", 74, 255, "FairyCounter"},
  };
  for (const Case& c : cases) {
    RecordBytes after = Before();
    after[c.offset] = c.byte;
    std::vector<FieldChange> changes = ChangedFields(Before(), after);
    if (c.field == nullptr) {
      EXPECT_TRUE(changes.empty()) << c.what;
      continue;
    }
    // Ends the test on a wrong count, since changes[0] would otherwise read from an empty list.
    ASSERT_EQ(changes.size(), 1u) << c.what;
    EXPECT_STREQ(changes[0].field->codeName, c.field) << c.what;
  }
  // The real name comes before the gold; the sample line depends on this order too.
  std::vector<FieldChange> both = ChangedFields(Before(), After());
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].old, FieldValue(Text("")));
  EXPECT_EQ(both[0].now, FieldValue(Text("X")));
  EXPECT_EQ(both[1].old, FieldValue(100));
  EXPECT_EQ(both[1].now, FieldValue(0));
}

}  // namespace
}  // namespace editor
