// Writing colour-coded texts to the console: as they stand, as a line,
// centred on the cursor's row, or at a place.
#pragma once

#include <cstdint>
#include <string_view>

#include "textout/coded_output.h"

namespace textout {

void WriteCoded(CodedOutput& out, std::string_view text);
void WriteCodedLine(CodedOutput& out, std::string_view text);
void WriteCodedCentred(CodedOutput& out, std::string_view text);
void WriteCodedAt(CodedOutput& out, std::uint8_t column, std::uint8_t row, std::string_view text);
void BlankLines(CodedOutput& out, std::uint8_t count);

}  // namespace textout
