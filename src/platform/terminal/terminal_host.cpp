#include "platform/terminal/terminal_host.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/terminal/capabilities.h"
#include "platform/terminal/character_set.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/curses.h"
#include "platform/terminal/handover.h"
#include "platform/terminal/held_curses_output.h"
#include "platform/terminal/kept_screen.h"
#include "platform/terminal/key_reader.h"
#include "platform/terminal/presenter.h"
#include "platform/terminal/signal_guard.h"
#include "platform/terminal/terminal_type.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Curses waits a whole second after Esc by default to see whether a key
// sequence follows; Alt+key arrives as Esc and the key together, so 25 ms
// still tells the two apart.
constexpr int kEscDelayMs = 25;

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// The colour pairs by number, for as many colours as the terminal has.
ColourDepth SetUpColours() {
  bool colours = has_colors() && start_color() == OK;
  const ColourDepth depth = ColourDepthOf(colours, colours ? COLORS : 0, colours ? COLOR_PAIRS : 0);
  if (depth == ColourDepth::Mono) return depth;
  // Pair 0 gets real colours too, never the terminal's default ones: a light
  // terminal theme must not turn DOS black into white.
  PairColours cleared = ColoursOfPair(0, depth);
  assume_default_colors(cleared.foreground, cleared.background);
  for (int pair = 1; pair < PairCount(depth); ++pair) {
    PairColours c = ColoursOfPair(pair, depth);
    init_pair(static_cast<short>(pair), static_cast<short>(c.foreground),
              static_cast<short>(c.background));
  }
  return depth;
}

// Curses' take-over: keypad decoding on (and with it smkx), then its first clear.
void KeypadOnAndClear() {
  keypad(stdscr, TRUE);
  ClearCursesScreen();
}

// Curses measures the window on the file it writes to, which has no size
// while its output is held back, and no SIGWINCH comes for a change made
// while the program was stopped: the window is measured here.
void FollowWindowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  if (size.ws_row != LINES || size.ws_col != COLS) resizeterm(size.ws_row, size.ws_col);
}

// Ctrl-C, Ctrl-Z and Ctrl-\ make their signals, as a Unix user expects: raw
// mode with ISIG on again (flow control stays off, so Ctrl-S and Ctrl-Q are
// keys). Curses is told, so its own resets of the modes keep it.
void LetKeysMakeSignals() {
  termios modes{};
  if (tcgetattr(STDOUT_FILENO, &modes) != 0) return;
  modes.c_lflag |= ISIG;
  while (tcsetattr(STDOUT_FILENO, TCSADRAIN, &modes) != 0 && errno == EINTR) {
  }
  def_prog_mode();
}

// A set of terminal modes, read from and put on the terminal curses writes to.
struct TerminalModes {
  termios modes{};
  bool known = false;
  void Read() { known = tcgetattr(STDOUT_FILENO, &modes) == 0; }
  void Put() const {
    if (!known) return;
    while (tcsetattr(STDOUT_FILENO, TCSADRAIN, &modes) != 0 && errno == EINTR) {
    }
  }
};

// The handled signals blocked while the host looks at their flags and waits
// (the wait itself lets them through), let through again when it returns.
class HeldSignals {
 public:
  explicit HeldSignals(SignalGuard& guard) : guard_(guard) { guard_.Hold(); }
  ~HeldSignals() { guard_.LetThrough(); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  SignalGuard& guard_;
};

}  // namespace

struct TerminalHost::Impl {
  SCREEN* screen = nullptr;
  int terminal = -1;    // the terminal, apart from standard output, which curses' output may hold
  bool active = false;  // the terminal is in full-screen mode, our handlers installed
  // The terminal modes as the program found them, put back on leaving, and
  // the program's own, put back on taking the terminal again (curses' attempt
  // to do either goes into the file that holds its output back).
  TerminalModes shellModes, programModes;
  // What the terminal and the locale are, read once at start.
  ColourDepth depth = ColourDepth::Mono;
  TerminalGlyphs glyphs;
  TerminalCapabilities caps;
  bool keypadOn = false;    // keypad transmit went out
  bool titleSaved = false;  // the alternate screen was entered with the description's title save
  bool mouseAndPasteOn = false;  // the mouse and paste modes were asked for
  SignalGuard signals;
  KeyReader keys;
  std::optional<Presenter> presenter;

  void Start();
  void TakeOver();
  void Present(const Console& console);
  void HeedSignals();
  void ReadKeys();
  void WaitForInput(std::optional<Clock::time_point> deadline);
  void Leave(const Console* keep);
  void TakeAgain();
  void StopAsAsked();
  void DrawAfresh();
  TerminalTaken Taken() const;
};

// Taking over: the locale's glyphs, the modes as found, the signals as found
// before curses puts in its own, then curses on the terminal and the program's
// modes, colours, capabilities, handlers and screen.
void TerminalHost::Impl::Start() {
  // Only the character type matters to the screen (the glyphs, characters'
  // widths, curses' wide input); each other category would cost a file read
  // at start and change nothing the operator sees.
  setlocale(LC_CTYPE, "");
  glyphs = GlyphsForLocale(LocaleIsUtf8());
  RequireUsableTerminal();
  // Curses sets the modes on the terminal it writes to.
  shellModes.Read();
  terminal = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
  signals.FindActions();
  // newterm, unlike initscr, reports an unknown terminal instead of exiting.
  screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("plyedit: cannot use the terminal type \"") +
                             (term ? term : "") + "\"");
  }
  set_term(screen);
  active = true;
  SignalGuard::ClearFlags();
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  LetKeysMakeSignals();
  programModes.Read();
  nodelay(stdscr, TRUE);
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscDelayMs);
  depth = SetUpColours();
  caps = ReadTerminalCapabilities(depth, std::getenv("TERM"));
  UseAlternateCharacters(glyphs, WithoutPadding(Capability("acsc")),
                         WithoutPadding(Capability("smacs")), WithoutPadding(Capability("rmacs")));
  presenter.emplace(caps, glyphs, depth);
  signals.Install();
  TakeOver();
  keys.DefineFallbackKeys();
}

// Curses' own take-over (smcup, its resets, smkx at the first keypad call, the
// first clear) is held back and passed on less what the program does without.
// Whatever curses has not written by then goes out later as it is.
void TerminalHost::Impl::TakeOver() {
  std::string cursesBytes, sent;
  const bool held = CursesOutputOf(KeypadOnAndClear, cursesBytes);
  if (held) {
    sent = TakeOverBytes(cursesBytes, caps);
    SendToTerminal(sent);
  } else {
    KeypadOnAndClear();
    SendToTerminal(caps.mouseAndPasteOn);
  }
  // A capability went out unless it was held back and taken out.
  const auto wentOut = [&](const std::string& capability) {
    const bool takenOut = held && cursesBytes.find(capability) != std::string::npos &&
                          sent.find(capability) == std::string::npos;
    return !capability.empty() && !takenOut;
  };
  keypadOn = wentOut(caps.keypadTransmit);
  titleSaved = wentOut(caps.titleSave);
  mouseAndPasteOn = !caps.mouseAndPasteOn.empty();
  presenter->Cleared();
  SignalGuard::PrepareCrashRestore(terminal, CrashLeaveSequence(caps, depth, Taken()),
                                   shellModes.known ? &shellModes.modes : nullptr);
}

TerminalTaken TerminalHost::Impl::Taken() const {
  TerminalTaken taken = presenter->Taken();
  taken.keypadOn = keypadOn;
  taken.titleSaved = titleSaved;
  taken.mouseAndPasteOn = mouseAndPasteOn;
  return taken;
}

void TerminalHost::Impl::Present(const Console& console) {
  if (!active) TakeAgain();
  presenter->Show(console);
  keys.Showing(presenter->View());
}

void TerminalHost::Impl::HeedSignals() {
  if (const int end = SignalGuard::EndSignal()) throw TerminalSignal(end);
  if (SignalGuard::StopAsked()) StopAsAsked();
  if (SignalGuard::Continued()) DrawAfresh();
}

void TerminalHost::Impl::ReadKeys() {
  // Keys are read with the end signals held; the redraw of a resize may wait
  // on a terminal that reads nothing, so they are let through meanwhile, and
  // one that comes ends the wait.
  const auto resized = [this] {
    signals.LetThrough();
    presenter->Resized();
    keys.Showing(presenter->View());
    signals.Hold();
  };
  if (!keys.ReadAvailable(resized)) throw TerminalSignal(SIGHUP);
}

void TerminalHost::Impl::WaitForInput(std::optional<Clock::time_point> deadline) {
  if (!keys.WaitForInput(deadline, signals.WaitMask())) throw TerminalSignal(SIGHUP);
}

// Leaving is all our own bytes, in one write: only what undoes what the
// program did, from what the host and the cell diff know of the terminal.
void TerminalHost::Impl::Leave(const Console* keep) {
  if (!active) return;
  active = false;
  SignalGuard::ForgetCrashRestore();
  std::string bytes = LeaveSequence(caps, depth, Taken());
  if (keep != nullptr) bytes += KeptScreenBytes(*keep, caps, depth, glyphs);
  SendToTerminal(bytes);
  presenter->GaveBack();
  // Curses must know that it has given the terminal back: its own signal
  // handlers and its next refresh go by that. But its endwin would send a
  // colour reset, a move to the last line, a line clear and a cursor look of
  // its own after ours: what it writes is dropped, and its attempt to set the
  // terminal's modes on that file fails; they are set here.
  std::string dropped;
  CursesOutputOf([] { endwin(); }, dropped);
  shellModes.Put();
  signals.PutBack();
  keypadOn = false;
  titleSaved = false;
  mouseAndPasteOn = false;
}

// The program goes on after giving the screen back: curses comes back (its
// modes, the alternate screen, a clear) the way it first took the terminal
// over, and the whole console is drawn again.
void TerminalHost::Impl::TakeAgain() {
  active = true;
  SignalGuard::ClearStopFlags();
  signals.Install();
  TakeOver();
  programModes.Put();
  FollowWindowSize();
}

// SIGTSTP (the operator's shell, or a kill): the terminal is given back as it
// was found, the program stops as the signal asks, and on SIGCONT takes the
// terminal again and draws the console whole.
void TerminalHost::Impl::StopAsAsked() {
  const Console kept = presenter->Shown();
  Leave(nullptr);
  SignalGuard::StopAsAsked();
  // The shell's modes may have changed meanwhile (stty while stopped).
  shellModes.Read();
  Present(kept);
  signals.Hold();
}

// After a stop the program could not see coming (SIGSTOP), the shell may have
// written on the screen and set its own modes: both are put right.
void TerminalHost::Impl::DrawAfresh() {
  programModes.Put();
  FollowWindowSize();
  presenter->DrawAfresh();
  keys.Showing(presenter->View());
}

TerminalHost::TerminalHost() : impl_(std::make_unique<Impl>()) { impl_->Start(); }

TerminalHost::~TerminalHost() {
  Restore();
  if (impl_->screen != nullptr) delscreen(impl_->screen);
  if (impl_->terminal >= 0) close(impl_->terminal);
}

DosKey TerminalHost::WaitKey(const Console& console) {
  Impl& t = *impl_;
  t.Present(console);
  HeldSignals held(t.signals);
  for (;;) {
    t.HeedSignals();
    t.ReadKeys();
    if (t.presenter->Fits() && t.keys.HasKey()) return t.keys.TakeKey();
    t.WaitForInput(std::nullopt);
  }
}

void TerminalHost::Pause(const Console& console, int ms) {
  Impl& t = *impl_;
  t.Present(console);
  HeldSignals held(t.signals);
  auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    t.HeedSignals();
    t.ReadKeys();
    if (Clock::now() >= deadline) return;
    t.WaitForInput(deadline);
  }
}

// Whatever the terminal has ready is read first: a key typed before the
// question is dropped even when the program never looked for it.
void TerminalHost::DropTypeAhead() {
  Impl& t = *impl_;
  if (t.active) {
    HeldSignals held(t.signals);
    t.ReadKeys();
  }
  t.keys.Clear();
}

// Called for every record a search reads: nothing but a look at the flags
// unless a signal came (one that comes just after is seen at the next step).
void TerminalHost::HonourSignals() {
  Impl& t = *impl_;
  if (!t.active || !SignalGuard::AnyFlag()) return;
  HeldSignals held(t.signals);
  t.HeedSignals();
}

void TerminalHost::RestoreScreen() { impl_->Leave(nullptr); }

void TerminalHost::EndKeepingScreen(const Console& console) { impl_->Leave(&console); }

void TerminalHost::Restore() { impl_->Leave(nullptr); }

}  // namespace platform
