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

void Resolve(KeyDecoder& decoder, const TerminalInput& input, std::vector<DosKey>& keys) {
  switch (input.kind) {
    case TerminalInput::Kind::Nothing: break;
    case TerminalInput::Kind::Char:
      if (input.ch == key::Esc) {
        decoder.state = KeyDecoder::State::AfterEsc;
      } else if (auto dos = DosKeyOfChar(input.ch)) {
        keys.push_back(*dos);
      }
      break;
    case TerminalInput::Kind::Key:
      if (auto dos = DosKeyOfCursesKey(input.keyName)) keys.push_back(*dos);
      break;
  }
}

void AfterEsc(KeyDecoder& decoder, const TerminalInput& input, std::vector<DosKey>& keys) {
  decoder.state = KeyDecoder::State::Ready;
  switch (input.kind) {
    case TerminalInput::Kind::Nothing: keys.push_back(Char(key::Esc)); return;
    case TerminalInput::Kind::Char:
      if (input.ch == key::Esc) {
        // Two Esc presses in a row, the second perhaps starting an Alt key.
        keys.push_back(Char(key::Esc));
        decoder.state = KeyDecoder::State::AfterEsc;
      } else if (input.ch == '[') {
        decoder.state = KeyDecoder::State::InSequence;
      } else if (input.ch == 'O') {
        decoder.state = KeyDecoder::State::AfterSs3;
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
  switch (decoder.state) {
    case State::Ready: Resolve(decoder, input, keys); return;
    case State::AfterEsc: AfterEsc(decoder, input, keys); return;
    case State::InSequence:
      if (input.kind == TerminalInput::Kind::Char && IsSequenceMiddle(input.ch)) return;
      decoder.state = State::Ready;
      if (input.kind == TerminalInput::Kind::Char && IsSequenceFinal(input.ch)) return;
      // The sequence broke off: what came is a key of its own.
      Resolve(decoder, input, keys);
      return;
    case State::AfterSs3:
      decoder.state = State::Ready;
      if (input.kind == TerminalInput::Kind::Char && IsSequenceFinal(input.ch)) return;
      // Esc "O" alone is Alt+Shift+O.
      keys.push_back(Extended(*AltLetterScan('O')));
      Resolve(decoder, input, keys);
      return;
  }
}

}  // namespace platform
