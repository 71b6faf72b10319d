#!/usr/bin/env bash
# The layering check fails on each kind of wrong include, seeded one at a time
# into a copy of the source tree, and passes on the copy as it is.
set -u
checker=$1
src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/plyedit-layering.XXXXXX")
trap 'rm -rf "$work"' EXIT

fresh_copy() {
  rm -rf "$work/src"
  cp -r "$src" "$work/src"
}

fresh_copy
"$checker" "$work/src" >/dev/null || { echo "FAIL: the unchanged tree is refused"; exit 1; }

# file | line added to it
seeds=(
  'platform/toolkit/box.cpp|#include "platform/terminal/colours.h"'
  'platform/console/console.cpp|#include "platform/dos/dos_files.h"'
  'platform/dos/names.cpp|#include "platform/console/console.h"'
  'platform/dos/names.cpp|#include "platform/machine.h"'
  'platform/machine.cpp|#include "platform/toolkit/dialogs.h"'
  'textout/coded_text.cpp|#include "editor/editor_state.h"'
  'editor/credits.cpp|#include "platform/terminal/terminal_host.h"'
  'editor/credits.cpp|#include <curses.h>'
  'platform/toolkit/box.cpp|#include <ncursesw/curses.h>'
  'cli/routing.cpp|#include "platform/terminal/terminal_host.h"'
  'cli/routing.cpp|#include "platform/run_on_terminal.h"'
  'cli/routing.cpp|#include "platform/toolkit/dialogs.h"'
  'editor/credits.cpp|#include "cli/routing.h"'
)
for seed in "${seeds[@]}"; do
  file=${seed%%|*}
  line=${seed#*|}
  fresh_copy
  [ -e "$work/src/$file" ] || { echo "FAIL: $file is not in the tree any more"; exit 1; }
  printf '%s\n' "$line" >>"$work/src/$file"
  if "$checker" "$work/src" >/dev/null 2>&1; then
    echo "FAIL: $line in $file was not refused"
    exit 1
  fi
  echo "ok: refused $line in $file"
done
