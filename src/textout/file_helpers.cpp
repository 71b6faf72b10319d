// Placeholder until the file helpers land.
#include "textout/file_helpers.h"

#include <stdexcept>

namespace textout {

[[noreturn]] static void NotYet() { throw std::logic_error("file helpers not built yet"); }
bool FileExists(platform::Dos&, const Text&) { NotYet(); }
std::uint8_t DeleteFile(platform::Dos&, const Text&) { NotYet(); }
void AppendLineToFile(platform::Dos&, const Text&, const Text&, bool) { NotYet(); }

}  // namespace textout
