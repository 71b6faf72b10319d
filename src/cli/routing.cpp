#include "cli/routing.h"

#include <algorithm>

namespace cli {

Run ChooseRun(const std::vector<std::string>& args) {
  if (args.empty()) return Run::Screen;
  const std::string& first = args.front();
  if (first.size() > 1 && first[0] == '-') return Run::CommandLine;
  if (std::find(kCommandWords.begin(), kCommandWords.end(), first) != kCommandWords.end()) {
    return Run::CommandLine;
  }
  return Run::Screen;
}

}  // namespace cli
