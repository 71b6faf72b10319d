// Which rows of the 80 x 25 console a shorter terminal shows. Today's
// terminals open at 80 x 24: there the screen is shown from its top while
// everything on it fits, and from lower down while the rows that matter (a
// notice run past the bottom, the cursor) would not. Pure.
#pragma once

#include <optional>

#include "platform/console/console.h"

namespace platform {

// The fewest rows the console is shown in; below them, or below 80 columns,
// the terminal shows a notice instead.
inline constexpr int kFewestRows = 20;

struct Viewport {
  int top = 1;       // the console row on the terminal's first row
  int rows = kRows;  // how many console rows are shown
  bool operator==(const Viewport&) const = default;
};

// A cell that shows nothing: a blank (space, NUL or 255) on black.
bool IsBlankCell(const Cell& cell);

// With 25 rows or more, the whole console. With kFewestRows to 24 rows (h),
// console rows 1..h while the cursor and every cell that is not blank lie
// within them; otherwise the h rows that end with the lower of the cursor's
// row and the last row that is not blank. nullopt for a terminal too small.
std::optional<Viewport> ViewportOf(const Console& console, int terminalRows, int terminalColumns);

// The console as the viewport shows it on the terminal's rows 1..rows: its
// rows from `top` on moved up, the cursor with them. The rows below `rows`
// are of no meaning.
Console ViewOf(const Console& console, const Viewport& viewport);

}  // namespace platform
