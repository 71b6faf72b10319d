// The one table `make bench` prints: rows of cells, columns aligned, section
// headings between them.
#pragma once

#include <string>
#include <vector>

namespace bench {

class TextTable {
 public:
  explicit TextTable(std::vector<std::string> header) : header_(std::move(header)) {}
  void Section(const std::string& title) {
    rows_.push_back({title});
    sections_.push_back(rows_.size() - 1);
  }
  void Row(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }
  // A line of its own that does not widen the columns.
  void Note(const std::string& text) { Section("  " + text); }
  std::string Render() const;

 private:
  std::vector<std::string> header_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<std::size_t> sections_;
};

std::string Fixed(double value, int decimals);
std::string Ratio(double value);  // "1.23 x"
std::string Count(double value);  // "12,345"
double Median(std::vector<double> values);

}  // namespace bench
