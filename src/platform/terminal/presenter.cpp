#include "platform/terminal/presenter.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/terminal/curses.h"
#include "platform/terminal/signal_guard.h"

namespace platform {

namespace {

// How long a terminal may take to accept output once the program is to end,
// and the part written at a time then (below what a terminal that polls
// writable always has room for).
constexpr int kEndingWaitMs = 500;
constexpr std::size_t kEndingPart = 128;

// Curses' own drawing: afterwards the cells are sent afresh.
void DrawTooSmallNotice() {
  werase(stdscr);
  std::string size = "(it is " + std::to_string(COLS) + " x " + std::to_string(LINES) + " now)";
  const std::string lines[] = {"PLYEDIT needs a window", "of at least 80 x 20.",
                               "Please make it larger,", "or press Ctrl-C to leave.", size};
  int row = 0;
  for (const auto& line : lines) {
    if (row >= LINES) break;
    mvwaddnstr(stdscr, row++, 0, line.c_str(), COLS);
  }
}

const std::string& CapabilityOf(CursorLook look, const TerminalCapabilities& caps) {
  switch (look) {
    case CursorLook::Hidden: return caps.cursorHidden;
    case CursorLook::Block: return caps.cursorBlock;
    case CursorLook::Normal:
    case CursorLook::TerminalOwn: break;
  }
  return caps.cursorNormal;
}

}  // namespace

void SendToTerminal(const std::string& bytes) {
  std::fflush(stdout);
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t part = bytes.size() - done;
    // Once the program is to end, a terminal that reads nothing (a frozen
    // connection) must not keep it from ending: it gets what it takes within
    // a short while, in parts small enough that a write it has room for
    // never blocks, and the rest is dropped.
    if (SignalGuard::EndSignal() != 0) {
      pollfd out{STDOUT_FILENO, POLLOUT, 0};
      if (poll(&out, 1, kEndingWaitMs) <= 0 || (out.revents & POLLOUT) == 0) return;
      part = std::min(part, kEndingPart);
    }
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, part);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      // A terminal that takes no more output has gone; the key wait sees the hang-up.
      return;
    }
  }
}

void ClearCursesScreen() {
  werase(stdscr);
  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
}

// The cursor's looks go out with our own bytes, never through curses, so that
// they share the cells' write.
void AskCursorLook(CursorLooks& looks, CursorLook look, const TerminalCapabilities& caps,
                   std::string& out) {
  if (look == looks.asked) return;
  looks.asked = look;
  if (look == CursorLook::Block && caps.cursorBlock.empty()) look = CursorLook::Normal;
  const std::string& capability = CapabilityOf(look, caps);
  if (look == looks.shown || capability.empty()) return;
  out += capability;
  looks.shown = look;
  if (look == CursorLook::Block) looks.blockShown = true;
}

Presenter::Presenter(const TerminalCapabilities& caps, const TerminalGlyphs& glyphs,
                     ColourDepth depth)
    : caps_(caps), glyphs_(glyphs), depth_(depth) {}

bool Presenter::Fits() const { return LINES >= kFewestRows && COLS >= kColumns; }

void Presenter::Cleared() { MarkCleared(wire_, depth_); }

void Presenter::Show(const Console& console) {
  shown_ = console;
  Draw();
}

// Curses clears the resized window from where it last left the cursor (on a
// terminal without bce, such as screen or tmux, by writing blanks from there),
// but the cell diff has moved it since: it is brought home first, from where
// the diff left it, so that the clear starts at the top-left.
void Presenter::Resized() {
  if (wire_.cursorKnown) {
    const int row = std::min(wire_.cursor / kColumns, LINES - 1);
    const int column = std::min(wire_.cursor % kColumns, COLS - 1);
    mvcur(row, column, 0, 0);
    // mvcur writes through stdio, curses' clear straight to the terminal.
    std::fflush(stdout);
  }
  Forget(wire_);
  Draw();
}

// Whoever drew meanwhile (the shell, while a SIGSTOP held the program) left
// the cursor where neither curses nor the cell diff knows, perhaps on the last
// row; curses' clear of a terminal without bce writes blanks from where it
// thinks the cursor is, so it is first brought home by an absolute move.
void Presenter::DrawAfresh() {
  mvcur(-1, -1, 0, 0);
  std::fflush(stdout);
  Forget(wire_);
  cursor_.asked = CursorLook::TerminalOwn;
  cursor_.shown = CursorLook::TerminalOwn;
  Draw();
}

TerminalTaken Presenter::Taken() const {
  TerminalTaken taken;
  taken.penKnown = wire_.penKnown;
  taken.pen = wire_.pen;
  taken.cursorShown = cursor_.shown;
  taken.blockShown = cursor_.blockShown;
  return taken;
}

void Presenter::GaveBack() {
  Forget(wire_);
  cursor_ = CursorLooks{};
}

void Presenter::Draw() {
  view_ = ViewportOf(shown_, LINES, COLS);
  if (view_) {
    DrawConsole();
    return;
  }
  Forget(wire_);
  clearok(curscr, TRUE);
  DrawTooSmallNotice();
  std::string look;
  AskCursorLook(cursor_, CursorLook::Hidden, caps_, look);
  SendToTerminal(look);
  wnoutrefresh(stdscr);
  doupdate();
}

// Curses clears the terminal once, when the program takes it over or the
// window changes: from then on only our cell diff goes to the terminal, and
// curses' own copy of the screen stays untouched (so it never refreshes).
void Presenter::ClearForConsole() {
  ClearCursesScreen();
  MarkCleared(wire_, depth_);
}

// Only what changed goes out, cursor look included, in one write; a console
// the terminal already shows costs nothing.
void Presenter::DrawConsole() {
  if (!wire_.cellsKnown) ClearForConsole();
  std::string bytes =
      EncodeScreen(caps_, glyphs_, depth_, wire_, ViewOf(shown_, *view_), view_->rows);
  const CursorLook look = !shown_.cursorVisible                      ? CursorLook::Hidden
                          : shown_.cursorShape == CursorShape::Block ? CursorLook::Block
                                                                     : CursorLook::Normal;
  AskCursorLook(cursor_, look, caps_, bytes);
  SendToTerminal(bytes);
}

}  // namespace platform
