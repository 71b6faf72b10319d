// TextToInt never fails and always gives the value of the longest leading
// part that forms a number; the model converts the way the rule is written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "reference_text_to_int.h"
#include "textout/text_to_int.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::int32_t got = textout::TextToInt(text);
  const std::int32_t want = fuzzref::TextToInt(text);
  FUZZ_CHECK(got == want, "TextToInt of %zu bytes gave %d, the model %d", size, got, want);
  // The cursor commands read two characters as a position: the same rule on a short text.
  if (size >= 2) {
    const std::string_view two = text.substr(0, 2);
    FUZZ_CHECK(textout::TextToInt(two) == fuzzref::TextToInt(two), "two-character argument");
  }
  return 0;
}
