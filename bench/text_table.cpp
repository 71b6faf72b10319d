/*
 * Collects nothing itself: it lays out the rows a TextTable holds and formats the figures that go
 * into them. Render first measures the header and the ordinary rows, then writes the header, a
 * rule and the rows in the order they were added, with headings and notes recognised by their
 * index in sections_.
 */
#include "text_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

namespace {

// Display width: UTF-8 continuation bytes take no column.
std::size_t Width(const std::string& s) {
  std::size_t w = 0;
  for (char c : s) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++w;
  }
  return w;
}

}  // namespace

std::string TextTable::Render() const {
  std::vector<std::size_t> widths(header_.size(), 0);
  for (std::size_t c = 0; c < header_.size(); ++c) widths[c] = Width(header_[c]);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    // Headings and notes have one cell of free text, which must not stretch the first column.
    if (std::find(sections_.begin(), sections_.end(), r) != sections_.end()) continue;
    for (std::size_t c = 0; c < rows_[r].size() && c < widths.size(); ++c) {
      widths[c] = std::max(widths[c], Width(rows_[r][c]));
    }
  }
  auto line = [&](const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      const std::string cell = c < cells.size() ? cells[c] : "";
      const std::size_t pad = widths[c] - std::min(widths[c], Width(cell));
      // The first column reads left to right; figures line up on the right.
      if (c == 0)
        out += cell + std::string(pad, ' ');
      else
        out += "  " + std::string(pad, ' ') + cell;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out + "\n";
  };
  std::size_t total = 0;
  for (std::size_t w : widths) total += w + 2;
  // Widths 5 and 3 add up to 12 with two spaces after each; less the last gap, the rule is 10
  // long.
  std::string out = line(header_) + std::string(total - 2, '-') + "\n";
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (std::find(sections_.begin(), sections_.end(), r) != sections_.end()) {
      // Note puts two spaces before its text; a heading gets an empty line above it unless it
      // opens the table.
      const bool note = rows_[r][0].rfind("  ", 0) == 0;
      out += (r == 0 || note ? "" : "\n") + rows_[r][0] + "\n";
    } else {
      out += line(rows_[r]);
    }
  }
  return out;
}

std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

std::string Ratio(double value) {
  if (!std::isfinite(value)) return "-";
  return Fixed(value, 2) + " x";
}

std::string Count(double value) {
  std::string digits = Fixed(std::round(value), 0);
  std::string out;
  const std::size_t start = digits[0] == '-' ? 1 : 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: 12345 breaks before the 3.
    // Starting after the sign keeps -123 from becoming "-,123".
    if (i > start && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

double Median(std::vector<double> values) {
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // With an even count the middle two are averaged: 1, 2, 3, 10 gives 2.5.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace bench
