// The colours of the window toolkit: blue windows for questions, red ones for
// refusals, chosen to read well on the black record screen.
#pragma once

#include <cstdint>

namespace platform {

struct BoxStyle {
  std::uint8_t frame;
  std::uint8_t title;
  std::uint8_t body;
  std::uint8_t field;
  std::uint8_t
      selection;        // a field's selected text: on a monochrome terminal bold as well as reverse
  std::uint8_t marker;  // scroll arrows, spin arrows, the focus marks beside a button
  std::uint8_t button;
  std::uint8_t buttonHot;
  std::uint8_t focusButton;
  std::uint8_t focusHot;
};

inline constexpr BoxStyle kWindowStyle{0x1B, 0x1E, 0x1F, 0x30, 0x2F, 0x1E, 0x70, 0x74, 0x2F, 0x2E};
inline constexpr BoxStyle kErrorStyle{0x4F, 0x4E, 0x4F, 0x30, 0x2F, 0x4E, 0x70, 0x74, 0x2F, 0x2E};

}  // namespace platform
