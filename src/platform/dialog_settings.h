// The window toolkit's two settings for the whole run.
#pragma once

namespace platform {

struct DialogSettings {
  bool helpButton = true;  // prompt dialogs show a third "  ~H~elp  " button
  bool closeIcon = true;   // window frames show the close-box icon
};

}  // namespace platform
