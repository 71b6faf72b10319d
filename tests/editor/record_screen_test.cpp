// The record screen: every label and value at its cell with its colours, the
// field texts, the header and the prompt line, names holding codes or control
// bytes, and one whole screen as a golden picture.
#include "editor/record_screen.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "editor/editor_fixture.h"
#include "editor/fault_support.h"
#include "editor/player_database.h"

namespace editor::testing {
namespace {

class RecordScreen : public EditorFixture {
 protected:
  // Shows record `index` of a file holding these records.
  void Show(const std::vector<PlayerRecord>& records, std::uint32_t index = 0) {
    // The file must exist before the read, and CurrentIndex must be set before it too, since it
    // picks the record. The header also counts the file while drawing.
    WriteDatabase(records);
    editor.CurrentIndex = index;
    ReadCurrentRecord(editor);
    DrawRecordScreen(editor);
  }
  std::string Row(int row) const {
    std::string text = platform::RowText(machine.console, row);
    // On a blank row the search returns npos, and adding 1 wraps that to 0, so the result is an
    // empty string. Other rows lose only their trailing blanks.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
};

TEST_F(RecordScreen, FieldTextOfEveryKey) {
  PlayerRecord& r = editor.EditRecord;
  r = SamplePlayer(7);
  // The name carries a colour code and a cursor command of its own. FieldText puts its colour in
  // front and passes both on unchanged; they take effect only when the text is drawn.
  r.RealName.Set("`2Tamsin ~X01x");
  r.GameName.Set("Thorn");
  // The sign must not upset the grouping: -1234567 becomes -1,234,567. The 255 further down must
  // come out unsigned, not as -1.
  r.WisdomPoints = -1234567;
  r.Adoptions = -7;
  r.KidsLost = 255;
  struct Case {
    char key;
    const char* text;
  };
  const Case cases[] = {
      {'1', "`!`2Tamsin ~X01x"},
      {'2', "`$Thorn"},
      {'3', "`@7"},
      {'4', "`$3"},
      {'5', "`$1,200"},
      {'6', "`$300"},
      {'7', "`$250"},
      {'8', "`$40"},
      {'9', "`$15"},
      {'0', "`$9"},
      {'A', "`$123,456"},
      {'B', "`$-1,234,567"},
      {'C', "`$-7"},
      {'D', "`$6"},
      {'E', "`$5"},
      {'F', "`$4"},
      {'G', "`@Yes! "},
      {'H', "`$255"},
      {'I', "`$2"},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldText(editor, c.key), c.text) << "key " << c.key;
}

TEST_F(RecordScreen, FieldTextOfAZeroRecord) {
  editor.EditRecord = PlayerRecord{};
  EXPECT_EQ(FieldText(editor, '1'), "`!");
  EXPECT_EQ(FieldText(editor, '2'), "`$");
  EXPECT_EQ(FieldText(editor, '3'), "`@0");
  // These fifteen keys show None for zero. The names give just their colour code, the player
  // number keeps its 0, and Fairy Rescue has its own word.
  for (char key : std::string("4567890ABCDEFHI")) {
    EXPECT_EQ(FieldText(editor, key), "`#None") << "key " << key;
  }
  EXPECT_EQ(FieldText(editor, 'G'), "`0Nope!");
}

TEST_F(RecordScreen, AnyNonZeroFairyRescueByteIsYes) {
  // The byte is tested against zero, not against 1, so odd values left in a file still read as
  // Yes.
  for (int v : {1, 2, 7, 255}) {
    editor.EditRecord.FairyRescue = static_cast<std::uint8_t>(v);
    EXPECT_EQ(FieldText(editor, 'G'), "`@Yes! ") << v;
  }
}

TEST_F(RecordScreen, FieldTextHidesTheCursor) {
  // The cursor is made visible first, so that the check cannot pass merely because it was hidden
  // already.
  machine.console.cursorVisible = true;
  FieldText(editor, '5');
  EXPECT_FALSE(machine.console.cursorVisible);
}

TEST_F(RecordScreen, PositionTextCountsTheFileEveryTime) {
  WriteDatabase(std::vector<PlayerRecord>(12));
  editor.CurrentIndex = 2;
  EXPECT_EQ(RecordPositionText(editor), "`$3 `%of `@12");
  // Nothing is read or drawn between the two calls, so the change from 12 to 13 can only come from
  // counting the file again.
  WriteDatabase(std::vector<PlayerRecord>(13));
  EXPECT_EQ(RecordPositionText(editor), "`$3 `%of `@13");
}

TEST_F(RecordScreen, HeaderRowsAreCentred) {
  Show(std::vector<PlayerRecord>(12, SamplePlayer(1)), 2);
  // Centring counts the characters shown, not the colour codes. Row 1 has 57 of them with its four
  // leading blanks, which leaves 23 of the 80 columns; half of that, rounded down, is the 11
  // blanks in front.
  EXPECT_EQ(Row(1),
            std::string(11, ' ') + "    ** MORV Keshal's Player Database Editor v1.17 Beta **");
  EXPECT_EQ(Row(2), std::string(19, ' ') + "    KESHPLAY.DAT Record Number:  3 of 12");
  EXPECT_EQ(MarkedRow(machine.console, 1),
            "{07}" + std::string(11, ' ') +
                "{0F}    ** {0E}MORV Keshal's {0A}Player Database Editor {0B}v1.17 Beta {0F}**");
  // The codes of the position text turn into attributes here: `$ gives 0E, `% gives 0F and `@
  // gives 0C.
  EXPECT_EQ(MarkedRow(machine.console, 2),
            "{07}" + std::string(19, ' ') +
                "{0C}    KESHPLAY.DAT {0F}Record Number:  {0E}3 {0F}of {0C}12");
  EXPECT_EQ(Row(3), "");
}

TEST_F(RecordScreen, ThreeHundredRecordsShowTheirLastOne) {
  // Index 299 does not fit in a byte. Cut down to one it would be 43, and the header would say 44.
  Show(std::vector<PlayerRecord>(300, SamplePlayer(1)), 299);
  EXPECT_NE(Row(2).find("Record Number:  300 of 300"), std::string::npos) << Row(2);
}

// Where one field stands on the screen, with columns and rows counted from 1. The label includes
// its trailing blank, so the value starts at the column right after it.
struct Placed {
  char key;
  int column, row;
  const char* label;  // as shown
  int valueColumn;
};

// Shared by the tests of labels, values and the all-zero record, so a field that moves on the
// screen is changed here once.
const Placed kPlaced[] = {
    {'1', 3, 4, "(1) Real Name    : ", 22},    {'2', 3, 5, "(2) MORV Name    : ", 22},
    {'3', 45, 5, "(3) Player #: ", 59},        {'4', 3, 6, "(4) Visits Today : ", 22},
    {'5', 38, 6, "(5) Max HitPoints : ", 58},  {'6', 3, 7, "(6) Strength Pts : ", 22},
    {'7', 38, 7, "(7) Defense Points: ", 58},  {'8', 3, 8, "(8) Charm Points : ", 22},
    {'9', 38, 8, "(9) Forest Fights : ", 58},  {'0', 3, 9, "(0) Gems Found   : ", 22},
    {'A', 34, 9, "(A) Gold Coins : ", 51},     {'B', 3, 10, "(B) Wisdom Points: ", 22},
    {'C', 38, 10, "(C) Kids Adopted  : ", 58}, {'D', 3, 11, "(D) Skill Use Pts: ", 22},
    {'E', 38, 11, "(E) Searches Left : ", 58}, {'F', 3, 12, "(F) Lay Points   : ", 22},
    {'G', 38, 12, "(G) Fairy Rescue? : ", 58}, {'H', 3, 13, "(H) Kids Lost    : ", 22},
    {'I', 38, 13, "(I) Fairy Counter : ", 58},
};

TEST_F(RecordScreen, EveryLabelAtItsCellInItsColours) {
  Show({SamplePlayer(1)});
  for (const Placed& p : kPlaced) {
    const std::string label = p.label;
    // Checks the table itself before the screen: for key 1, column 3 plus 19 characters gives 22.
    // A slip in a label or column stops here instead of showing up as a wrong cell.
    ASSERT_EQ(p.column + static_cast<int>(label.size()), p.valueColumn) << "table row " << p.key;
    EXPECT_EQ(ScreenText(p.column, p.row, static_cast<int>(label.size())), label)
        << "key " << p.key;
    // The colon ends the field's name, and its position differs by label. In "(3) Player #: " it
    // is character 12, so 4 to 11 have the name's colour and the rest, blank included, is 0F.
    const std::size_t colon = label.find(':');
    for (std::size_t i = 0; i < label.size(); ++i) {
      std::uint8_t expected = 0x0B;  // the field's name
      if (i == 0 || i == 2 || i == 3) expected = 0x0D;
      if (i == 1 || i >= colon) expected = 0x0F;
      EXPECT_EQ(AttributeAt(p.column + static_cast<int>(i), p.row), expected)
          << "key " << p.key << ", character " << i << " '" << label[i] << "'";
    }
  }
}

TEST_F(RecordScreen, EveryValueAtItsCellInItsColour) {
  PlayerRecord r = SamplePlayer(1);
  r.RealName.Set("Tamsin Blackwood");
  r.GameName.Set("Thornweaver");
  Show({r});
  struct Value {
    char key;
    const char* text;
    std::uint8_t attribute;
  };
  // Texts as they look once the colour codes are gone. The attribute is what the code in front of
  // the value stands for, so the codes checked in FieldTextOfEveryKey appear here as colours.
  const Value values[] = {
      {'1', "Tamsin Blackwood", 0x0B},
      {'2', "Thornweaver", 0x0E},
      {'3', "1", 0x0C},
      {'4', "3", 0x0E},
      {'5', "1,200", 0x0E},
      {'6', "300", 0x0E},
      {'7', "250", 0x0E},
      {'8', "40", 0x0E},
      {'9', "15", 0x0E},
      {'0', "9", 0x0E},
      {'A', "123,456", 0x0E},
      {'B', "7,890", 0x0E},
      {'C', "2", 0x0E},
      {'D', "6", 0x0E},
      {'E', "5", 0x0E},
      {'F', "4", 0x0E},
      {'G', "Yes! ", 0x0C},
      {'H', "1", 0x0E},
      {'I', "2", 0x0E},
  };
  for (const Value& v : values) {
    const Placed* p = nullptr;
    for (const Placed& q : kPlaced) {
      if (q.key == v.key) p = &q;
    }
    // A key missing from kPlaced would leave the pointer null, so the test has to stop before
    // using it.
    ASSERT_NE(p, nullptr);
    const std::string text = v.text;
    EXPECT_EQ(ScreenText(p->valueColumn, p->row, static_cast<int>(text.size())), text)
        << "key " << v.key;
    for (std::size_t i = 0; i < text.size(); ++i) {
      EXPECT_EQ(AttributeAt(p->valueColumn + static_cast<int>(i), p->row), v.attribute)
          << "key " << v.key << ", character " << i;
    }
  }
}

TEST_F(RecordScreen, AllZeroRecord) {
  Show({PlayerRecord{}});
  for (const Placed& p : kPlaced) {
    // Empty names draw no text, so these two rows have nothing to compare.
    if (p.key == '1' || p.key == '2') continue;
    std::string expected = "None";
    std::uint8_t attribute = 0x0D;
    // The comma joins both assignments into one statement, so the if without braces covers the two
    // of them.
    if (p.key == '3') expected = "0", attribute = 0x0C;
    if (p.key == 'G') expected = "Nope!", attribute = 0x0A;
    EXPECT_EQ(ScreenText(p.valueColumn, p.row, static_cast<int>(expected.size())), expected)
        << "key " << p.key;
    EXPECT_EQ(AttributeAt(p.valueColumn, p.row), attribute) << "key " << p.key;
  }
}

TEST_F(RecordScreen, BigGoldNegativeAdoptionsAndFairyRescueTwo) {
  PlayerRecord r = SamplePlayer(1);
  r.GoldCoins = 2000000000;
  r.Adoptions = -7;
  r.FairyRescue = 2;
  Show({r});
  // Thirteen characters fill columns 51 to 63. Checking the colour at both ends shows that the
  // whole number has it, separators included.
  EXPECT_EQ(ScreenText(51, 9, 13), "2,000,000,000");
  EXPECT_EQ(AttributeAt(51, 9), 0x0E);
  EXPECT_EQ(AttributeAt(63, 9), 0x0E);
  EXPECT_EQ(ScreenText(58, 10, 3), "-7 ");
  EXPECT_EQ(AttributeAt(58, 10), 0x0E);
  EXPECT_EQ(ScreenText(58, 12, 5), "Yes! ");
  EXPECT_EQ(AttributeAt(58, 12), 0x0C);
}

TEST_F(RecordScreen, LegendAndPromptLine) {
  Show({SamplePlayer(1)});
  EXPECT_EQ(Row(14), "");
  EXPECT_EQ(MarkedRow(machine.console, 15), "{07}  {02}({0A}S{02}) {0F}Search for Player{07}" +
                                                std::string(16, ' ') +
                                                "{02}({0A}]{02}) {0F}Advance One Record");
  EXPECT_EQ(Row(16), "  ([) Back Up One Record" + std::string(15, ' ') + "(*) Reset Player Stats");
  EXPECT_EQ(Row(17), "  (X) Delete Current Player");
  EXPECT_EQ(Row(18), "");
  EXPECT_EQ(Row(19), "      Input key to change, or Q to quit and save.");
  EXPECT_EQ(MarkedRow(machine.console, 19),
            "{07}  {0E}    Input key to change, or {0F}Q {0E}to quit and save.");
  for (int row = 20; row <= 25; ++row) EXPECT_EQ(Row(row), "") << "row " << row;
  // The prompt's 49 characters end at column 49, so the cursor rests on the cell after them.
  EXPECT_EQ(machine.console.column, 50);
  EXPECT_EQ(machine.console.row, 19);
  EXPECT_FALSE(machine.console.cursorVisible);
}

TEST_F(RecordScreen, DebugModeMarksThePromptLine) {
  // Set before Show, because the marker is written while the screen is drawn.
  editor.DebugMode = true;
  Show({SamplePlayer(1)});
  EXPECT_EQ(Row(19), "      Input key to change, or Q to quit and save.  [Debug Mode]");
  const std::string marked = MarkedRow(machine.console, 19);
  EXPECT_EQ(marked.substr(marked.find("save.")), "save.  {0C}[Debug Mode]");
  // Trailing blanks are missing from both row texts above, so only the attribute reveals the
  // written one at column 64. It is also why the cursor stands at 65 and not 64.
  EXPECT_EQ(AttributeAt(64, 19), 0x0C) << "the blank behind it is written too";
  EXPECT_EQ(machine.console.column, 65);
}

TEST_F(RecordScreen, ClearsWhatWasOnTheScreenBefore) {
  // Show is not used here because the screen has to be filled between the read and the drawing.
  // The 2000 characters cover 25 rows of 80.
  WriteDatabase({SamplePlayer(1)});
  ReadCurrentRecord(editor);
  platform::ConsoleWrite(machine.console, std::string(2000, '#'));
  DrawRecordScreen(editor);
  for (int row = 20; row <= 25; ++row) EXPECT_EQ(Row(row), "") << "row " << row;
  EXPECT_EQ(Row(3), "");
}

TEST_F(RecordScreen, TildeCommandsInANameAreCarriedOut) {
  PlayerRecord r = SamplePlayer(1);
  r.GameName.Set("ab~Wcd");
  Show({r});
  // The ~W cleared the screen in the middle of the row of the game name.
  EXPECT_EQ(Row(1), "cd");
  for (int row = 2; row <= 4; ++row) EXPECT_EQ(Row(row), "") << "row " << row;
  // The fields before this one were drawn before the clearing and are gone with it. Player # comes
  // next and places itself at column 45, so 44 blanks precede it, and the rest of the screen is
  // drawn as usual.
  EXPECT_EQ(Row(5), std::string(44, ' ') + "(3) Player #: 1");
  EXPECT_EQ(ScreenText(3, 6, 19), "(4) Visits Today : ");
  EXPECT_EQ(Row(19), "      Input key to change, or Q to quit and save.");
}

TEST_F(RecordScreen, CursorCommandsInANameMoveTheRestOfTheName) {
  PlayerRecord r = SamplePlayer(1);
  // ~X70 moves to column 70 and stays on the row, so the name is split: "Al" at its normal place
  // and "ice" from column 70.
  r.RealName.Set("Al~X70ice");
  Show({r});
  EXPECT_EQ(ScreenText(22, 4, 2), "Al");
  EXPECT_EQ(ScreenText(70, 4, 3), "ice");
}

// Control bytes and escape characters in the names are glyphs in the cells,
// never commands to the terminal.
TEST_F(FaultMatrix, ControlBytesInANameAreGlyphsOnTheScreen) {
  // The literal is split after \x9b because a hexadecimal escape takes every hex digit that
  // follows, and the 1 would become part of it.
  const std::string real =
      "\x1b]2;PWNED\x07\x1b[2J\x9b"
      "1m\x7f\x01";
  // The length is given because the text holds a zero byte, at which a plain C string would end
  // after three characters.
  const std::string game = std::string("\x1b[H\0\x08\x0e", 6);
  players[0].RealName.Set(real);
  players[0].GameName.Set(game);
  WriteDatabase(players);
  const auto before = DatabaseBytes();
  host.recordScreens = true;
  const Outcome o = Run("Q<Enter>");
  EXPECT_EQ(o.code, 0) << o;
  // Taking the front of an empty list is undefined, so the test stops here if no screen was
  // recorded. The first one is the screen as it stood at the first wait for a key.
  ASSERT_FALSE(host.waitScreens.empty());
  const platform::Console& screen = host.waitScreens.front();
  EXPECT_EQ(platform::TextAt(screen, 22, 4, static_cast<int>(real.size())), real);
  EXPECT_EQ(platform::TextAt(screen, 22, 5, static_cast<int>(game.size())), game);
  // Q quits and saves, yet the odd bytes in the names must reach the file unchanged.
  EXPECT_EQ(DatabaseBytes(), before);
}

// The whole screen of one record, text and colours, as one reviewed picture.
// PLYEDIT_UPDATE_GOLDEN=1 writes it afresh; review the change as a diff.
// A click on a field's line stands for its key from the label's column up to
// the next label on the row (or the row's end); a legend entry likewise.
TEST(RecordScreenKeyAt, FieldLinesAndLegendEntries) {
  struct Case {
    int column, row;
    char key;  // 0: none
  };
  // The cases come in pairs on either side of a border: on row 5 column 44 still belongs to key 2
  // and column 45 to key 3, and on row 15 the change is between 39 and 40. Row 17 has one entry,
  // which therefore runs to column 80. Columns 1 and 2 lie before the first label and give no key.
  const Case cases[] = {
      {3, 4, '1'},   {22, 4, '1'},  {80, 4, '1'},  {1, 4, 0},    {2, 4, 0},     {3, 5, '2'},
      {44, 5, '2'},  {45, 5, '3'},  {80, 5, '3'},  {37, 6, '4'}, {38, 6, '5'},  {33, 9, '0'},
      {34, 9, 'A'},  {51, 9, 'A'},  {58, 12, 'G'}, {3, 13, 'H'}, {38, 13, 'I'}, {3, 15, 'S'},
      {39, 15, 'S'}, {40, 15, ']'}, {80, 15, ']'}, {3, 16, '['}, {40, 16, '*'}, {3, 17, 'X'},
      {80, 17, 'X'}, {40, 17, 'X'}, {3, 1, 0},     {40, 2, 0},   {3, 3, 0},     {3, 14, 0},
      {10, 19, 0},   {3, 18, 0},    {3, 25, 0},    {1, 15, 0},
  };
  for (const Case& c : cases) {
    const std::optional<char> key = RecordScreenKeyAt(c.column, c.row);
    EXPECT_EQ(key.value_or(0), c.key) << "at " << c.column << "," << c.row;
  }
}

TEST_F(RecordScreen, WholeScreenOfOneRecordMatchesItsGoldenPicture) {
  PlayerRecord first = SamplePlayer(1);
  PlayerRecord r;
  // Split for the same reason as any hex escape before a hex digit: the e would be read as part of
  // \x82.
  r.RealName.Set(
      "Ren\x82"
      "e Falconer");
  r.GameName.Set("`#Lady `@Falconer");
  r.PlayerNumber = 3;
  r.VisitsToday = 1;
  r.FairyCounter = 0;
  r.KidsLost = 0;
  r.LayPoints = 20;
  r.SearchesLeft = 200;
  r.SkillUsePoints = 25;
  r.MaxHitPoints = 5200;
  r.Strength = 4100;
  r.Defense = -300;
  r.Charm = 880;
  r.ForestFights = 35;
  r.Gems = 140;
  r.Adoptions = -7;
  r.GoldCoins = 2000000000;
  r.WisdomPoints = 1500000;
  r.FairyRescue = 1;
  // The record stands between two others, so the picture also shows a position, 2 of 3, that is
  // neither the first nor the last.
  Show({first, r, first}, 1);

  std::ostringstream picture;
  for (int row = 1; row <= platform::kRows; ++row)
    picture << MarkedRow(machine.console, row) << "\n";
  // The cursor is not part of any row, so its place and visibility get a line of their own at the
  // end.
  picture << "cursor " << machine.console.column << "," << machine.console.row << " "
          << (machine.console.cursorVisible ? "visible" : "hidden") << "\n";

  const fs::path golden = fs::path(__FILE__).parent_path() / "golden" / "record_screen.txt";
  // Being set is enough, whatever the value. The test then goes on and reads back the file it has
  // just written.
  if (std::getenv("PLYEDIT_UPDATE_GOLDEN") != nullptr) {
    fs::create_directories(golden.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is opened for reading below.
    std::ofstream(golden, std::ios::binary) << picture.str();
  }
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << golden << " (PLYEDIT_UPDATE_GOLDEN=1 writes it)";
  std::stringstream expected;
  expected << in.rdbuf();
  std::istringstream want(expected.str()), got(picture.str());
  std::string wantLine, gotLine;
  for (int line = 1;; ++line) {
    // A getline on a stream that has already ended leaves its string alone. Without the clearing,
    // the shorter side would go on offering its last line.
    wantLine.clear();
    gotLine.clear();
    const bool moreWanted = static_cast<bool>(std::getline(want, wantLine));
    const bool moreGot = static_cast<bool>(std::getline(got, gotLine));
    // The loop runs until both sides have ended, so surplus lines on either side are compared with
    // an empty one and reported by number.
    if (!moreWanted && !moreGot) break;
    EXPECT_EQ(gotLine, wantLine) << "line " << line << " of the picture";
  }
}

}  // namespace
}  // namespace editor::testing
