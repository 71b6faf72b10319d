/*
 * Picks the screen or the command line from the first argument alone, and words the message for a
 * first argument that names no command.
 */
#include "cli/routing.h"

#include <algorithm>

#include "platform/utf8_text.h"
#include "textout/text_helpers.h"

namespace cli {

Run ChooseRun(const std::vector<std::string>& args) {
  if (args.empty()) return Run::Screen;
  const std::string& first = args.front();
  if (first.size() > 1 && first[0] == '-') return Run::CommandLine;
  // Matched exactly as spelled: "list" is a command, "LIST" runs the screen.
  if (std::find(kCommandWords.begin(), kCommandWords.end(), first) != kCommandWords.end()) {
    return Run::CommandLine;
  }
  return Run::Screen;
}

std::string NoCommandLine(const std::vector<std::string>& args) {
  if (args.empty() || ChooseRun(args) != Run::Screen) return "";
  const std::string& first = args.front();
  if (textout::UpperText(first) == "/DEBUG") return "";
  std::string commands;
  for (std::size_t i = 0; i < kCommandWords.size(); ++i) {
    // With nine words, index 0 gets no separator, 1 to 7 get ", " and 8 gets " or ".
    commands += (i == 0 ? "" : i + 1 == kCommandWords.size() ? " or " : ", ");
    commands += kCommandWords[i];
  }
  return "plyedit: \"" + platform::Printable(first) +
         "\" is no command, so the full-screen editor was " + "asked for; the commands are " +
         commands;
}

}  // namespace cli
