/*
 * Translates between letters, key names and the codes of a PC keyboard. Names are looked up in a
 * fixed table first, then read as Alt, Ctrl or function-key patterns; the Alt codes come from one
 * letter-indexed table that is also searched backwards.
 */
#include "platform/console/keyboard.h"

#include <array>
#include <string>

#include "platform/text.h"

namespace platform {

namespace {

// The PC keyboard's letter rows give the Alt+letter scan codes.
constexpr std::array<std::uint8_t, 26> kAltScan = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A..M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N..Z
};

struct NamedKey {
  std::string_view name;
  DosKey key;
};

constexpr std::array<NamedKey, 17> kNamedKeys = {{
    {"Enter", Char(key::Enter)},
    {"Esc", Char(key::Esc)},
    {"Tab", Char(key::Tab)},
    {"Backspace", Char(key::Backspace)},
    {"ShiftTab", Extended(scan::ShiftTab)},
    {"Up", Extended(scan::Up)},
    {"Down", Extended(scan::Down)},
    {"Left", Extended(scan::Left)},
    {"Right", Extended(scan::Right)},
    {"Home", Extended(scan::Home)},
    {"End", Extended(scan::End)},
    {"PgUp", Extended(scan::PgUp)},
    {"PgDn", Extended(scan::PgDn)},
    {"Ins", Extended(scan::Ins)},
    {"Del", Extended(scan::Del)},
    {"AltUp", Extended(scan::AltUp)},
    {"AltDown", Extended(scan::AltDown)},
}};

}  // namespace

// Either case works: 'o' becomes 'O', index 14, scan code 24. Anything but a letter gives nullopt.
std::optional<std::uint8_t> AltLetterScan(char letter) {
  letter = UpperChar(letter);
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  return kAltScan[static_cast<std::size_t>(letter - 'A')];
}

std::optional<char> LetterOfAltScan(std::uint8_t scanCode) {
  for (std::size_t i = 0; i < kAltScan.size(); ++i) {
    if (kAltScan[i] == scanCode) return static_cast<char>('A' + i);
  }
  return std::nullopt;
}

// Table names must match exactly, case included, while the letter after "Alt+" or "Ctrl+" may be
// in either case.
std::optional<DosKey> KeyByName(std::string_view name) {
  for (const auto& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  if (name.size() == 5 && name.substr(0, 4) == "Alt+") {
    if (auto code = AltLetterScan(name[4])) return Extended(*code);
  }
  if (name.size() == 6 && name.substr(0, 5) == "Ctrl+") {
    char letter = name[5];
    letter = UpperChar(letter);
    // Ctrl with a letter is the letter's place in the alphabet, so "Ctrl+C" is character 3.
    if (letter >= 'A' && letter <= 'Z') return Char(static_cast<std::uint8_t>(letter - 'A' + 1));
  }
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    // Relies on F1 to F10 having consecutive scan codes: "F10" is F1 + 9. "F0" and "F11" fall out
    // of the range and give nullopt.
    if (n >= 1 && n <= 10) return Extended(static_cast<std::uint8_t>(scan::F1 + n - 1));
  }
  return std::nullopt;
}

}  // namespace platform
