// Helpers for the dialog tests: a machine on a headless host whose screen is
// full of distinct cells, and ways to find a dialog on a recorded screen.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/console/console.h"
#include "platform/console/headless.h"
#include "platform/machine.h"
#include "platform/toolkit/style.h"

namespace platform::testing {

struct DialogMachine {
  // The editor's settings for the whole run: no Help button, no close icon.
  DialogMachine() : machine(host) {
    machine.dialogs.helpButton = false;
    machine.dialogs.closeIcon = false;
    host.recordScreens = true;
  }
  HeadlessHost host;
  Machine machine;

  // The screen at the n-th key wait (0 is the dialog as it first opened).
  const Console& Shown(std::size_t n = 0) const {
    if (n >= host.waitScreens.size()) {
      ADD_FAILURE() << "no key wait " << n << " (" << host.waitScreens.size() << " recorded)";
      static const Console empty;
      return empty;
    }
    return host.waitScreens[n];
  }
};

// Every cell different from its neighbours in character and attribute, the
// attribute blinking on a coloured background, the cursor somewhere odd.
inline void FillWithPattern(Console& console) {
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      int n = (row - 1) * kColumns + (col - 1);
      CellAt(console, col, row) =
          Cell{static_cast<std::uint8_t>(33 + n % 200), static_cast<std::uint8_t>((n * 7) % 256)};
    }
  }
  console.attribute = 0xCE;  // blinking yellow on red
  console.column = 71;
  console.row = 23;
  console.cursorShape = CursorShape::Block;
  console.cursorVisible = true;
}

// The first place (column, row) where `text` stands on the screen.
inline std::optional<std::pair<int, int>> FindText(const Console& console,
                                                   const std::string& text) {
  for (int row = 1; row <= kRows; ++row) {
    auto at = RowText(console, row).find(text);
    if (at != std::string::npos) return std::pair{static_cast<int>(at) + 1, row};
  }
  return std::nullopt;
}

inline bool Shows(const Console& console, const std::string& text) {
  return FindText(console, text).has_value();
}

// The run of cells in the field colours (its own, and its selection's where
// the default is selected) on a row: its first column and length.
inline std::pair<int, int> FieldCells(const Console& console, int row,
                                      std::uint8_t attribute = kWindowStyle.field,
                                      std::uint8_t selection = kWindowStyle.selection) {
  int first = 0;
  int length = 0;
  for (int col = 1; col <= kColumns; ++col) {
    const std::uint8_t at = CellAt(console, col, row).attribute;
    if (at == attribute || at == selection) {
      if (length == 0) first = col;
      ++length;
    } else if (length > 0) {
      break;
    }
  }
  return {first, length};
}

// The frame of the box whose top-left corner is the first double-line corner
// found, scanning rows from the top: left, top, right, bottom.
struct Frame {
  int left = 0, top = 0, right = 0, bottom = 0;
};
inline std::optional<Frame> FindFrame(const Console& console) {
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      if (CellAt(console, col, row).ch != 0xC9) continue;
      Frame f{col, row, col, row};
      while (f.right < kColumns && CellAt(console, f.right, row).ch != 0xBB) ++f.right;
      while (f.bottom < kRows && CellAt(console, col, f.bottom).ch != 0xC8) ++f.bottom;
      if (CellAt(console, f.right, row).ch == 0xBB && CellAt(console, col, f.bottom).ch == 0xC8) {
        return f;
      }
    }
  }
  return std::nullopt;
}

// The field row of an open prompt: the row holding the field's cells.
inline int FieldRow(const Console& console) {
  for (int row = 1; row <= kRows; ++row) {
    if (FieldCells(console, row).second > 0) return row;
  }
  return 0;
}

}  // namespace platform::testing
