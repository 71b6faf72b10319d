#include "cli/text_table.h"

#include <algorithm>

#include "cli/name_text.h"

namespace cli {

namespace {

constexpr const char* kGap = "  ";

void AppendLine(std::string& out, const std::vector<TableColumn>& columns,
                const std::vector<std::size_t>& widths, const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const std::string& cell = c < cells.size() ? cells[c] : std::string();
    const std::string padding(widths[c] - DisplayWidth(cell), ' ');
    if (c > 0) line += kGap;
    line += columns[c].align == Align::Right ? padding + cell : cell + padding;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out += line;
  out += '\n';
}

}  // namespace

std::string AlignedTable(const std::vector<TableColumn>& columns,
                         const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const TableColumn& column : columns) widths.push_back(DisplayWidth(column.header));
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < columns.size() && c < row.size(); ++c) {
      widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    }
  }
  std::vector<std::string> header;
  for (const TableColumn& column : columns) header.push_back(column.header);
  std::string out;
  AppendLine(out, columns, widths, header);
  for (const auto& row : rows) AppendLine(out, columns, widths, row);
  return out;
}

}  // namespace cli
