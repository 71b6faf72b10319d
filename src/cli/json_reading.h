// An export read back as JSON, a syntax error told by its line and column.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace cli {

// The document; a CommandError "plyedit: NAME: bad JSON at line L, column C:
// what was wrong" when the text is no JSON (invalid UTF-8 included), and "bad
// JSON at records[0].GoldCoins: ..." for JSON that no export can be: a key
// given twice in one object, nesting past a bound, a number beyond a double.
nlohmann::json ParseExport(std::string_view text, const std::string& name);

// Line and column (from 1) of the byte at offset in text.
struct TextPosition {
  std::size_t line = 1, column = 1;
};
TextPosition PositionOf(std::string_view text, std::size_t offset);

}  // namespace cli
