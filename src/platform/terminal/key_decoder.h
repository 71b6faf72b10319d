// What the terminal's keys are to a DOS program. Curses delivers characters
// and named function keys; a PC keyboard gives a character or 0 and a scan
// code. Pure: the terminal front end feeds it what curses read, tests feed it
// tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/keyboard.h"

namespace platform {

// One thing read from the terminal.
struct TerminalInput {
  enum class Kind { Char, Key, Nothing };
  Kind kind = Kind::Nothing;
  char32_t ch = 0;           // Char: the Unicode character typed
  std::string_view keyName;  // Key: its curses name ("KEY_NPAGE", "KEY_F(1)", "kUP3")
};

inline TerminalInput InputChar(char32_t ch) { return {TerminalInput::Kind::Char, ch, {}}; }
inline TerminalInput InputKey(std::string_view name) { return {TerminalInput::Kind::Key, 0, name}; }
// The terminal had nothing more at once.
inline TerminalInput InputNothing() { return {}; }

// The DOS key of a curses function key; nullopt for a key a PC program never sees.
std::optional<DosKey> DosKeyOfCursesKey(std::string_view name);

// The DOS key of a typed character. Characters the PC lacks are ignored, and so
// are the glyphs of the control bytes (a typed "♪" must not act as Enter).
std::optional<DosKey> DosKeyOfChar(char32_t ch);

// Alt+key reaches a terminal program as Esc followed at once by the key, so an
// Esc waits for the next input (Nothing makes a plain Esc); the wait for "at
// once" is the caller's (curses' ESCDELAY), never a clock here.
struct KeyDecoder {
  // Esc "[" and Esc "O" begin the sequence of a key curses does not know: it
  // is swallowed whole, never typed (its digits would act as field keys).
  enum class State { Ready, AfterEsc, InSequence, AfterSs3, MouseBytes };
  State state = State::Ready;
  std::string parameters;  // of the sequence being read (its bytes before the final one)
  // A mouse report, SGR ("\e[<b;x;yM") or the older three bytes after "\e[M",
  // is a click on the terminal's cell for a press of the first button, and
  // nothing for any other report (a release, a motion, the wheel).
  int mouseBytes = 0;  // of the three-byte mouse report, those read so far
  std::uint8_t mouse[3] = {};
  // A bracketed paste ("\e[200~" ... "\e[201~") makes pasted characters, each
  // with the paste's number; escape sequences and function keys in it are dropped.
  bool pasting = false;
  std::uint8_t paste = 0;  // the number of the paste under way, or of the last one
  // Nothing more has come at once: the caller then feeds InputNothing().
  bool Waiting() const { return state != State::Ready; }
};

// Appends the DOS keys that this input completes.
void DecodeInput(KeyDecoder& decoder, const TerminalInput& input, std::vector<DosKey>& keys);

}  // namespace platform
