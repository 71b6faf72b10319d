// The modal window toolkit, drawn into the console: the one header the editor
// includes. Every dialog is centred when given 0,0, runs its own key loop, and
// on closing leaves every cell, the attribute and the cursor (position, shape,
// visibility) exactly as they were. Texts are shown literally; "|" starts a
// new line. "~X~" in a caption marks its hot key, Alt+X.
#pragma once

#include "platform/toolkit/cursor_and_screen.h"
#include "platform/toolkit/message_box.h"
#include "platform/toolkit/number_prompt.h"
#include "platform/toolkit/text_prompt.h"
