// A headless console for the colour-code tests: blank in light grey on black,
// the cursor at 1,1, backtick codes translated as the editor runs them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/console/console.h"
#include "platform/console/headless.h"
#include "platform/machine.h"
#include "textout/coded_text.h"

namespace textout::testing {

struct CodedScreen {
  CodedScreen() { platform::ClearScreen(machine.console); }
  platform::Console& console() { return machine.console; }

  platform::HeadlessHost host;
  platform::Machine machine{host};
  CodedOutput out{machine, true};
};

inline std::string Hex(std::uint8_t attribute) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "0x%02X", attribute);
  return buffer;
}

// Checks that text stands at column, row with every cell in attribute; on a
// mismatch names the first differing column.
inline ::testing::AssertionResult ShowsAt(const platform::Console& console, int column, int row,
                                          const std::string& text, std::uint8_t attribute) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    const platform::Cell cell = platform::CellAt(console, c, row);
    if (cell.ch != static_cast<std::uint8_t>(text[i]) || cell.attribute != attribute) {
      return ::testing::AssertionFailure()
             << "column " << c << ", row " << row << ": '" << static_cast<char>(cell.ch) << "' in "
             << Hex(cell.attribute) << ", expected '" << text[i] << "' in " << Hex(attribute)
             << " (row reads \"" << platform::RowText(console, row) << "\")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace textout::testing
