#!/usr/bin/env bash
# A dialog on a real terminal: the first run in an empty directory asks for
# the module's path in the " Installation " prompt; Alt+O closes it, takes the
# typed path and the program goes on to its report.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
mkdir -p "$run"

e2e_start -d "$run" -- "$program"
e2e_wait_text " Installation "
e2e_wait_stable

# The framed box, its title on the top frame, the two buttons without tildes.
title_row=$(e2e_screen | grep -nF " Installation " | cut -d: -f1)
e2e_row "$title_row" | grep -qF "╔" || e2e_fail "the title is not on the top frame"
e2e_row "$title_row" | grep -qF "╗" || e2e_fail "the top frame has no right corner"
prompt_row=$(e2e_screen | grep -nF "Enter path to MORV Keshal IGM" | cut -d: -f1)
[ -n "$prompt_row" ] || e2e_fail "no prompt"
buttons=$(e2e_screen | grep -F "   OK   " | grep -F " Cancel ")
[ -n "$buttons" ] || e2e_fail "the OK and Cancel buttons are not on one row"
e2e_screen | grep -qF "~" && e2e_fail "a tilde is shown"
e2e_screen | grep -qF "Help" && e2e_fail "a Help button is shown in this run"
e2e_note "the box, its title, its prompt and its buttons"

# column_of ROW TEXT: the column where TEXT starts on row ROW, in characters.
column_of() {
  local LC_ALL=C.UTF-8 line before
  line=$(e2e_row "$1")
  before=${line%%"$2"*}
  echo $((${#before} + 1))
}

# Colours: a blue window with a yellow title on the real terminal.
title_col=$(($(column_of "$title_row" " Installation ") + 1))
e2e_expect_cell "$title_col" "$title_row" bg=4 fg=11 char=I
e2e_note "the title's colours"

# The text cursor stands in the empty field, right after the prompt and its gap.
field_col=$(($(column_of "$prompt_row" "Enter path") + 30))
e2e_expect_eq "$(e2e_cursor)" "$field_col $prompt_row 1" "the cursor in the field"

e2e_type 'c:\doors\keshal'
e2e_wait_text 'c:\doors\keshal'
e2e_expect_eq "$(e2e_text_at "$field_col" "$prompt_row" 15)" 'c:\doors\keshal' "the typed text in the field"
e2e_expect_eq "$(e2e_cursor)" "$((field_col + 15)) $prompt_row 1" "the cursor after the typed text"
e2e_note "typing into the field"

e2e_keys M-o
e2e_wait_gone " Installation "
e2e_wait_text "Terminating"
e2e_wait_exit 8
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
e2e_expect_terminal_restored
printf 'C:\\DOORS\\KESHAL\\\r\n' >"$E2E_DIR/expected.cfg"
cmp -s "$run/PLYEDIT.CFG" "$E2E_DIR/expected.cfg" ||
  e2e_fail "PLYEDIT.CFG holds $(od -An -c "$run/PLYEDIT.CFG")"
e2e_note "Alt+O closed the dialog with the typed path"
