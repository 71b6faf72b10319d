#include "platform/terminal/terminal_type.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/terminal/curses.h"
// The terminfo look-up without curses' screen; after curses.h, and last, for
// the capability names it defines as macros.
#include <term.h>

namespace platform {

void RequireUsableTerminal() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    throw std::runtime_error(
        "plyedit: TERM is not set; set it to the terminal's type (xterm-256color, for example)");
  }
  const std::string named = std::string("plyedit: cannot use the terminal type \"") + term + "\"";
  int found = 0;
  if (setupterm(term, STDOUT_FILENO, &found) != OK) {
    throw std::runtime_error(named + ": the terminal database has no description of it");
  }
  char* cup = tigetstr("cup");
  const bool placesTheCursor = cup != nullptr && cup != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (!placesTheCursor) throw std::runtime_error(named + ": it cannot place the cursor");
}

}  // namespace platform
