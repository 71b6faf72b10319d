// PLYEDIT on a real terminal: the editor on the terminal host.
#include "editor/editor_state.h"
#include "editor/startup.h"
#include "platform/run_on_terminal.h"

int main(int argc, char** argv) {
  return platform::RunOnTerminal(
      argc, argv, [](platform::Machine& machine, const std::vector<std::string>& args) {
        editor::Editor editor(machine);
        return editor::RunEditor(editor, args);
      });
}
