/*
 * Runs terminal inputs through the key decoder and compares the DOS keys that come out. Two tests
 * check the plain lookups, from a curses key name and from a character. The others push inputs one
 * at a time into a KeyDecoder, which appends finished keys to a vector and keeps an unfinished
 * sequence or an open paste between calls, so the order of inputs decides the result.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Spells keys as text so that a failed comparison can be read: PastedChar('Q', 1) begins
// "pasted1[81:" where a typed Q begins "[81:". The paste number shows only for pasted characters
// and the cell only for clicks, so a difference in those fields on another kind goes unseen.
std::string Show(const std::vector<DosKey>& keys) {
  std::string text;
  for (DosKey key : keys) {
    switch (key.kind) {
      case KeyKind::Typed: break;
      case KeyKind::Pasted: text += "pasted" + std::to_string(key.paste); break;
      case KeyKind::Click:
        text += "click" + std::to_string(key.column) + "," + std::to_string(key.row);
        break;
    }
    text += "[" + std::to_string(key.ch) + ":" + std::to_string(key.scan) + "]";
  }
  return text;
}

// The characters of a text, one input each, as curses reads a sequence it
// does not know.
std::vector<TerminalInput> Chars(std::u32string_view text) {
  // No InputNothing is added at the end, so a text that stops inside a sequence leaves the decoder
  // waiting.
  std::vector<TerminalInput> inputs;
  for (char32_t c : text) inputs.push_back(InputChar(c));
  return inputs;
}

// Appends to its own copy of the first list, so calls can be nested to put a pause or a named key
// between runs of characters.
std::vector<TerminalInput> Then(std::vector<TerminalInput> a, const std::vector<TerminalInput>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(TerminalKeys, CursesKeysGiveThePcScanCodes) {
  struct Case {
    const char* name;
    DosKey key;
  };
  // The function keys run in blocks of ten: KEY_F(1) to KEY_F(10) give 59 to 68, and the blocks
  // from KEY_F(13), KEY_F(25) and KEY_F(49) start at 84, 94 and 104. KEY_F(17) is thus 84 + 4 =
  // 88.
  const Case cases[] = {
      {"KEY_HOME", Extended(71)},
      {"KEY_UP", Extended(72)},
      {"KEY_PPAGE", Extended(73)},
      {"KEY_LEFT", Extended(75)},
      {"KEY_RIGHT", Extended(77)},
      {"KEY_END", Extended(79)},
      {"KEY_DOWN", Extended(80)},
      {"KEY_NPAGE", Extended(81)},
      {"KEY_IC", Extended(82)},
      {"KEY_DC", Extended(83)},
      {"KEY_F(1)", Extended(59)},
      {"KEY_F(2)", Extended(60)},
      {"KEY_F(9)", Extended(67)},
      {"KEY_F(10)", Extended(68)},
      {"KEY_BTAB", Extended(15)},
      {"kUP3", Extended(152)},
      {"kDN3", Extended(160)},
      {"KEY_ENTER", Char(13)},
      {"KEY_BACKSPACE", Char(8)},
      {"KEY_A1", Extended(71)},
      {"KEY_A3", Extended(73)},
      {"KEY_C1", Extended(79)},
      {"KEY_C3", Extended(81)},
      {"KEY_FIND", Extended(71)},
      {"KEY_SELECT", Extended(79)},
      // Shift, Ctrl and Alt with F1..F10, Ctrl with the editing keys.
      {"KEY_F(13)", Extended(84)},
      {"KEY_F(22)", Extended(93)},
      {"KEY_F(17)", Extended(88)},
      {"KEY_F(25)", Extended(94)},
      {"KEY_F(34)", Extended(103)},
      {"KEY_F(49)", Extended(104)},
      {"KEY_F(58)", Extended(113)},
      {"kLFT5", Extended(115)},
      {"kRIT5", Extended(116)},
      {"kEND5", Extended(117)},
      {"kNXT5", Extended(118)},
      {"kHOM5", Extended(119)},
      {"kPRV5", Extended(132)},
  };
  for (const auto& c : cases) EXPECT_EQ(DosKeyOfCursesKey(c.name), c.key) << c.name;
  // Numbers in the gaps between those blocks, names without a DOS key and names with a malformed
  // number must give no key rather than a near one.
  for (const char* name :
       {"KEY_F(11)", "KEY_F(12)", "KEY_F(23)", "KEY_F(24)", "KEY_F(35)", "KEY_F(48)", "KEY_F(59)",
        "KEY_F()", "KEY_F(1x)", "KEY_MOUSE", "KEY_B2", "kLFT3", "", "KEY_F(1"}) {
    EXPECT_FALSE(DosKeyOfCursesKey(name)) << name;
  }
}

TEST(TerminalKeys, TypedCharacters) {
  struct Case {
    char32_t ch;
    std::optional<DosKey> key;
  };
  // Control codes other than 0 pass unchanged, while 127 becomes 8, since terminals may send
  // either for Backspace. Beyond ASCII the key is the character's CP437 byte, such as 0x82 for
  // U+00E9; a character that the code page lacks, such as U+20AC, gives none.
  const Case cases[] = {
      {U'a', Char('a')},
      {U'Z', Char('Z')},
      {U' ', Char(' ')},
      {U'~', Char('~')},
      {13, Char(13)},
      {9, Char(9)},
      {8, Char(8)},
      {127, Char(8)},
      {1, Char(1)},
      {26, Char(26)},
      {10, Char(10)},
      {0, std::nullopt},
      {U'\u00E9', Char(0x82)},
      {U'\u2554', Char(0xC9)},
      {U'\u00BD', Char(0xAB)},
      {U'\u00A0', Char(0xFF)},
      {U'\u20AC', std::nullopt},
      {U'\u00E3', std::nullopt},
      // The glyphs of control bytes would act as control keys: ignored.
      {U'\u266A', std::nullopt},
      {U'\u263A', std::nullopt},
      {U'\u2190', std::nullopt},
      {U'\u2302', std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DosKeyOfChar(c.ch), c.key) << "U+" << std::hex << std::uint32_t(c.ch);
  }
}

// Inputs as curses delivers them, and the DOS keys they make.
struct Sequence {
  const char* what;
  std::vector<TerminalInput> inputs;
  std::vector<DosKey> keys;
};

TEST(TerminalKeys, EscAndAltKeys) {
  // An Esc is undecided until the next input: InputNothing makes it the Esc key, a letter makes it
  // Alt with that letter. After Esc O one more input is needed: 'x' completes an unknown sequence
  // and is swallowed, while '!' does not, so Alt+O (24) and '!' both come out. After Esc [ all is
  // passed over up to the final byte, so Esc [ 1 ; 5 D a types only the 'a'.
  const Sequence cases[] = {
      {"Esc alone", {InputChar(27), InputNothing()}, {Char(27)}},
      {"Alt+O", {InputChar(27), InputChar('o'), InputNothing()}, {Extended(24)}},
      {"Alt+Shift+O", {InputChar(27), InputChar('O'), InputNothing()}, {Extended(24)}},
      {"Alt+Shift+O then a key",
       {InputChar(27), InputChar('O'), InputChar('!')},
       {Extended(24), Char('!')}},
      {"unknown CSI key swallowed whole",
       {InputChar(27), InputChar('['), InputChar('1'), InputChar(';'), InputChar('5'),
        InputChar('D'), InputChar('a')},
       {Char('a')}},
      {"unknown SS3 key swallowed",
       {InputChar(27), InputChar('O'), InputChar('x'), InputChar('5')},
       {Char('5')}},
      {"a sequence cut short, then a key",
       {InputChar(27), InputChar('['), InputChar('2'), InputNothing(), InputChar('7')},
       {Char('7')}},
      {"a sequence broken by a known key",
       {InputChar(27), InputChar('['), InputChar('3'), InputKey("KEY_NPAGE")},
       {Extended(81)}},
      {"Alt+C Alt+Y Alt+N Alt+H",
       {InputChar(27), InputChar('c'), InputChar(27), InputChar('y'), InputChar(27), InputChar('n'),
        InputChar(27), InputChar('h')},
       {Extended(46), Extended(21), Extended(49), Extended(35)}},
      {"Alt+Up as Esc Up", {InputChar(27), InputKey("KEY_UP")}, {Extended(152)}},
      {"Alt+Down as Esc Down", {InputChar(27), InputKey("KEY_DOWN")}, {Extended(160)}},
      {"Alt+Up as kUP3", {InputKey("kUP3")}, {Extended(152)}},
      {"Esc Esc", {InputChar(27), InputChar(27), InputNothing()}, {Char(27), Char(27)}},
      {"Alt+1, Alt+0, Alt+= on the top row",
       {InputChar(27), InputChar('1'), InputChar(27), InputChar('0'), InputChar(27),
        InputChar('=')},
       {Extended(120), Extended(129), Extended(131)}},
      {"Alt+F10 as Esc F10", {InputChar(27), InputKey("KEY_F(10)")}, {Extended(113)}},
      {"Alt+comma is dropped", {InputChar(27), InputChar(','), InputChar('a')}, {Char('a')}},
      {"Alt+PgDn is dropped", {InputChar(27), InputKey("KEY_NPAGE"), InputChar('a')}, {Char('a')}},
      {"Nothing without Esc", {InputNothing(), InputChar('a'), InputNothing()}, {Char('a')}},
      {"keys around an Esc",
       {InputChar('a'), InputChar(27), InputNothing(), InputKey("KEY_NPAGE")},
       {Char('a'), Char(27), Extended(81)}},
      {"unknown key ignored", {InputKey("KEY_MOUSE"), InputChar('b')}, {Char('b')}},
  };
  for (const auto& c : cases) {
    // A fresh decoder for each case keeps one case's unfinished sequence from spoiling the next.
    KeyDecoder decoder;
    std::vector<DosKey> keys;
    for (const auto& input : c.inputs) DecodeInput(decoder, input, keys);
    EXPECT_EQ(Show(keys), Show(c.keys)) << c.what;
  }
}

// A bracketed paste makes pasted characters, the paste's own number on each;
// nothing inside it is a key, and typing after it is typing again.
TEST(TerminalKeys, APasteIsPastedCharacters) {
  // 200~ opens the paste and 201~ closes it. Between them a pause or a named key is dropped
  // without ending the paste, which is why the 'c' after both still carries number 1. The number
  // goes up with each paste of one decoder, so 'b' in a second paste carries 2.
  const Sequence cases[] = {
      {"a paste with a line end",
       Chars(U"\x1b[200~Q\rg\x1b[201~x"),
       {PastedChar('Q', 1), PastedChar(13, 1), PastedChar('g', 1), Char('x')}},
      {"Unicode in a paste as its CP437 byte, one it lacks dropped",
       Chars(U"\x1b[200~\u00e9\u20ac\x1b[201~"),
       {PastedChar(0x82, 1)}},
      {"escape sequences and keys inside a paste dropped",
       Then(Then(Chars(U"\x1b[200~a\x1bOP\x1b[1;5Db\x1bq\x1b"),
                 {InputNothing(), InputKey("KEY_NPAGE")}),
            Chars(U"c\x1b[201~")),
       {PastedChar('a', 1), PastedChar('b', 1), PastedChar('c', 1)}},
      {"two pastes, two numbers",
       Chars(U"\x1b[200~a\x1b[201~\x1b[200~b\x1b[201~"),
       {PastedChar('a', 1), PastedChar('b', 2)}},
      {"a click inside a paste is no click", Chars(U"\x1b[200~\x1b[<0;5;6M\x1b[201~"), {}},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    std::vector<DosKey> keys;
    for (const auto& input : c.inputs) DecodeInput(decoder, input, keys);
    EXPECT_EQ(Show(keys), Show(c.keys)) << c.what;
    // Were the paste still open, later typing would come out as pasted.
    EXPECT_FALSE(decoder.pasting) << c.what;
  }
}

// A press of the first button is a click on the terminal's cell, in either
// report; the other buttons, releases, motion and the wheel make nothing, and
// no byte of a report is ever typed.
TEST(TerminalKeys, MouseReports) {
  // The SGR form gives button, column and row in decimal, closed by M for a press or m for a
  // release. The button number has 16 added for Ctrl, 32 for motion and 64 for the wheel, so 16 is
  // still a first-button click. The older form has three bytes, each 32 above its value: in " !&"
  // the space is button 0, '!' (33) column 1 and '&' (38) row 6. A pause among those bytes does
  // not cut the report short.
  const Sequence cases[] = {
      {"SGR press", Chars(U"\x1b[<0;12;5M"), {Click(12, 5)}},
      {"SGR press with Ctrl held", Chars(U"\x1b[<16;80;25M"), {Click(80, 25)}},
      {"SGR release", Chars(U"\x1b[<0;12;5m"), {}},
      {"SGR second and third buttons", Chars(U"\x1b[<1;12;5M\x1b[<2;12;5M"), {}},
      {"SGR wheel up and down", Chars(U"\x1b[<64;12;5M\x1b[<65;12;5M"), {}},
      {"SGR motion with the button held", Chars(U"\x1b[<32;12;5M"), {}},
      {"SGR beyond what a cell number holds", Chars(U"\x1b[<0;300;5M"), {}},
      {"SGR malformed", Chars(U"\x1b[<0;12M\x1b[<0;1;2;3M\x1b[<0;1;Mz"), {Char('z')}},
      {"older report: press, release", Chars(U"\x1b[M !&\x1b[M# &k"), {Click(1, 6), Char('k')}},
      {"older report: wheel", Chars(U"\x1b[M`!&"), {}},
      {"older report split by a pause",
       Then(Chars(U"\x1b[M "), Then({InputNothing()}, Chars(U"+%"))),
       {Click(11, 5)}},
      {"a click between keys",
       Then(Chars(U"a\x1b[<0;3;4Mb"), {}),
       {Char('a'), Click(3, 4), Char('b')}},
  };
  for (const auto& c : cases) {
    KeyDecoder decoder;
    std::vector<DosKey> keys;
    for (const auto& input : c.inputs) DecodeInput(decoder, input, keys);
    EXPECT_EQ(Show(keys), Show(c.keys)) << c.what;
    // A report left half read would swallow keys typed after it.
    EXPECT_FALSE(decoder.Waiting()) << c.what;
  }
}

TEST(TerminalKeys, EscWaitsForWhatFollows) {
  KeyDecoder decoder;
  std::vector<DosKey> keys;
  DecodeInput(decoder, InputChar(27), keys);
  EXPECT_TRUE(keys.empty());
  // The decoder cannot yet tell a lone Esc from the start of a sequence, so it gives no key and
  // says that it is waiting.
  EXPECT_TRUE(decoder.Waiting());
  DecodeInput(decoder, InputNothing(), keys);
  EXPECT_EQ(Show(keys), Show({Char(27)}));
  EXPECT_FALSE(decoder.Waiting());
}

}  // namespace
}  // namespace platform
