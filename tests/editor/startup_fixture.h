// The main sequence as main runs it, from what a fresh program has: the
// run-wide state unset, and every screen the operator waited at kept.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/startup.h"

namespace editor::testing {

class Startup : public EditorFixture {
 protected:
  Startup() {
    // RunEditor sets these itself; start from what a fresh program has.
    editor.out.TranslateBackticks = false;
    editor.DataPath.clear();
    editor.CurrentIndex = 5;
    host.recordScreens = true;
  }
  int Run(std::vector<std::string> args = {}) { return RunEditor(editor, args); }
  std::string Row(const platform::Console& console, int row) const {
    std::string text = platform::RowText(console, row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // PLYEDIT.CFG naming the fixture's directory, as an operator would type it.
  void ConfigureDataDirectory() { WriteConfiguration(dir.string() + "/\r\n"); }
};

}  // namespace editor::testing
