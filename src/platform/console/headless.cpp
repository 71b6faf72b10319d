/*
 * Plays the user for a program under test: typed scripts, pastes and clicks all join one queue,
 * and each key wait takes from its front. Pauses return immediately and add to the virtual clock,
 * and the counters let a test check what the program asked for.
 */
#include "platform/console/headless.h"

#include <string>

namespace platform {

void HeadlessHost::Type(std::string_view script) {
  std::size_t i = 0;
  while (i < script.size()) {
    char c = script[i];
    // Checked before key names, so "<<Enter>" queues the plain characters "<Enter>".
    if (c == '<' && i + 1 < script.size() && script[i + 1] == '<') {
      keys.push_back(Char('<'));
      i += 2;
      continue;
    }
    if (c == '<') {
      std::size_t close = script.find('>', i + 1);
      // A '<' with no '>' after it falls through and is queued as itself.
      if (close != std::string_view::npos) {
        auto named = KeyByName(script.substr(i + 1, close - i - 1));
        if (!named) {
          throw std::invalid_argument("unknown key name in script: " +
                                      std::string(script.substr(i, close - i + 1)));
        }
        keys.push_back(*named);
        i = close + 1;
        continue;
      }
    }
    keys.push_back(Char(static_cast<std::uint8_t>(c)));
    ++i;
  }
}

void HeadlessHost::Paste(std::string_view text) {
  ++pastes;
  // The 8-bit number wraps from 255 to 0; the second step skips 0, so pastes are numbered 1 to
  // 255.
  if (pastes == 0) ++pastes;
  for (char c : text) keys.push_back(PastedChar(static_cast<std::uint8_t>(c), pastes));
}

void HeadlessHost::Click(int column, int row) {
  keys.push_back(
      platform::Click(static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)));
}

void HeadlessHost::DropTypeAhead() {
  ++typeAheadDrops;
  keys.clear();
}

DosKey HeadlessHost::WaitKey(const Console& console) {
  ++waits;
  if (recordScreens) waitScreens.push_back(console);
  // Runs before the empty check, so the callback can still queue the key this wait returns.
  if (onWait) onWait(console);
  if (keys.empty()) throw ScriptExhausted();
  DosKey key = keys.front();
  keys.pop_front();
  return key;
}

void HeadlessHost::Pause(const Console&, int ms) {
  pauses.push_back(ms);
  clockMs += ms;
}

void HeadlessHost::EndKeepingScreen(const Console&) { ++keptScreens; }

}  // namespace platform
