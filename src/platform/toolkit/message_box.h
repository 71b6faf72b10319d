// Boxes of text lines over a row of buttons: ShowMessage and AskYesNo, and the
// red refusals the prompts show (" Field Full ", " Validation Error ").
#pragma once

#include <vector>

#include "platform/machine.h"
#include "platform/text.h"
#include "platform/toolkit/buttons.h"
#include "platform/toolkit/style.h"

namespace platform {

// Shows the text ("|" starts a line) until a button is chosen: Enter takes the
// focused one, Alt plus a hot letter its button, Tab, Shift+Tab and the arrow
// keys move the focus; Esc and the close icon choose `escape`.
DialogChoice RunMessageBox(Machine& machine, const Text& title, const Text& text,
                           const std::vector<Button>& buttons, int initialFocus,
                           DialogChoice escape, const BoxStyle& style);

// A blue box with one OK button.
void ShowMessage(Machine& machine, const Text& title, const Text& text);
// A question with Yes and No, the focus on Yes; Esc answers No. 1 for Yes, 2 for No.
int AskYesNo(Machine& machine, const Text& title, const Text& text);

// A red box with one OK button.
void ShowRefusal(Machine& machine, const Text& title, const Text& text);

}  // namespace platform
