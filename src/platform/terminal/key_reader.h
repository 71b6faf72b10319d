// Keys from the terminal as a PC keyboard gives them: curses reads them, the
// key decoder makes DOS keys of them, and they queue until the program waits
// for one.
#pragma once

#include <signal.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console/keyboard.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/viewport.h"

namespace platform {

// A terminal that stays readable but delivers nothing has hung up.
class HangUpWatch {
 public:
  // The wait for input woke: readable, or by a signal or its deadline.
  void Woke(bool readable) { wokeReadable_ = readable; }
  // After reading all the terminal had ready: true once it has woken the wait
  // readable, with nothing to read, more than 100 times in a row.
  bool HungUpAfterReading(bool readAny);

 private:
  bool wokeReadable_ = false;
  int silentWakes_ = 0;
};

class KeyReader {
 public:
  // Keys typed while the program is busy or the window is too small; a PC's
  // keyboard buffer is smaller still.
  static constexpr std::size_t kMaxQueuedKeys = 256;

  // What xterm, tmux, screen, rxvt and the Linux console send for the keys the
  // program reads, made known to curses even when TERM names another terminal
  // (a common slip over SSH). A sequence the terminal description already
  // binds keeps its meaning; the mouse's (kmous) is taken from curses, for
  // the key decoder. Once curses has the terminal.
  void DefineFallbackKeys();

  // Takes every key the terminal has ready into the queue; `resized` runs at
  // each change of the window's size, as it comes. False: the terminal has hung up.
  bool ReadAvailable(const std::function<void()>& resized);
  // Waits until the terminal has input, a signal `letThrough` lets through
  // comes, or the deadline (if any) passes. False: the terminal is gone.
  bool WaitForInput(std::optional<std::chrono::steady_clock::time_point> deadline,
                    const sigset_t& letThrough);

  bool HasKey() const { return !keys_.empty(); }
  DosKey TakeKey();
  // Drops every key queued.
  void Clear() { keys_.clear(); }

  // What the terminal shows from now on: the console's rows of the viewport,
  // or (nullopt) the too-small notice, while which every key is dropped: a
  // key typed blind must never act once the window fits again.
  void Showing(const std::optional<Viewport>& view) { view_ = view; }

  // Decodes one thing read into the queue; keys beyond its room are dropped.
  // A click goes in as one on the console's cell under the terminal's, and
  // only where the terminal shows the console.
  void Take(const TerminalInput& input);

 private:
  std::optional<std::string_view> KeyName(int code) const;
  int UnusedKeyCode() const;

  KeyDecoder decoder_;
  std::deque<DosKey> keys_;
  std::map<int, std::string> fallbackKeyNames_;  // codes of our own, by extended name
  HangUpWatch hangUp_;
  std::optional<Viewport> view_ = Viewport{};
};

}  // namespace platform
