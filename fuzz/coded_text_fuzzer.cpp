// The colour-code renderer on any text: the cursor never leaves the 80 x 25
// screen, and the screen, cursor and attribute it leaves are those of a model
// that writes exactly the characters StripCodes keeps, carrying out the
// commands between them as the tables of codes and commands describe them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "platform/console/console.h"
#include "platform/console/headless.h"
#include "platform/machine.h"
#include "reference_text_to_int.h"
#include "textout/coded_text.h"
#include "textout/strip_codes.h"

namespace {

using platform::Console;
using platform::Text;

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// A character that is no hex digit counts as 0, so "~FG" sets foreground 0.
int HexValue(char c) {
  c = Upper(c);
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

Text Cut255(const std::string& s) { return s.substr(0, std::min<std::size_t>(s.size(), 255)); }

// The backtick rewrite, pass by pass as described: the first "`" each time.
Text ModelBackticks(const Text& text) {
  // The place in this string picks the command: "!" is at index 10 and becomes "~C0B". The two
  // lists must keep the same order.
  static const std::string kCodes = "1234567890!@#$%";
  static const char* kCommands[] = {"~C01", "~C02", "~C03", "~C04", "~C05", "~C06", "~C07", "~C08",
                                    "~C09", "~C0A", "~C0B", "~C0C", "~C0D", "~C0E", "~C0F"};
  Text s = Cut255(text);
  for (;;) {
    // Each pass removes one backtick and the commands contain none, so the loop ends.
    const std::size_t p = s.find('`');
    if (p == Text::npos) return s;
    const char c = p + 1 < s.size() ? Upper(s[p + 1]) : '\0';
    const std::size_t code = p + 1 < s.size() ? kCodes.find(c) : std::string::npos;
    if (code != std::string::npos) {
      // Two characters become four, and the text is cut again in each pass, so a rewrite near the
      // front can push characters off the end before later backticks are seen.
      s = Cut255(s.substr(0, p) + kCommands[code] + s.substr(p + 2));
    } else if (p + 1 < s.size() && c == 'B') {
      // "`B" disappears whole; before an unknown character, or at the end, the backtick alone goes
      // and what follows stays as text.
      s.erase(p, 2);
    } else {
      s.erase(p, 1);
    }
  }
}

// The length counts the "~" and the letter, so "~C1E" is 4. For an unknown letter it is 1: the "~"
// is skipped and the letter is then written as ordinary text.
std::size_t ModelCommandLength(char letter) {
  switch (Upper(letter)) {
    case 'B':
    case 'F': return 3;
    case 'C':
    case 'X':
    case 'Y': return 4;
    case 'W':
    case 'Z': return 2;
    default: return 1;
  }
}

// Carries out text on the console the model's way; returns the characters it wrote.
Text ModelRender(Console& console, const Text& s) {
  Text written;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '~') {
      platform::ConsoleWriteChar(console, static_cast<std::uint8_t>(s[i]));
      written += s[i++];
      continue;
    }
    // A "~" at the very end, or a command cut short, ends the rendering; nothing of it is written.
    if (i + 1 == s.size()) break;
    const std::size_t length = ModelCommandLength(s[i + 1]);
    if (i + length > s.size()) break;
    const char a = length > 2 ? s[i + 2] : '\0';
    const char b = length > 3 ? s[i + 3] : '\0';
    std::uint8_t& attribute = console.attribute;
    switch (Upper(s[i + 1])) {
      case 'B':
        // The mask keeps blink and foreground, and the digit is taken modulo 8: "~B9" turns 07
        // into 17.
        attribute = static_cast<std::uint8_t>((attribute & 0x8F) | ((HexValue(a) % 8) << 4));
        break;
      // Unlike B, this keeps only the background, so blink is cleared.
      case 'F': attribute = static_cast<std::uint8_t>((attribute & 0x70) | HexValue(a)); break;
      case 'C': {
        const int vb = HexValue(a);
        // A first digit of 8 or more sets blink and leaves its low three bits as background:
        // "~C9E" gives 16 + 14 + 128, which is 9E.
        attribute = static_cast<std::uint8_t>((vb % 8) * 16 + HexValue(b) + (vb >= 8 ? 128 : 0));
        break;
      }
      case 'W': platform::ClearScreen(console); break;
      case 'X':
      case 'Y': {
        // Reduced to a byte before the range test. A value off the screen leaves the cursor where
        // it was.
        const int n = fuzzref::TextToInt(s.substr(i + 2, 2)) & 0xFF;
        const bool column = Upper(s[i + 1]) == 'X';
        if (column && n >= 1 && n <= platform::kColumns) console.column = n;
        if (!column && n >= 1 && n <= platform::kRows) console.row = n;
        break;
      }
      case 'Z':
        // Fills cells directly up to the end of the row, so the cursor does not move and nothing
        // is added to the written text.
        for (int c = console.column; c <= platform::kColumns; ++c) {
          platform::CellAt(console, c, console.row) = platform::Cell{' ', console.attribute};
        }
        break;
      default: break;
    }
    i += length;
  }
  return written;
}

bool OnScreen(const Console& console) {
  return console.column >= 1 && console.column <= platform::kColumns && console.row >= 1 &&
         console.row <= platform::kRows;
}

// Input: a byte of switches, the start column, row and attribute, the place
// for WriteCodedAt, then the text (which may run past 255 characters).
struct Input {
  bool translate = false;
  int routine = 0;  // WriteCoded, WriteCodedLine, WriteCodedCentred, WriteCodedAt
  int startColumn = 1, startRow = 1;
  std::uint8_t attribute = 0x07;
  // Used as they come, 0 to 255, so places off the screen are tried too; the start position is
  // brought into range by Parse.
  std::uint8_t atColumn = 1, atRow = 1;
  Text text;
};

Input Parse(const std::uint8_t* data, std::size_t size) {
  Input in;
  // Missing bytes read as 0, so even an empty input gives a valid Input.
  auto byte = [&](std::size_t i) -> std::uint8_t { return i < size ? data[i] : 0; };
  in.translate = (byte(0) & 1) != 0;
  in.routine = (byte(0) >> 1) & 3;
  in.startColumn = 1 + byte(1) % platform::kColumns;
  in.startRow = 1 + byte(2) % platform::kRows;
  in.attribute = byte(3);
  in.atColumn = byte(4);
  in.atRow = byte(5);
  if (size > 6) in.text.assign(reinterpret_cast<const char*>(data + 6), size - 6);
  return in;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input in = Parse(data, size);
  platform::HeadlessHost host;
  platform::Machine machine(host);
  // A screen that is not blank, so a clear or an overwrite shows.
  for (std::size_t i = 0; i < machine.console.cells.size(); ++i) {
    // Neighbouring cells differ in letter and attribute, so a shifted row shows up as well.
    machine.console.cells[i] =
        platform::Cell{static_cast<std::uint8_t>('a' + i % 26), static_cast<std::uint8_t>(i % 251)};
  }
  machine.console.column = in.startColumn;
  machine.console.row = in.startRow;
  machine.console.attribute = in.attribute;
  // Copied after the set-up, so that both consoles start from the same cells, cursor and
  // attribute.
  Console model = machine.console;

  textout::CodedOutput out{machine, in.translate};
  const Text visible = textout::StripCodes(out, in.text);
  // The tested routines get the raw text, while the model does the rewrite and the cut itself.
  const Text translated = in.translate ? ModelBackticks(in.text) : Cut255(in.text);
  FUZZ_CHECK(visible.size() <= 255, "StripCodes gave %zu characters", visible.size());

  Text written;
  switch (in.routine) {
    case 0:
      textout::WriteCoded(out, in.text);
      written = ModelRender(model, translated);
      break;
    case 1:
      textout::WriteCodedLine(out, in.text);
      written = ModelRender(model, translated);
      // The line end uses the platform's own routine on the model; what is modelled separately is
      // the handling of codes.
      platform::ConsoleWriteLine(model, "");
      break;
    case 2: {
      textout::WriteCodedCentred(out, in.text);
      // Only visible characters count for centring. 78 of them start at column 1; 80 give 0, and
      // 255 give -87, which wraps to 169. Both are off the screen, so the column stays.
      const auto column = static_cast<std::uint8_t>(40 - static_cast<int>(visible.size() / 2));
      if (column >= 1 && column <= platform::kColumns) model.column = column;
      written = ModelRender(model, translated);
      platform::ConsoleWriteLine(model, "");
      break;
    }
    default:
      textout::WriteCodedAt(out, in.atColumn, in.atRow, in.text);
      // A place off the screen leaves the cursor alone, but the text is still written from there.
      if (in.atColumn >= 1 && in.atColumn <= platform::kColumns && in.atRow >= 1 &&
          in.atRow <= platform::kRows) {
        model.column = in.atColumn;
        model.row = in.atRow;
      }
      written = ModelRender(model, translated);
      break;
  }

  FUZZ_CHECK(OnScreen(machine.console), "cursor at column %d, row %d", machine.console.column,
             machine.console.row);
  // Ties the two together: what StripCodes keeps must be, character for character, what the model
  // wrote.
  FUZZ_CHECK(written == visible, "StripCodes kept %zu characters, the renderer writes %zu",
             visible.size(), written.size());
  FUZZ_CHECK(machine.console.attribute == model.attribute, "attribute %02X, the model's %02X",
             machine.console.attribute, model.attribute);
  FUZZ_CHECK(machine.console.column == model.column && machine.console.row == model.row,
             "cursor %d,%d, the model's %d,%d", machine.console.column, machine.console.row,
             model.column, model.row);
  // Compares glyphs and attributes of the whole screen, so a stray write outside the text is found
  // too.
  FUZZ_CHECK(machine.console.cells == model.cells, "the screen differs from the model's");
  return 0;
}
