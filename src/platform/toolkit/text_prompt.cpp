/*
 * Fills a PromptSetup for free text and lets RunPrompt do the asking; with no accept callback set,
 * OK takes whatever the field holds.
 */
#include "platform/toolkit/text_prompt.h"

#include <algorithm>

#include "platform/toolkit/prompt_window.h"

namespace platform {

namespace {

// The columns a field shows; a field for more characters scrolls inside them.
constexpr int kTextFieldView = 30;

}  // namespace

Text PromptText(Machine& machine, int x, int y, int maxLen, const Text& prompt, const Text& title,
                const Text& defaultText, bool upper) {
  PromptSetup setup;
  setup.x = x;
  setup.y = y;
  setup.prompt = prompt;
  setup.title = title;
  setup.initial = defaultText;
  // A limit of 0 becomes 1 and 300 becomes 255; a limit of 80 then shows 30 columns and scrolls.
  setup.maxLen = std::clamp(maxLen, 1, static_cast<int>(kTextMax));
  setup.width = std::min(setup.maxLen, kTextFieldView);
  setup.upper = upper;
  setup.helpText =
      "Type the text and press Enter, or Esc to leave it as it was.||"
      "Left, Right, Home and End move in the field; Backspace and|"
      "Del delete; Ins switches between insert and overtype.|"
      "Tab and Shift+Tab move between the field and the buttons.";
  // Only a cancelled prompt gives the default; an emptied field that is accepted returns empty
  // text.
  return RunPrompt(machine, setup).value_or(defaultText);
}

}  // namespace platform
