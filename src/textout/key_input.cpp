// Placeholder until the key helper lands.
#include "textout/key_input.h"

#include <stdexcept>

namespace textout {

char GetKeyFromSet(platform::Machine&, std::string_view) {
  throw std::logic_error("GetKeyFromSet not built yet");
}

}  // namespace textout
