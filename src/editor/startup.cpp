// Placeholder until this part of the editor lands.
#include "editor/startup.h"

#include <stdexcept>

namespace editor {

[[noreturn]] static void NotYet() { throw std::logic_error("startup not built yet"); }

int RunEditor(Editor&, const std::vector<std::string>&) { NotYet(); }
void LoadConfiguration(Editor&) { NotYet(); }
void RunInstallation(Editor&) { NotYet(); }
void ShowCredits(Editor&) { NotYet(); }

}  // namespace editor
