// Comma-separated values with RFC 4180 quoting: a field holding a comma, a
// double quote, CR or LF is put in double quotes, its double quotes doubled.
// Lines end with LF, as every other line this program writes to a pipe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

std::string CsvField(std::string_view field);
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace cli
