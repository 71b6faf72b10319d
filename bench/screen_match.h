// Does the terminal show what the console holds? DOS colours are numbered
// differently from ANSI ones; a blank shows only its background.
#pragma once

#include <string>

#include "platform/console/console.h"
#include "vt_screen.h"

namespace bench {

int AnsiColour(int dosColour);

enum class Match {
  Loose,  // text in ASCII cells, any glyph elsewhere; default colours pass for grey on black
  Exact,  // every glyph and colour as the PC shows it, and the cursor
};

bool ShowsConsole(const VtScreen& vt, const platform::Console& console, Match match);
// The first difference, for diagnostics; empty when they agree.
std::string FirstDifference(const VtScreen& vt, const platform::Console& console, Match match);

}  // namespace bench
