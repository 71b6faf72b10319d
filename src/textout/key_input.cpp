#include "textout/key_input.h"

#include "textout/text_helpers.h"

namespace textout {

char GetKeyFromSet(platform::Machine& machine, std::string_view set) {
  for (;;) {
    // An extended key arrives as 0 and then its scan code; each is tested on its own.
    const char k = UpperChar(static_cast<char>(platform::ReadKeyChar(machine)));
    if (set.find(k) != std::string_view::npos) return k;
  }
}

}  // namespace textout
