// The prompt window under PromptText and PromptNumber: the prompt beside
// an entry field, the OK and Cancel buttons (and Help when the run's settings
// show it). The focus starts in the field; Tab and Shift+Tab move it among the
// field and the buttons.
#pragma once

#include <functional>
#include <optional>

#include "platform/machine.h"
#include "platform/text.h"

namespace platform {

struct PromptSetup {
  int x = 0;  // 0,0 centres the window
  int y = 0;
  Text prompt;  // "|" starts a line; the field stands beside the last one
  Text title;
  Text initial;
  int maxLen = 1;
  int width = 1;  // columns of the field shown
  bool upper = false;
  // Whether OK may return the text; it shows its own refusal when not, and the
  // window then stays open with the text. Empty: any text is accepted.
  std::function<bool(Machine&, const Text&)> accept;
  // When set, spin arrows stand beside the field and Alt+Up and Alt+Down
  // replace the text with step(text, +1) or step(text, -1) unless that is nullopt.
  std::function<std::optional<Text>(const Text&, int)> step;
  Text helpText;  // shown by the Help button
};

// The accepted text, or nullopt when the prompt was cancelled (Esc, Cancel or
// the close icon).
std::optional<Text> RunPrompt(Machine& machine, const PromptSetup& setup);

}  // namespace platform
