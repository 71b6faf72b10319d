// What a PC keyboard gives a DOS program: a character, or 0 followed by the
// BIOS scan code of a key that has no character of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Where a key came from. A PC keyboard only types; today's terminals also
// paste text and click, and the program must tell those apart: a pasted line
// end is no Enter, and a click names a cell, not a key.
enum class KeyKind : std::uint8_t {
  Typed,
  Pasted,  // one character of a paste, in `ch`
  Click,   // a click of the mouse's first button on a console cell; ch and scan 0
};

struct DosKey {
  std::uint8_t ch = 0;    // 0 for an extended key
  std::uint8_t scan = 0;  // the scan code of an extended key
  KeyKind kind = KeyKind::Typed;
  std::uint8_t paste = 0;   // Pasted: the same number for every character of one paste
  std::uint8_t column = 0;  // Click: the console cell, 1-based
  std::uint8_t row = 0;
  bool operator==(const DosKey&) const = default;
};

namespace scan {
inline constexpr std::uint8_t ShiftTab = 15;
inline constexpr std::uint8_t F1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t Home = 71;
inline constexpr std::uint8_t Up = 72;
inline constexpr std::uint8_t PgUp = 73;
inline constexpr std::uint8_t Left = 75;
inline constexpr std::uint8_t Right = 77;
inline constexpr std::uint8_t End = 79;
inline constexpr std::uint8_t Down = 80;
inline constexpr std::uint8_t PgDn = 81;
inline constexpr std::uint8_t Ins = 82;
inline constexpr std::uint8_t Del = 83;
// Shift, Ctrl and Alt with F1..F10: each a block of ten, F1 first.
inline constexpr std::uint8_t ShiftF1 = 84;
inline constexpr std::uint8_t CtrlF1 = 94;
inline constexpr std::uint8_t AltF1 = 104;
inline constexpr std::uint8_t AltF3 = AltF1 + 2;
// Ctrl with the editing keys, as the 84-key PC keyboard gives them.
inline constexpr std::uint8_t CtrlLeft = 115;
inline constexpr std::uint8_t CtrlRight = 116;
inline constexpr std::uint8_t CtrlEnd = 117;
inline constexpr std::uint8_t CtrlPgDn = 118;
inline constexpr std::uint8_t CtrlHome = 119;
// Alt with the top row: Alt+1..Alt+9, Alt+0, Alt+-, Alt+= are 120..131.
inline constexpr std::uint8_t AltTopRow = 120;
inline constexpr std::uint8_t CtrlPgUp = 132;
inline constexpr std::uint8_t AltUp = 152;
inline constexpr std::uint8_t AltDown = 160;
}  // namespace scan

namespace key {
inline constexpr std::uint8_t Backspace = 8;
inline constexpr std::uint8_t Tab = 9;
inline constexpr std::uint8_t Enter = 13;
inline constexpr std::uint8_t Esc = 27;
}  // namespace key

inline constexpr DosKey Extended(std::uint8_t scanCode) { return DosKey{0, scanCode}; }
inline constexpr DosKey Char(std::uint8_t ch) { return DosKey{ch, 0}; }
inline constexpr DosKey PastedChar(std::uint8_t ch, std::uint8_t paste) {
  return DosKey{ch, 0, KeyKind::Pasted, paste};
}
inline constexpr DosKey Click(std::uint8_t column, std::uint8_t row) {
  return DosKey{0, 0, KeyKind::Click, 0, column, row};
}

// The scan code of Alt plus a letter (either case); nullopt for a non-letter.
std::optional<std::uint8_t> AltLetterScan(char letter);
// The letter whose Alt form has this scan code, in upper case; nullopt if none.
std::optional<char> LetterOfAltScan(std::uint8_t scanCode);
// A key by its name: "Enter", "Esc", "Tab", "ShiftTab", "Backspace", "Up",
// "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del",
// "F1".."F10", "AltUp", "AltDown", "Alt+X" for a letter X, "Ctrl+X".
std::optional<DosKey> KeyByName(std::string_view name);

}  // namespace platform
