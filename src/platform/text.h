// The program's texts: 8-bit characters, at most 255 of them. Every store into
// a text with a declared maximum goes through Cut, so no routine forgets it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

using Text = std::string;

inline constexpr std::size_t kTextMax = 255;

// The program's upper-casing, as DOS and the editor both do it: "a"-"z" only;
// every other byte, those above 127 included, is left alone.
constexpr char UpperChar(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Equal under UpperChar: how DOS compares names, and the program its words.
constexpr bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  }
  return true;
}

// The first `max` characters of s: how a text of at most `max` characters is stored.
inline Text Cut(std::string_view s, std::size_t max = kTextMax) {
  return Text(s.substr(0, std::min(s.size(), max)));
}

}  // namespace platform
