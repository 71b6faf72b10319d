#include "platform/terminal/key_reader.h"

#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/terminal/capabilities.h"
#include "platform/terminal/curses.h"

namespace platform {

namespace {

// Alt+Up and Alt+Down have no fixed curses code: they get one of their own
// when the description lacks kUP3 and kDN3, and so do the Ctrl keys.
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

// More wakes than this, readable with nothing to read, are a hang-up.
constexpr int kMostSilentWakes = 100;

}  // namespace

bool HangUpWatch::HungUpAfterReading(bool readAny) {
  bool hungUp = false;
  if (readAny) {
    silentWakes_ = 0;
  } else if (wokeReadable_ && ++silentWakes_ > kMostSilentWakes) {
    hungUp = true;
  }
  wokeReadable_ = false;
  return hungUp;
}

void KeyReader::DefineFallbackKeys() {
  // Curses would read the start of a mouse report as a key of its own and
  // leave the rest as typed characters: the key decoder reads it whole.
  if (const char* mouse = Capability("kmous")) define_key(mouse, 0);
  for (const auto& fallback : kFallbackKeys) {
    if (key_defined(fallback.sequence) != 0) continue;
    int code = fallback.code != 0 ? fallback.code : UnusedKeyCode();
    if (code == 0) continue;
    if (define_key(fallback.sequence, code) == OK && fallback.code == 0) {
      fallbackKeyNames_[code] = fallback.extendedName;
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
int KeyReader::UnusedKeyCode() const {
  for (int code = KEY_MAX + 1; code < KEY_MAX + 1024; ++code) {
    if (fallbackKeyNames_.count(code)) continue;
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

std::optional<std::string_view> KeyReader::KeyName(int code) const {
  auto fallback = fallbackKeyNames_.find(code);
  if (fallback != fallbackKeyNames_.end()) return fallback->second;
  const char* name = keyname(code);
  if (name == nullptr) return std::nullopt;
  return std::string_view(name);
}

void KeyReader::Take(const TerminalInput& input) {
  std::vector<DosKey> decoded;
  DecodeInput(decoder_, input, decoded);
  for (DosKey key : decoded) {
    if (!view_ || keys_.size() >= kMaxQueuedKeys) continue;
    if (key.kind == KeyKind::Click) {
      if (key.column > kColumns || key.row > view_->rows) continue;
      key.row = static_cast<std::uint8_t>(key.row + view_->top - 1);
    }
    keys_.push_back(key);
  }
}

DosKey KeyReader::TakeKey() {
  DosKey key = keys_.front();
  keys_.pop_front();
  return key;
}

bool KeyReader::ReadAvailable(const std::function<void()>& resized) {
  bool any = false;
  for (;;) {
    wint_t code = 0;
    int kind = wget_wch(stdscr, &code);
    if (kind == ERR) {
      // Curses gave the Esc alone after its ESCDELAY: nothing came with it.
      if (decoder_.Waiting()) Take(InputNothing());
      return !hangUp_.HungUpAfterReading(any);
    }
    any = true;
    if (kind == KEY_CODE_YES) {
      if (code == KEY_RESIZE) {
        resized();
        continue;
      }
      if (auto name = KeyName(static_cast<int>(code))) Take(InputKey(*name));
      continue;
    }
    Take(InputChar(static_cast<char32_t>(code)));
  }
}

bool KeyReader::WaitForInput(std::optional<std::chrono::steady_clock::time_point> deadline,
                             const sigset_t& letThrough) {
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(STDIN_FILENO, &readable);
  timespec timeout = {};
  timespec* limit = nullptr;
  if (deadline) {
    auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
        *deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) left = std::chrono::nanoseconds(0);
    timeout.tv_sec = static_cast<time_t>(left.count() / 1000000000);
    timeout.tv_nsec = static_cast<long>(left.count() % 1000000000);
    limit = &timeout;
  }
  const int ready = pselect(STDIN_FILENO + 1, &readable, nullptr, nullptr, limit, &letThrough);
  if (ready < 0 && errno != EINTR) return false;
  hangUp_.Woke(ready > 0);
  return true;
}

}  // namespace platform
