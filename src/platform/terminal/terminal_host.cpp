#include "platform/terminal/terminal_host.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/terminal/capabilities.h"
#include "platform/terminal/cell_diff.h"
#include "platform/terminal/character_set.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/curses.h"
#include "platform/terminal/handover.h"
#include "platform/terminal/kept_screen.h"
#include "platform/terminal/key_decoder.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// The only things the signal handlers touch, read by the key wait and the
// pause: an end signal, turned into a TerminalSignal; a stop asked for
// (SIGTSTP), for which the terminal is given back first; a continue after a
// stop the program could not see coming (SIGSTOP), after which the screen is
// drawn afresh.
volatile std::sig_atomic_t gEndSignal = 0;
volatile std::sig_atomic_t gStopAsked = 0;
volatile std::sig_atomic_t gContinued = 0;

void OnSignal(int signal) { gEndSignal = signal; }
void OnStop(int) { gStopAsked = 1; }
void OnContinue(int) { gContinued = 1; }

// The end signals, then the stop and the continue.
constexpr int kHandledSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGCONT};
constexpr std::size_t kHandledSignalCount = std::size(kHandledSignals);

using SignalHandler = void (*)(int);
SignalHandler HandlerOf(int signal) {
  if (signal == SIGTSTP) return OnStop;
  if (signal == SIGCONT) return OnContinue;
  return OnSignal;
}

// Keys typed while the program is busy or the window is too small; a PC's
// keyboard buffer is smaller still.
constexpr std::size_t kMaxQueuedKeys = 256;

// Curses waits a whole second after Esc by default to see whether a key
// sequence follows; Alt+key arrives as Esc and the key together, so 25 ms
// still tells the two apart.
constexpr int kEscDelayMs = 25;

// What xterm, tmux, screen, rxvt and the Linux console send for the keys the
// program reads, known to curses even when TERM names another terminal (a
// common slip over SSH). A sequence the terminal description already binds
// keeps its meaning. Alt+Up and Alt+Down have no fixed curses code: they get
// one of their own when the description lacks kUP3 and kDN3.
struct FallbackKey {
  const char* sequence;
  int code;  // 0: a code of its own, named by extendedName
  const char* extendedName;
};
constexpr FallbackKey kFallbackKeys[] = {
    {"\033[A", KEY_UP, nullptr},      {"\033OA", KEY_UP, nullptr},
    {"\033[B", KEY_DOWN, nullptr},    {"\033OB", KEY_DOWN, nullptr},
    {"\033[C", KEY_RIGHT, nullptr},   {"\033OC", KEY_RIGHT, nullptr},
    {"\033[D", KEY_LEFT, nullptr},    {"\033OD", KEY_LEFT, nullptr},
    {"\033[H", KEY_HOME, nullptr},    {"\033OH", KEY_HOME, nullptr},
    {"\033[1~", KEY_HOME, nullptr},   {"\033[7~", KEY_HOME, nullptr},
    {"\033[F", KEY_END, nullptr},     {"\033OF", KEY_END, nullptr},
    {"\033[4~", KEY_END, nullptr},    {"\033[8~", KEY_END, nullptr},
    {"\033[2~", KEY_IC, nullptr},     {"\033[3~", KEY_DC, nullptr},
    {"\033[5~", KEY_PPAGE, nullptr},  {"\033[6~", KEY_NPAGE, nullptr},
    {"\033[Z", KEY_BTAB, nullptr},    {"\033OP", KEY_F(1), nullptr},
    {"\033OQ", KEY_F(2), nullptr},    {"\033OR", KEY_F(3), nullptr},
    {"\033OS", KEY_F(4), nullptr},    {"\033[11~", KEY_F(1), nullptr},
    {"\033[12~", KEY_F(2), nullptr},  {"\033[13~", KEY_F(3), nullptr},
    {"\033[14~", KEY_F(4), nullptr},  {"\033[15~", KEY_F(5), nullptr},
    {"\033[17~", KEY_F(6), nullptr},  {"\033[18~", KEY_F(7), nullptr},
    {"\033[19~", KEY_F(8), nullptr},  {"\033[20~", KEY_F(9), nullptr},
    {"\033[21~", KEY_F(10), nullptr}, {"\033[1;3A", 0, "kUP3"},
    {"\033[1;3B", 0, "kDN3"},         {"\033[1;5D", 0, "kLFT5"},
    {"\033[1;5C", 0, "kRIT5"},        {"\033[1;5F", 0, "kEND5"},
    {"\033[1;5H", 0, "kHOM5"},        {"\033[6;5~", 0, "kNXT5"},
    {"\033[5;5~", 0, "kPRV5"},
};

// xterm's F1..F10 with a modifier ("2" Shift, "5" Ctrl, "3" Alt), known to
// curses as F13.., F25.. and F49.. as xterm's own description numbers them.
constexpr const char* kFunctionKeyForms[10] = {
    "\033[1;%cP",  "\033[1;%cQ",  "\033[1;%cR",  "\033[1;%cS",  "\033[15;%c~",
    "\033[17;%c~", "\033[18;%c~", "\033[19;%c~", "\033[20;%c~", "\033[21;%c~",
};
struct FunctionKeyModifier {
  char digit;
  int firstKey;
};
constexpr FunctionKeyModifier kFunctionKeyModifiers[] = {{'2', 13}, {'5', 25}, {'3', 49}};

// Curses' clear of the whole terminal, in the look of pair 0.
void ClearCursesScreen() {
  werase(stdscr);
  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
}

// Curses' take-over: keypad decoding on (and with it smkx), then its first clear.
void KeypadOnAndClear() {
  keypad(stdscr, TRUE);
  ClearCursesScreen();
}

// A file without a name for curses' output while it is held back: writes to
// it never block, however much curses writes (a clear of a large window on a
// terminal without bce is a blank for every cell). memfd where there is one.
int AnonymousFile() {
#if defined(__linux__)
  const int memory = memfd_create("plyedit-curses", MFD_CLOEXEC);
  if (memory >= 0) return memory;
#endif
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return -1;
  const int kept = fcntl(fileno(file), F_DUPFD_CLOEXEC, 0);
  std::fclose(file);
  return kept;
}

// Runs `step` with curses writing into a file of its own instead of the
// terminal, and gives what it wrote; curses keeps its output until a
// refresh, which the steps end with. False, without running the step, when
// standard output cannot be put aside. The handled signals are blocked
// whenever this runs, so none can find it put aside.
bool CursesOutputOf(void (*step)(), std::string& out) {
  std::fflush(stdout);
  const int sink = AnonymousFile();
  if (sink < 0) return false;
  const int terminal = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
  bool ran = false;
  if (terminal >= 0 && dup2(sink, STDOUT_FILENO) >= 0) {
    step();
    std::fflush(stdout);
    while (dup2(terminal, STDOUT_FILENO) < 0 && errno == EINTR) {
    }
    ran = true;
  }
  if (terminal >= 0) close(terminal);
  char buffer[4096];
  for (off_t at = 0; ran;) {
    const ssize_t n = pread(sink, buffer, sizeof buffer, at);
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
      at += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  close(sink);
  return ran;
}

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

}  // namespace

struct TerminalHost::Impl {
  SCREEN* screen = nullptr;
  bool active = false;  // the terminal is in full-screen mode, our handlers installed
  ColourDepth depth = ColourDepth::Mono;
  TerminalGlyphs glyphs;
  Console shown;  // what the screen shows, kept to redraw after a resize
  TerminalCapabilities words;
  WireScreen wire;          // what the terminal shows, for the cell diff
  int cursorMode = -1;      // the look last asked for: 0 hidden, 1 normal, 2 block
  int cursorShown = -1;     // the look last sent; -1: the terminal's own
  bool blockShown = false;  // the block look went out since the terminal was taken over
  bool keypadOn = false;    // keypad transmit went out
  bool titleSaved = false;  // the alternate screen was entered with the description's title save
  // The terminal modes as the program found them, put back on leaving, and
  // the program's own, put back on taking the terminal again (curses' attempt
  // to do either goes into the file that holds its output back).
  termios shellModes{};
  bool shellModesKnown = false;
  termios programModes{};
  bool programModesKnown = false;
  KeyDecoder decoder;
  std::deque<DosKey> keys;
  std::map<int, std::string> fallbackKeyNames;
  // The handled signals' actions as the program found them, before curses
  // put in its own: put back whenever the program gives the terminal back,
  // so that curses' handlers never take it again behind the program's back.
  struct sigaction foundActions[kHandledSignalCount] = {};
  bool handled[kHandledSignalCount] = {};
  sigset_t savedMask{};
  sigset_t waitMask{};  // the mask while waiting: every handled signal and SIGWINCH let through
  // A terminal that stays readable but delivers nothing has hung up.
  bool wokeReadable = false;
  int silentWakes = 0;

  void Start();
  void SetUpColours();
  void DefineFallbackKeys();
  int UnusedKeyCode();
  void InstallSignals();
  void Leave(const Console* keep);
  void TakeOver();
  void TakeAgain();
  void StopAsAsked();
  void DrawAfresh();
  void FollowWindowSize();
  static void SetModes(const termios& modes, bool known);

  bool Fits() const { return LINES >= kRows && COLS >= kColumns; }
  void Present(const Console& console);
  void Draw();
  void DrawConsole();
  void ClearForConsole();
  void Send(const std::string& bytes);
  void DrawNotice();
  void SetCursor(int mode, std::string& out);

  void CheckSignal();
  std::optional<std::string_view> KeyName(wint_t code);
  void Take(const TerminalInput& input);
  void ReadAvailable();
  void WaitForInput(std::optional<Clock::time_point> deadline);
};

void TerminalHost::Impl::Start() {
  setlocale(LC_ALL, "");
  glyphs = GlyphsForLocale(LocaleIsUtf8());
  // Curses sets the modes on the terminal it writes to.
  shellModesKnown = tcgetattr(STDOUT_FILENO, &shellModes) == 0;
  for (std::size_t i = 0; i < kHandledSignalCount; ++i) {
    sigaction(kHandledSignals[i], nullptr, &foundActions[i]);
    // A signal ignored when we started (nohup; a shell without job control)
    // stays ignored.
    handled[i] = foundActions[i].sa_handler != SIG_IGN;
  }
  // newterm, unlike initscr, reports an unknown terminal instead of exiting.
  screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("plyedit: cannot use the terminal type \"") +
                             (term ? term : "") + "\"");
  }
  set_term(screen);
  active = true;
  gEndSignal = 0;
  gStopAsked = 0;
  gContinued = 0;
  raw();
  noecho();
  nonl();
  programModesKnown = tcgetattr(STDOUT_FILENO, &programModes) == 0;
  intrflush(stdscr, FALSE);
  nodelay(stdscr, TRUE);
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(kEscDelayMs);
  SetUpColours();
  words = ReadTerminalCapabilities(depth);
  InstallSignals();
  TakeOver();
  DefineFallbackKeys();
}

// Curses' own take-over (smcup, its resets, smkx at the first keypad call, the
// first clear) is held back and passed on less what the program does without.
// Whatever curses has not written by then goes out later as it is.
void TerminalHost::Impl::TakeOver() {
  std::string cursesBytes, sent;
  const bool held = CursesOutputOf(KeypadOnAndClear, cursesBytes);
  if (held) {
    sent = TakeOverBytes(cursesBytes, words);
    Send(sent);
  } else {
    KeypadOnAndClear();
  }
  // A word went out unless it was held back and taken out.
  const auto wentOut = [&](const std::string& word) {
    const bool takenOut =
        held && cursesBytes.find(word) != std::string::npos && sent.find(word) == std::string::npos;
    return !word.empty() && !takenOut;
  };
  keypadOn = wentOut(words.keypadTransmit);
  titleSaved = wentOut(words.titleSave);
  MarkCleared(wire, depth);
}

void TerminalHost::Impl::SetUpColours() {
  bool colours = has_colors() && start_color() == OK;
  depth = ColourDepthOf(colours, colours ? COLORS : 0, colours ? COLOR_PAIRS : 0);
  if (depth == ColourDepth::Mono) return;
  // Pair 0 gets real colours too, never the terminal's default ones: a light
  // terminal theme must not turn DOS black into white.
  PairColours cleared = ColoursOfPair(0, depth);
  assume_default_colors(cleared.foreground, cleared.background);
  for (int pair = 1; pair < PairCount(depth); ++pair) {
    PairColours c = ColoursOfPair(pair, depth);
    init_pair(static_cast<short>(pair), static_cast<short>(c.foreground),
              static_cast<short>(c.background));
  }
}

void TerminalHost::Impl::DefineFallbackKeys() {
  for (const auto& fallback : kFallbackKeys) {
    if (key_defined(fallback.sequence) != 0) continue;
    int code = fallback.code != 0 ? fallback.code : UnusedKeyCode();
    if (code == 0) continue;
    if (define_key(fallback.sequence, code) == OK && fallback.code == 0) {
      fallbackKeyNames[code] = fallback.extendedName;
    }
  }
  for (const auto& modifier : kFunctionKeyModifiers) {
    for (int i = 0; i < 10; ++i) {
      char sequence[16];
      std::snprintf(sequence, sizeof sequence, kFunctionKeyForms[i], modifier.digit);
      if (key_defined(sequence) == 0) define_key(sequence, KEY_F(modifier.firstKey + i));
    }
  }
}

// A key code beyond curses' own that neither curses nor we have given out.
int TerminalHost::Impl::UnusedKeyCode() {
  for (int code = KEY_MAX + 1; code < KEY_MAX + 1024; ++code) {
    if (fallbackKeyNames.count(code)) continue;
    char* bound = keybound(code, 0);
    if (bound != nullptr) {
      std::free(bound);
      continue;
    }
    const char* name = keyname(code);
    if (name != nullptr && std::strcmp(name, "UNKNOWN KEY") != 0) continue;
    return code;
  }
  return 0;
}

// The handled signals and SIGWINCH stay blocked except inside the wait for
// input, so none can slip in between the last look at the flags and the wait,
// and no other system call of the program is ever interrupted by them.
void TerminalHost::Impl::InstallSignals() {
  sigset_t block;
  sigemptyset(&block);
  sigaddset(&block, SIGWINCH);
  for (std::size_t i = 0; i < kHandledSignalCount; ++i) {
    if (!handled[i]) continue;
    const int signal = kHandledSignals[i];
    struct sigaction action = {};
    action.sa_handler = HandlerOf(signal);
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the wait must wake up
    sigaction(signal, &action, nullptr);
    sigaddset(&block, signal);
  }
  sigprocmask(SIG_BLOCK, &block, &savedMask);
  waitMask = savedMask;
  for (int s : kHandledSignals) sigdelset(&waitMask, s);
  sigdelset(&waitMask, SIGWINCH);
}

// Leaving is all our own bytes, in one write: only what undoes what the
// program did, from what the host and the encoder know of the terminal.
void TerminalHost::Impl::Leave(const Console* keep) {
  if (!active) return;
  active = false;
  TerminalTaken taken;
  taken.penKnown = wire.penKnown;
  taken.pen = wire.pen;
  taken.cursorShown = cursorShown;
  taken.blockShown = blockShown;
  taken.keypadOn = keypadOn;
  taken.titleSaved = titleSaved;
  std::string bytes = LeaveSequence(words, depth, taken);
  if (keep != nullptr) bytes += KeptScreenBytes(*keep, words, depth, glyphs);
  Send(bytes);
  Forget(wire);
  // Curses must know that it has given the terminal back: its own signal
  // handlers and its next refresh go by that. But its endwin would send a
  // colour reset, a move to the last line, a line clear and a cursor look of
  // its own after ours: what it writes is dropped, and its attempt to set the
  // terminal's modes on that file fails; they are set here.
  std::string dropped;
  CursesOutputOf([] { endwin(); }, dropped);
  SetModes(shellModes, shellModesKnown);
  // Signals that came meanwhile now only set the flags; then the old handling returns.
  sigprocmask(SIG_SETMASK, &savedMask, nullptr);
  for (std::size_t i = 0; i < kHandledSignalCount; ++i) {
    if (handled[i]) sigaction(kHandledSignals[i], &foundActions[i], nullptr);
  }
  cursorMode = -1;
  cursorShown = -1;
  blockShown = false;
  keypadOn = false;
  titleSaved = false;
}

void TerminalHost::Impl::SetModes(const termios& modes, bool known) {
  if (!known) return;
  while (tcsetattr(STDOUT_FILENO, TCSADRAIN, &modes) != 0 && errno == EINTR) {
  }
}

// The program goes on after giving the screen back: curses comes back (its
// modes, the alternate screen, a clear) the way it first took the terminal
// over, and the whole console is drawn again.
void TerminalHost::Impl::TakeAgain() {
  active = true;
  gStopAsked = 0;
  gContinued = 0;
  InstallSignals();
  TakeOver();
  SetModes(programModes, programModesKnown);
  FollowWindowSize();
}

// Curses measures the window on the file it writes to, which has no size
// while its output is held back, and no SIGWINCH comes for a change made
// while the program was stopped: the window is measured here.
void TerminalHost::Impl::FollowWindowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  if (size.ws_row != LINES || size.ws_col != COLS) resizeterm(size.ws_row, size.ws_col);
}

// SIGTSTP (the operator's shell, or a kill): the terminal is given back as it
// was found, the program stops as the signal asks, and on SIGCONT takes the
// terminal again and draws the console whole.
void TerminalHost::Impl::StopAsAsked() {
  const Console kept = shown;
  Leave(nullptr);
  struct sigaction stop = {}, before = {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &before);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &before, nullptr);
  // The shell's modes may have changed meanwhile (stty while stopped).
  shellModesKnown = tcgetattr(STDOUT_FILENO, &shellModes) == 0;
  Present(kept);
}

// After a stop the program could not see coming (SIGSTOP), the shell may have
// written on the screen and set its own modes: both are put right.
void TerminalHost::Impl::DrawAfresh() {
  SetModes(programModes, programModesKnown);
  FollowWindowSize();
  Forget(wire);
  cursorMode = -1;
  cursorShown = -1;
  Draw();
}

// The cursor's looks go out with our own bytes, never through curses, so that
// they share the cells' write; a terminal that lacks the block look shows the
// normal one, one that lacks a look keeps the one it has.
void TerminalHost::Impl::SetCursor(int mode, std::string& out) {
  if (mode == cursorMode) return;
  cursorMode = mode;
  const int look = mode == 2 && words.cursorBlock.empty() ? 1 : mode;
  const std::string& word = look == 0   ? words.cursorHidden
                            : look == 2 ? words.cursorBlock
                                        : words.cursorNormal;
  if (look == cursorShown || word.empty()) return;
  out += word;
  cursorShown = look;
  if (look == 2) blockShown = true;
}

void TerminalHost::Impl::Present(const Console& console) {
  if (!active) TakeAgain();
  shown = console;
  Draw();
}

void TerminalHost::Impl::Draw() {
  if (Fits()) {
    DrawConsole();
    return;
  }
  // The notice is curses' own drawing; afterwards the cells are sent afresh.
  Forget(wire);
  clearok(curscr, TRUE);
  DrawNotice();
  std::string look;
  SetCursor(0, look);
  Send(look);
  wnoutrefresh(stdscr);
  doupdate();
}

// Curses clears the terminal once, when the program takes it over or the
// window changes: from then on only our cell diff goes to the terminal, and
// curses' own copy of the screen stays untouched (so it never refreshes).
void TerminalHost::Impl::ClearForConsole() {
  ClearCursesScreen();
  MarkCleared(wire, depth);
}

void TerminalHost::Impl::Send(const std::string& bytes) {
  std::fflush(stdout);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      // A terminal that takes no more output has gone; the key wait sees the hang-up.
      return;
    }
  }
}

// Only what changed goes out, cursor look included, in one write; a console the terminal already
// shows costs nothing.
void TerminalHost::Impl::DrawConsole() {
  if (!wire.cellsKnown) ClearForConsole();
  std::string bytes = EncodeScreen(words, glyphs, depth, wire, shown);
  SetCursor(shown.cursorVisible ? (shown.cursorShape == CursorShape::Block ? 2 : 1) : 0, bytes);
  Send(bytes);
}

void TerminalHost::Impl::DrawNotice() {
  werase(stdscr);
  std::string size = "(it is " + std::to_string(COLS) + " x " + std::to_string(LINES) + " now)";
  const std::string lines[] = {"PLYEDIT needs a window", "of at least 80 x 25.",
                               "Please make it larger", size};
  int row = 0;
  for (const auto& line : lines) {
    if (row >= LINES) break;
    mvwaddnstr(stdscr, row++, 0, line.c_str(), COLS);
  }
}

void TerminalHost::Impl::CheckSignal() {
  if (gEndSignal != 0) throw TerminalSignal(gEndSignal);
  if (gStopAsked != 0) {
    gStopAsked = 0;
    gContinued = 0;
    StopAsAsked();
  }
  if (gContinued != 0) {
    gContinued = 0;
    DrawAfresh();
  }
}

std::optional<std::string_view> TerminalHost::Impl::KeyName(wint_t code) {
  auto fallback = fallbackKeyNames.find(static_cast<int>(code));
  if (fallback != fallbackKeyNames.end()) return fallback->second;
  const char* name = keyname(static_cast<int>(code));
  if (name == nullptr) return std::nullopt;
  return std::string_view(name);
}

void TerminalHost::Impl::Take(const TerminalInput& input) {
  std::vector<DosKey> decoded;
  DecodeInput(decoder, input, decoded);
  for (DosKey key : decoded) {
    if (keys.size() < kMaxQueuedKeys) keys.push_back(key);
  }
}

// Takes every key the terminal has ready into the queue; handles resizes.
void TerminalHost::Impl::ReadAvailable() {
  bool any = false;
  for (;;) {
    wint_t code = 0;
    int kind = wget_wch(stdscr, &code);
    if (kind == ERR) {
      // Curses gave the Esc alone after its ESCDELAY: nothing came with it.
      if (decoder.Waiting()) Take(InputNothing());
      if (any) {
        silentWakes = 0;
      } else if (wokeReadable && ++silentWakes > 100) {
        throw TerminalSignal(SIGHUP);
      }
      wokeReadable = false;
      return;
    }
    any = true;
    if (kind == KEY_CODE_YES) {
      if (code == KEY_RESIZE) {
        Forget(wire);
        Draw();
        continue;
      }
      if (auto name = KeyName(code)) Take(InputKey(*name));
      continue;
    }
    Take(InputChar(static_cast<char32_t>(code)));
  }
}

void TerminalHost::Impl::WaitForInput(std::optional<Clock::time_point> deadline) {
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(STDIN_FILENO, &readable);
  timespec timeout = {};
  timespec* limit = nullptr;
  if (deadline) {
    auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(*deadline - Clock::now());
    if (left.count() < 0) left = std::chrono::nanoseconds(0);
    timeout.tv_sec = static_cast<time_t>(left.count() / 1000000000);
    timeout.tv_nsec = static_cast<long>(left.count() % 1000000000);
    limit = &timeout;
  }
  int ready = pselect(STDIN_FILENO + 1, &readable, nullptr, nullptr, limit, &waitMask);
  if (ready < 0 && errno != EINTR) throw TerminalSignal(SIGHUP);
  wokeReadable = ready > 0;
}

TerminalHost::TerminalHost() : impl_(std::make_unique<Impl>()) { impl_->Start(); }

TerminalHost::~TerminalHost() {
  Restore();
  if (impl_->screen != nullptr) delscreen(impl_->screen);
}

DosKey TerminalHost::WaitKey(const Console& console) {
  Impl& t = *impl_;
  t.Present(console);
  for (;;) {
    t.CheckSignal();
    t.ReadAvailable();
    if (t.Fits() && !t.keys.empty()) {
      DosKey key = t.keys.front();
      t.keys.pop_front();
      return key;
    }
    t.WaitForInput(std::nullopt);
  }
}

void TerminalHost::Pause(const Console& console, int ms) {
  Impl& t = *impl_;
  t.Present(console);
  auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    t.CheckSignal();
    t.ReadAvailable();
    if (Clock::now() >= deadline) return;
    t.WaitForInput(deadline);
  }
}

void TerminalHost::RestoreScreen() { impl_->Leave(nullptr); }

void TerminalHost::EndKeepingScreen(const Console& console) { impl_->Leave(&console); }

void TerminalHost::Restore() { impl_->Leave(nullptr); }

}  // namespace platform
