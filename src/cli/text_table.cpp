/*
 * Lays out a table in two passes: the first finds each column's widest cell, header included, and
 * the second pads every line to those widths.
 */
#include "cli/text_table.h"

#include <algorithm>

#include "cli/name_text.h"

namespace cli {

namespace {

constexpr const char* kGap = "  ";

void AppendLine(std::string& out, const std::vector<TableColumn>& columns,
                const std::vector<std::size_t>& widths, const std::vector<std::string>& cells) {
  const std::size_t start = out.size();
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const std::string empty;
    const std::string& cell = c < cells.size() ? cells[c] : empty;
    // Unsigned subtraction: widths[c] must be at least the cell's width, or the padding wraps to a
    // huge count. AlignedTable ensures this by measuring every cell it passes here.
    const std::size_t padding = widths[c] - DisplayWidth(cell);
    if (c > 0) out += kGap;
    if (columns[c].align == Align::Right) out.append(padding, ' ');
    out += cell;
    if (columns[c].align == Align::Left) out.append(padding, ' ');
  }
  while (out.size() > start && out.back() == ' ') out.pop_back();
  out += '\n';
}

}  // namespace

std::string AlignedTable(const std::vector<TableColumn>& columns,
                         const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const TableColumn& column : columns) widths.push_back(DisplayWidth(column.header));
  for (const auto& row : rows) {
    // A short row leaves its last columns blank, and cells beyond the last column are ignored.
    for (std::size_t c = 0; c < columns.size() && c < row.size(); ++c) {
      widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    }
  }
  std::vector<std::string> header;
  for (const TableColumn& column : columns) header.push_back(column.header);
  // An estimate for reserve only, two blanks per column: widths 4, 5 and 6 give 21. Multi-byte
  // text may need more, and the string then grows.
  std::size_t lineWidth = widths.size() * 2;
  for (std::size_t w : widths) lineWidth += w;
  std::string out;
  out.reserve((rows.size() + 1) * lineWidth);
  AppendLine(out, columns, widths, header);
  for (const auto& row : rows) AppendLine(out, columns, widths, row);
  return out;
}

}  // namespace cli
