// What the terminal shows: the console (or the rows of it a shorter window
// holds), sent as the cells that changed, with the cursor's look; a notice
// instead while the window is too small for it.
#pragma once

#include <optional>
#include <string>

#include "platform/console/console.h"
#include "platform/terminal/capabilities.h"
#include "platform/terminal/cell_diff.h"
#include "platform/terminal/character_set.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/handover.h"
#include "platform/terminal/viewport.h"

namespace platform {

// The program's own bytes, after whatever curses has buffered, in one write
// where the terminal takes it.
void SendToTerminal(const std::string& bytes);

// Curses' clear of the whole terminal, in the look of pair 0.
void ClearCursesScreen();

// The cursor's look as the console asks for it and as it went out.
struct CursorLooks {
  CursorLook asked = CursorLook::TerminalOwn;  // TerminalOwn: none asked since the take-over
  CursorLook shown = CursorLook::TerminalOwn;
  bool blockShown = false;  // the block look went out since the terminal was taken over
};

// Appends what turns the cursor to `look` (never TerminalOwn), unless that was
// the look last asked for. A terminal that lacks the block look shows the
// normal one; one that lacks a look keeps the one it has.
void AskCursorLook(CursorLooks& looks, CursorLook look, const TerminalCapabilities& caps,
                   std::string& out);

class Presenter {
 public:
  // The capabilities and the glyphs stay the caller's, read once at start.
  Presenter(const TerminalCapabilities& caps, const TerminalGlyphs& glyphs, ColourDepth depth);

  // The console needs a window of at least 80 x 20 (80 x 25 shows it whole).
  bool Fits() const;
  const Console& Shown() const { return shown_; }
  // The console's rows the terminal shows; nullopt while it shows the notice.
  const std::optional<Viewport>& View() const { return view_; }

  // Curses has just cleared the terminal, taking it over.
  void Cleared();
  // Shows the console, or the notice while the window is too small.
  void Show(const Console& console);
  // The window's size changed: the console or the notice drawn whole.
  void Resized();
  // After someone else drew on the terminal and set its cursor: everything drawn whole.
  void DrawAfresh();

  // The pen and the cursor as the presenter left them, for giving the terminal back.
  TerminalTaken Taken() const;
  // The terminal has been given back: nothing is known of it any more.
  void GaveBack();

 private:
  void Draw();
  void DrawConsole();
  void ClearForConsole();

  const TerminalCapabilities& caps_;
  const TerminalGlyphs& glyphs_;
  ColourDepth depth_;
  Console shown_;  // what the screen shows, kept to redraw after a resize
  std::optional<Viewport> view_;
  WireScreen wire_;  // what the terminal shows, for the cell diff
  CursorLooks cursor_;
};

}  // namespace platform
