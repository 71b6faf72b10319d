// Placeholder until the colour-code output lands.
#include "textout/coded_text.h"

#include <stdexcept>

namespace textout {

[[noreturn]] static void NotYet() { throw std::logic_error("coded text not built yet"); }
int HexDigitValue(char) { NotYet(); }
void SetColourPair(platform::Console&, char, char) { NotYet(); }
Text BacktickToTilde(const Text&) { NotYet(); }
Text RenderCodes(CodedOutput&, const Text&) { NotYet(); }
Text StripCodes(const CodedOutput&, const Text&) { NotYet(); }
void WriteCoded(CodedOutput&, const Text&) { NotYet(); }
void WriteCodedLine(CodedOutput&, const Text&) { NotYet(); }
void WriteCodedCentred(CodedOutput&, const Text&) { NotYet(); }
void WriteCodedAt(CodedOutput&, std::uint8_t, std::uint8_t, const Text&) { NotYet(); }
void BlankLines(CodedOutput&, std::uint8_t) { NotYet(); }

}  // namespace textout
