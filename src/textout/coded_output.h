// Where colour-coded text goes. Screen texts carry their colours inline as
// backtick codes ("`" and one code character) and tilde commands ("~" and a
// command letter with its arguments). While TranslateBackticks is on, backtick
// codes are first rewritten as tilde commands; only tilde commands are carried out.
// The console's current attribute carries over between calls; nothing restores it.
#pragma once

#include "platform/machine.h"
#include "platform/text.h"

namespace textout {

using platform::Text;

struct CodedOutput {
  platform::Machine& machine;
  bool TranslateBackticks = false;  // switched on by the editor's start-up for the whole run
};

}  // namespace textout
