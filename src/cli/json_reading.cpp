#include "cli/json_reading.h"

#include <algorithm>
#include <set>
#include <vector>

#include "cli/command_error.h"
#include "platform/utf8_text.h"

namespace cli {

namespace {

using nlohmann::json;

// An export nests three deep (the document, its records, a record's fields).
// The bound keeps every later walk over the document (a value shown in a
// refusal) far from the end of the stack.
constexpr std::size_t kDeepestNesting = 32;

// The parser's words without the text it last read (bytes of the file, which
// need not be printable): "syntax error while parsing object - unexpected end
// of input; expected '}'".
std::string ParserWords(const std::string& message) {
  std::size_t start = message.find("column ");
  start = start == std::string::npos ? 0 : message.find(": ", start);
  start = start == std::string::npos ? 0 : start + 2;
  std::string words = message.substr(start);
  const std::size_t lastRead = words.find("; last read: ");
  if (lastRead != std::string::npos) {
    const std::size_t expected = words.rfind("; expected ");
    const std::string tail =
        expected != std::string::npos && expected > lastRead ? words.substr(expected) : "";
    words = words.substr(0, lastRead) + tail;
  }
  return platform::Printable(words);
}

// Where the parser is, as the import's messages name places
// ("records[0].GoldCoins"), and the keys each open object has had so far.
class JsonPlace {
 public:
  // Follows one event of the parser; a problem when the document nests too
  // deep or an object gives one key twice (which of the two is meant?).
  void Follow(json::parse_event_t event, const json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        ElementStarts();
        if (frames_.size() >= kDeepestNesting) {
          Problem("nested deeper than " + std::to_string(kDeepestNesting) + " levels");
        }
        frames_.emplace_back();
        frames_.back().array = event == json::parse_event_t::array_start;
        break;
      case json::parse_event_t::key: {
        Frame& object = frames_.back();
        object.key = parsed.get<std::string>();
        if (!object.keys.insert(object.key).second) {
          omitKey_ = true;  // the place is the object that has the key twice
          Problem("\"" + platform::Printable(object.key) + "\" is given more than once");
        }
        break;
      }
      case json::parse_event_t::value: ElementStarts(); break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        if (!frames_.empty()) frames_.pop_back();
        break;
    }
  }

  // " at records[0].GoldCoins", nothing at the top of the document. Past the
  // places an export has, the rest is left out. pending: the innermost array's
  // next element has begun but the parser has not given it yet.
  std::string Where(bool pending = false) const {
    constexpr std::size_t kPlacesShown = 4;
    std::string path;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
      const Frame& frame = frames_[i];
      const bool innermost = i + 1 == frames_.size();
      const std::size_t elements = frame.elements + (pending && innermost ? 1 : 0);
      std::string place;
      if (frame.array && elements > 0) {
        place = "[" + std::to_string(elements - 1) + "]";
      } else if (!frame.array && !frame.key.empty() && !(innermost && omitKey_)) {
        place = (path.empty() ? "" : ".") + platform::Printable(frame.key);
      }
      if (place.empty()) continue;
      if (shown++ == kPlacesShown) return " at " + path + "...";
      path += place;
    }
    return path.empty() ? "" : " at " + path;
  }

  [[noreturn]] void Problem(const std::string& what) const {
    throw CommandError(Where() + ": " + what);
  }

 private:
  struct Frame {
    bool array = false;
    std::size_t elements = 0;  // of an array: those begun so far
    std::string key;           // of an object: the key last read
    std::set<std::string> keys;
  };

  void ElementStarts() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().elements;
  }

  std::vector<Frame> frames_;
  bool omitKey_ = false;
};

// The number out of "number overflow parsing '1e400'".
std::string OverflowingNumber(const std::string& message) {
  const std::size_t open = message.find('\'');
  const std::size_t close = message.rfind('\'');
  if (open == std::string::npos || close <= open) return "";
  return message.substr(open + 1, close - open - 1);
}

}  // namespace

TextPosition PositionOf(std::string_view text, std::size_t offset) {
  TextPosition at;
  offset = std::min(offset, text.size());
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++at.line;
      at.column = 1;
    } else {
      ++at.column;
    }
  }
  return at;
}

nlohmann::json ParseExport(std::string_view text, const std::string& name) {
  const std::string file = "plyedit: " + platform::Printable(name) + ": ";
  JsonPlace place;
  try {
    return json::parse(text, [&place](int, json::parse_event_t event, json& parsed) {
      place.Follow(event, parsed);
      return true;
    });
  } catch (const json::parse_error& e) {
    // The parser counts the bytes it read, the offending one last.
    const TextPosition at = PositionOf(text, e.byte == 0 ? 0 : e.byte - 1);
    throw CommandError(file + "bad JSON at line " + std::to_string(at.line) + ", column " +
                       std::to_string(at.column) + ": " + ParserWords(e.what()));
  } catch (const json::out_of_range& e) {
    // A number beyond what a double holds (1e400): the parser gives no position.
    throw CommandError(file + "bad JSON" + place.Where(true) + ": the number " +
                       platform::Printable(OverflowingNumber(e.what())) + " is too large");
  } catch (const CommandError& e) {
    throw CommandError(file + "bad JSON" + e.lines().front());
  }
}

}  // namespace cli
