// Which console rows a terminal of 20 to 24 rows shows: from the top while
// everything fits, otherwise the rows ending with the lowest of the cursor and
// the text; the whole console from 25 rows; nothing below 20 rows or 80 columns.
#include "platform/terminal/viewport.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// A cell to put on an otherwise blank console before the viewport is asked for.
struct Mark {
  int row;
  Cell cell;  // put at column 40 of the row
};

TEST(Viewport, WhichRowsAreShown) {
  struct Case {
    const char* what;
    std::vector<Mark> marks;
    int cursorRow;
    int rows, columns;
    // Empty when the terminal is too small to show the console.
    std::optional<Viewport> shown;
  };
  const Cell text{'x', 0x07};
  // The first row shown is the lowest used row less the terminal's rows plus 1, but at least 1:
  // with the cursor on row 22 and 20 rows it is 22 - 20 + 1 = 3. A blank glyph counts as used only
  // with a background: attribute 0x10 has one, while in 0x87 and 0x8F the top bit is blinking, so
  // those blanks are passed over.
  const Case cases[] = {
      {"the record screen at 80 x 24", {{1, text}, {19, text}}, 19, 24, 80, Viewport{1, 24}},
      {"text on row 24, the cursor on row 24", {{24, text}}, 24, 24, 80, Viewport{1, 24}},
      {"a notice run to row 25", {{1, text}, {25, text}}, 25, 24, 80, Viewport{2, 24}},
      {"text on row 25, the cursor higher up", {{25, text}}, 12, 24, 80, Viewport{2, 24}},
      {"the cursor alone on row 25", {{3, text}}, 25, 24, 80, Viewport{2, 24}},
      {"the cursor on row 22 at 20 rows", {{19, text}}, 22, 20, 80, Viewport{3, 20}},
      {"a notice run to row 25 at 20 rows", {{25, text}}, 25, 20, 100, Viewport{6, 20}},
      {"a blank with a background is not blank",
       {{25, Cell{' ', 0x10}}},
       1,
       24,
       80,
       Viewport{2, 24}},
      {"NUL and 255 on black are blank",
       {{24, Cell{0x00, 0x0F}}, {25, Cell{0xFF, 0x8F}}},
       1,
       23,
       80,
       Viewport{1, 23}},
      {"a blinking blank on black is blank", {{25, Cell{' ', 0x87}}}, 1, 24, 80, Viewport{1, 24}},
      {"25 rows show everything", {{25, text}}, 25, 25, 80, Viewport{1, 25}},
      {"more rows and columns show everything", {{25, text}}, 25, 60, 200, Viewport{1, 25}},
      {"79 columns are too few", {}, 1, 25, 79, std::nullopt},
      {"19 rows are too few", {}, 1, 19, 120, std::nullopt},
      {"20 rows are enough", {}, 1, 20, 80, Viewport{1, 20}},
  };
  for (const Case& c : cases) {
    Console console;
    for (const Mark& mark : c.marks) CellAt(console, 40, mark.row) = mark.cell;
    console.row = c.cursorRow;
    EXPECT_EQ(ViewportOf(console, c.rows, c.columns), c.shown) << c.what;
  }
}

TEST(Viewport, AHiddenCursorCountsAsWell) {
  Console console;
  console.row = 25;
  console.cursorVisible = false;
  // The first row is 25 - 24 + 1 = 2, as for a cursor that shows. The outer parentheses keep the
  // macro from splitting its arguments at the comma in the braces.
  EXPECT_EQ(ViewportOf(console, 24, 80), (Viewport{2, 24}));
}

TEST(Viewport, TheViewMovesTheShownRowsAndTheCursorUp) {
  Console console;
  for (int row = 1; row <= kRows; ++row) {
    // Each row gets its own letter, 'A' on row 1 to 'Y' on row 25, so a moved row can be told by
    // its character.
    CellAt(console, 1, row) = Cell{static_cast<std::uint8_t>('A' + row - 1), 0x07};
  }
  console.column = 7;
  console.row = 25;
  const Console view = ViewOf(console, Viewport{2, 24});
  EXPECT_EQ(CellAt(view, 1, 1).ch, 'B');
  EXPECT_EQ(CellAt(view, 1, 24).ch, 'Y');
  EXPECT_EQ(view.row, 24);
  EXPECT_EQ(view.column, 7);
  // A view from row 1 moves nothing, so the console comes back unchanged.
  EXPECT_EQ(ViewOf(console, Viewport{1, 24}), console);
}

}  // namespace
}  // namespace platform
