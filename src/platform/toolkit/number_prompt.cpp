/*
 * Asks for a whole number by filling a PromptSetup and handing it to RunPrompt, which runs the
 * window and its keys. WholeNumberValue parses the field for both callbacks, so OK and the spin
 * keys read it alike. The number comes back through a local that the accept callback sets, not
 * from the text RunPrompt returns.
 */
#include "platform/toolkit/number_prompt.h"

#include <algorithm>
#include <string>

#include "platform/toolkit/message_box.h"
#include "platform/toolkit/prompt_window.h"

namespace platform {

namespace {

constexpr std::int64_t kHeld = 1'000'000'000'000'000'000;

Text Decimal(std::int64_t value) { return std::to_string(value); }

}  // namespace

// A minus sign takes a column too: -100 to 50 gives 4.
int NumberFieldWidth(std::int32_t min, std::int32_t max) {
  return static_cast<int>(std::max(Decimal(min).size(), Decimal(max).size()));
}

std::optional<std::int64_t> WholeNumberValue(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  std::size_t last = text.find_last_not_of(' ');
  text = text.substr(first, last - first + 1);
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // A sign with nothing after it is refused, whereas a blank field has already given 0.
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Testing before multiplying prevents overflow: below 10^17 one more digit stays under 10^18,
    // and from there the value sticks at 10^18. The loop still reads on, so a later letter is
    // refused.
    value = value >= kHeld / 10 ? kHeld : value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::int32_t PromptNumber(Machine& machine, int x, int y, const Text& prompt, const Text& title,
                          std::int32_t defaultValue, std::int32_t min, std::int32_t max,
                          bool spin) {
  PromptSetup setup;
  setup.x = x;
  setup.y = y;
  setup.prompt = prompt;
  setup.title = title;
  setup.initial = Decimal(defaultValue);
  setup.width = NumberFieldWidth(min, max);
  // A stored value wider than the range (the file may hold any value) is shown
  // whole, scrolling, so that OK never returns a silently shortened number.
  setup.maxLen = std::max(setup.width, static_cast<int>(setup.initial.size()));

  std::int64_t accepted = defaultValue;
  setup.accept = [&accepted, min, max](Machine& m, const Text& text) {
    auto value = WholeNumberValue(text);
    if (!value) {
      ShowRefusal(m, " Validation Error ", "Invalid number - make correction!");
      return false;
    }
    if (*value < min || *value > max) {
      ShowRefusal(m, " Validation Error ",
                  "Error value must be in the range " + Decimal(min) + " to " + Decimal(max));
      return false;
    }
    accepted = *value;
    return true;
  };
  if (spin) {
    // A value beyond the range can only step back towards it: with a maximum of 99, 500 stays on
    // Alt+Up and becomes 499 on Alt+Down.
    setup.step = [min, max](const Text& text, int direction) -> std::optional<Text> {
      auto value = WholeNumberValue(text);
      if (!value) return std::nullopt;
      if (direction > 0 && *value < max) return Decimal(*value + 1);
      if (direction < 0 && *value > min) return Decimal(*value - 1);
      return std::nullopt;
    };
  }
  setup.helpText = "Type a whole number from " + Decimal(min) + " to " + Decimal(max) +
                   " and press|Enter, or Esc to leave it as it was.||" +
                   (spin ? "Alt+Up and Alt+Down step the value by one.|" : "") +
                   "Tab and Shift+Tab move between the field and the buttons.";

  if (!RunPrompt(machine, setup)) return defaultValue;
  // Text comes back only after accept has passed, so the value lies within min and max and the
  // cast loses nothing.
  return static_cast<std::int32_t>(accepted);
}

}  // namespace platform
