#include "platform/terminal/key_decoder.h"

#include <array>

#include "platform/console/cp437.h"

namespace platform {

namespace {

struct CursesKey {
  std::string_view name;
  DosKey key;
};

// Keypad aliases (A1 ... C3) and the Find/Select keys stand for the keys in
// their place: terminals such as tmux send Home and End as Find and Select.
constexpr std::array<CursesKey, 37> kCursesKeys = {{
    {"KEY_HOME", Extended(scan::Home)},
    {"KEY_A1", Extended(scan::Home)},
    {"KEY_FIND", Extended(scan::Home)},
    {"KEY_UP", Extended(scan::Up)},
    {"KEY_PPAGE", Extended(scan::PgUp)},
    {"KEY_A3", Extended(scan::PgUp)},
    {"KEY_LEFT", Extended(scan::Left)},
    {"KEY_RIGHT", Extended(scan::Right)},
    {"KEY_END", Extended(scan::End)},
    {"KEY_C1", Extended(scan::End)},
    {"KEY_SELECT", Extended(scan::End)},
    {"KEY_DOWN", Extended(scan::Down)},
    {"KEY_NPAGE", Extended(scan::PgDn)},
    {"KEY_C3", Extended(scan::PgDn)},
    {"KEY_IC", Extended(scan::Ins)},
    {"KEY_DC", Extended(scan::Del)},
    {"KEY_F(1)", Extended(scan::F1)},
    {"KEY_F(2)", Extended(scan::F1 + 1)},
    {"KEY_F(3)", Extended(scan::F1 + 2)},
    {"KEY_F(4)", Extended(scan::F1 + 3)},
    {"KEY_F(5)", Extended(scan::F1 + 4)},
    {"KEY_F(6)", Extended(scan::F1 + 5)},
    {"KEY_F(7)", Extended(scan::F1 + 6)},
    {"KEY_F(8)", Extended(scan::F1 + 7)},
    {"KEY_F(9)", Extended(scan::F1 + 8)},
    {"KEY_F(10)", Extended(scan::F1 + 9)},
    {"KEY_BTAB", Extended(scan::ShiftTab)},
    {"kUP3", Extended(scan::AltUp)},
    {"kDN3", Extended(scan::AltDown)},
    {"KEY_ENTER", Char(key::Enter)},
    {"KEY_BACKSPACE", Char(key::Backspace)},
    // Ctrl with the editing keys: the 84-key PC keyboard's own scan codes.
    {"kLFT5", Extended(scan::CtrlLeft)},
    {"kRIT5", Extended(scan::CtrlRight)},
    {"kEND5", Extended(scan::CtrlEnd)},
    {"kNXT5", Extended(scan::CtrlPgDn)},
    {"kHOM5", Extended(scan::CtrlHome)},
    {"kPRV5", Extended(scan::CtrlPgUp)},
}};

// Terminals number Shift+F1 as F13, Ctrl+F1 as F25 and Alt+F1 as F49; the PC
// gives Shift+F1..F10 84-93, Ctrl+F1..F10 94-103, Alt+F1..F10 104-113.
struct FunctionKeyBlock {
  int firstCursesKey;
  std::uint8_t firstScan;
};
constexpr std::array<FunctionKeyBlock, 3> kModifiedFunctionKeys = {
    {{13, scan::ShiftF1}, {25, scan::CtrlF1}, {49, scan::AltF1}}};

// The n of a curses name "KEY_F(n)", or 0.
int FunctionKeyNumber(std::string_view name) {
  if (name.size() < 8 || name.substr(0, 6) != "KEY_F(" || name.back() != ')') return 0;
  int n = 0;
  for (char c : name.substr(6, name.size() - 7)) {
    if (c < '0' || c > '9' || n > 99) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Alt with the top row of the PC keyboard: Alt+1..Alt+9, Alt+0, Alt+-, Alt+= are 120-131.
std::optional<std::uint8_t> AltTopRowScan(char32_t ch) {
  constexpr std::string_view kTopRow = "1234567890-=";
  if (ch > 0x7F) return std::nullopt;
  auto at = kTopRow.find(static_cast<char>(ch));
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<std::uint8_t>(scan::AltTopRow + at);
}

bool IsLetter(char32_t ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

bool IsSequenceFinal(char32_t ch) { return ch >= 0x40 && ch <= 0x7E; }
bool IsSequenceMiddle(char32_t ch) { return ch >= 0x20 && ch <= 0x3F; }

// A parameter string holds at most this much: longer ones belong to nothing
// the program reads.
constexpr std::size_t kMostParameters = 32;

void AddKey(const KeyDecoder& decoder, DosKey key, std::vector<DosKey>& keys) {
  if (!decoder.pasting) {
    keys.push_back(key);
  } else if (key.ch != 0) {
    keys.push_back(PastedChar(key.ch, decoder.paste));
  }
}

// A click on the terminal's cell, when it has one the program can name.
void AddClick(int column, int row, std::vector<DosKey>& keys) {
  if (column < 1 || row < 1 || column > 255 || row > 255) return;
  keys.push_back(Click(static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)));
}

// The buttons of a mouse report: the low two bits the button (3 a release in
// the older report), 4, 8 and 16 the Shift, Alt and Ctrl keys held, 32 a
// motion, 64 and up the wheel and the further buttons.
bool IsFirstButtonPress(int buttons) { return (buttons & ~(4 | 8 | 16)) == 0; }

// "\e[<b;x;y" then "M" for a press or "m" for a release.
void SgrMouseReport(const KeyDecoder& decoder, char32_t final, std::vector<DosKey>& keys) {
  int values[3] = {0, 0, 0};
  std::size_t n = 0;
  for (std::size_t i = 1; i < decoder.parameters.size(); ++i) {
    const char c = decoder.parameters[i];
    if (c == ';') {
      if (++n == 3) return;
    } else if (c >= '0' && c <= '9') {
      if (values[n] < 100000) values[n] = values[n] * 10 + (c - '0');
    } else {
      return;
    }
  }
  if (n != 2 || final != 'M' || decoder.pasting || !IsFirstButtonPress(values[0])) return;
  AddClick(values[1], values[2], keys);
}

// The final byte of an "\e[" sequence: a paste's start or end, a mouse
// report, or a key curses does not know, swallowed.
void EndSequence(KeyDecoder& decoder, char32_t final, std::vector<DosKey>& keys) {
  decoder.state = KeyDecoder::State::Ready;
  const std::string& p = decoder.parameters;
  if (final == '~' && p == "200") {
    decoder.pasting = true;
    if (++decoder.paste == 0) decoder.paste = 1;
  } else if (final == '~' && p == "201") {
    decoder.pasting = false;
  } else if ((final == 'M' || final == 'm') && !p.empty() && p[0] == '<') {
    SgrMouseReport(decoder, final, keys);
  } else if (final == 'M' && p.empty()) {
    decoder.state = KeyDecoder::State::MouseBytes;
    decoder.mouseBytes = 0;
  }
}

// The older mouse report: button, column and row, each 32 more than its value.
void MouseByte(KeyDecoder& decoder, char32_t ch, std::vector<DosKey>& keys) {
  decoder.mouse[decoder.mouseBytes++] = static_cast<std::uint8_t>(ch < 0x100 ? ch : 0);
  if (decoder.mouseBytes < 3) return;
  decoder.state = KeyDecoder::State::Ready;
  const int buttons = decoder.mouse[0] - 32;
  if (decoder.pasting || buttons < 0 || !IsFirstButtonPress(buttons)) return;
  AddClick(decoder.mouse[1] - 32, decoder.mouse[2] - 32, keys);
}

void Resolve(KeyDecoder& decoder, const TerminalInput& input, std::vector<DosKey>& keys) {
  switch (input.kind) {
    case TerminalInput::Kind::Nothing: break;
    case TerminalInput::Kind::Char:
      if (input.ch == key::Esc) {
        decoder.state = KeyDecoder::State::AfterEsc;
      } else if (auto dos = DosKeyOfChar(input.ch)) {
        AddKey(decoder, *dos, keys);
      }
      break;
    case TerminalInput::Kind::Key:
      // A function key inside a paste is a control sequence of the pasted text.
      if (decoder.pasting) break;
      if (auto dos = DosKeyOfCursesKey(input.keyName)) keys.push_back(*dos);
      break;
  }
}

void AfterEsc(KeyDecoder& decoder, const TerminalInput& input, std::vector<DosKey>& keys) {
  decoder.state = KeyDecoder::State::Ready;
  const bool isChar = input.kind == TerminalInput::Kind::Char;
  if (isChar && input.ch == '[') {
    decoder.state = KeyDecoder::State::InSequence;
    decoder.parameters.clear();
    return;
  }
  if (isChar && input.ch == 'O') {
    decoder.state = KeyDecoder::State::AfterSs3;
    return;
  }
  // Inside a paste an Esc and what follows it are dropped.
  if (decoder.pasting) return;
  switch (input.kind) {
    case TerminalInput::Kind::Nothing: keys.push_back(Char(key::Esc)); return;
    case TerminalInput::Kind::Char:
      if (input.ch == key::Esc) {
        // Two Esc presses in a row, the second perhaps starting an Alt key.
        keys.push_back(Char(key::Esc));
        decoder.state = KeyDecoder::State::AfterEsc;
      } else if (IsLetter(input.ch)) {
        keys.push_back(Extended(*AltLetterScan(static_cast<char>(input.ch))));
      } else if (auto code = AltTopRowScan(input.ch)) {
        keys.push_back(Extended(*code));
      }
      // Alt with anything else has no scan code on the PC keyboard; dropping
      // it keeps the Esc from cancelling a dialog by surprise.
      return;
    case TerminalInput::Kind::Key:
      if (input.keyName == "KEY_UP") {
        keys.push_back(Extended(scan::AltUp));
      } else if (input.keyName == "KEY_DOWN") {
        keys.push_back(Extended(scan::AltDown));
      } else if (int n = FunctionKeyNumber(input.keyName); n >= 1 && n <= 10) {
        keys.push_back(Extended(static_cast<std::uint8_t>(scan::AltF1 + n - 1)));
      }
      return;
  }
}

}  // namespace

std::optional<DosKey> DosKeyOfCursesKey(std::string_view name) {
  for (const auto& entry : kCursesKeys) {
    if (entry.name == name) return entry.key;
  }
  const int n = FunctionKeyNumber(name);
  for (const auto& block : kModifiedFunctionKeys) {
    if (n >= block.firstCursesKey && n < block.firstCursesKey + 10) {
      return Extended(static_cast<std::uint8_t>(block.firstScan + (n - block.firstCursesKey)));
    }
  }
  return std::nullopt;
}

std::optional<DosKey> DosKeyOfChar(char32_t ch) {
  // A character 0 would read as the first half of an extended key.
  if (ch == 0) return std::nullopt;
  if (ch == 0x7F) return Char(key::Backspace);
  if (ch < 0x7F) return Char(static_cast<std::uint8_t>(ch));
  auto byte = UnicodeToCp437(ch);
  if (!byte || *byte < 0x80) return std::nullopt;
  return Char(*byte);
}

void DecodeInput(KeyDecoder& decoder, const TerminalInput& input, std::vector<DosKey>& keys) {
  using State = KeyDecoder::State;
  const bool isChar = input.kind == TerminalInput::Kind::Char;
  switch (decoder.state) {
    case State::Ready: Resolve(decoder, input, keys); return;
    case State::AfterEsc: AfterEsc(decoder, input, keys); return;
    case State::InSequence:
      if (isChar && IsSequenceMiddle(input.ch)) {
        if (decoder.parameters.size() < kMostParameters) {
          decoder.parameters += static_cast<char>(input.ch);
        }
        return;
      }
      if (isChar && IsSequenceFinal(input.ch)) {
        EndSequence(decoder, input.ch, keys);
        return;
      }
      // The sequence broke off: what came is a key of its own.
      decoder.state = State::Ready;
      Resolve(decoder, input, keys);
      return;
    case State::AfterSs3:
      decoder.state = State::Ready;
      if (isChar && IsSequenceFinal(input.ch)) return;
      // Esc "O" alone is Alt+Shift+O.
      if (!decoder.pasting) keys.push_back(Extended(*AltLetterScan('O')));
      Resolve(decoder, input, keys);
      return;
    case State::MouseBytes:
      if (isChar) {
        MouseByte(decoder, input.ch, keys);
        return;
      }
      // The report's bytes are no keys, however late they come.
      if (input.kind == TerminalInput::Kind::Nothing) return;
      // A report broken by a key is dropped; the key is a key of its own.
      decoder.state = State::Ready;
      Resolve(decoder, input, keys);
      return;
  }
}

}  // namespace platform
