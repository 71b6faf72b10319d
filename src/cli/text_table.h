// Rows of text in aligned columns under a header, for people reading a
// terminal: columns as wide as their widest cell on the screen (UTF-8 text
// counts by the columns it takes, not its bytes), numbers to the right.
#pragma once

#include <string>
#include <vector>

namespace cli {

enum class Align { Left, Right };

struct TableColumn {
  std::string header;
  Align align = Align::Left;
};

// The header line, then a line per row; two blanks between columns, no
// trailing blanks.
std::string AlignedTable(const std::vector<TableColumn>& columns,
                         const std::vector<std::vector<std::string>>& rows);

}  // namespace cli
