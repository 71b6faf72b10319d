// The modal window toolkit, drawn into the console. Every dialog is centred
// when given 0,0, runs its own key loop, and on closing leaves every cell, the
// attribute and the cursor (position, shape, visibility) exactly as they were.
// Texts are shown literally; "|" starts a new line. "~X~" in a caption marks
// its hot key, Alt+X.
#pragma once

#include <cstdint>

#include "platform/machine.h"
#include "platform/text.h"

namespace platform {

Text PromptText(Machine& machine, int x, int y, int maxLen, const Text& prompt, const Text& title,
                const Text& defaultText, bool upper);
std::int32_t PromptNumber(Machine& machine, int x, int y, const Text& prompt, const Text& title,
                          std::int32_t defaultValue, std::int32_t min, std::int32_t max, bool spin);
void ShowMessage(Machine& machine, const Text& title, const Text& text);
// 1 for Yes, 2 for No.
int AskYesNo(Machine& machine, const Text& title, const Text& text);
void HideCursor(Machine& machine);
void RestoreScreen(Machine& machine);

}  // namespace platform
