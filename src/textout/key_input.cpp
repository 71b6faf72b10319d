#include "textout/key_input.h"

#include "textout/text_helpers.h"

namespace textout {

namespace {

bool InSet(std::string_view set, char k) { return set.find(k) != std::string_view::npos; }

}  // namespace

char GetKeyFromSet(platform::Machine& machine, std::string_view set, ClickedKey clickedKey) {
  for (;;) {
    const platform::DosKey key = platform::ReadKey(machine);
    if (key.kind == platform::KeyKind::Click) {
      const std::optional<char> clicked =
          clickedKey ? clickedKey(key.column, key.row) : std::nullopt;
      if (clicked && InSet(set, UpperChar(*clicked))) return UpperChar(*clicked);
      continue;
    }
    if (key.kind != platform::KeyKind::Typed) continue;
    // An extended key arrives as 0 and then its scan code; each is tested on
    // its own, and 0 is in no set.
    const char k = UpperChar(static_cast<char>(key.ch != 0 ? key.ch : key.scan));
    if (InSet(set, k)) return k;
  }
}

}  // namespace textout
