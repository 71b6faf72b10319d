#!/usr/bin/env bash
# A resize on a terminal without bce (screen's and tmux's own types, what TERM
# says inside them), where curses clears by writing blanks from where it
# believes the cursor is: the notice and the screen after it stand alone on
# their rows, with nothing left over of what was there before.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
header="               ** MORV Keshal's Player Database Editor v1.17 Beta **"

for term in screen tmux-256color; do
  e2e_start -t "$term" -w 80 -h 24 -d "$run" -- "$program"
  e2e_wait_text "Record Number:  1 of 12"
  e2e_expect_row 1 "$header"

  # The cursor stands on the prompt line when the window becomes too small.
  e2e_resize 79 20
  e2e_wait_text "or press Ctrl-C to leave."
  e2e_expect_row 1 "PLYEDIT needs a window"
  e2e_expect_row 2 "of at least 80 x 20."
  e2e_resize 80 24
  e2e_wait_row 1 "$header"
  e2e_note "$term: the notice alone on its rows, the record screen after it"

  # A notice that runs past row 20 moves the rows in view; grown again, the
  # header row shows the header only.
  e2e_type x
  e2e_wait_text "cheating players."
  e2e_resize 80 20
  e2e_wait_stable
  e2e_expect_screen_has "cheating players."
  e2e_resize 80 25
  e2e_wait_stable
  e2e_expect_row 1 "$header"
  e2e_expect_row 2 "                       KESHPLAY.DAT Record Number:  1 of 12"
  e2e_note "$term: grown from a moved view, no row keeps what it showed"

  e2e_keys Enter
  e2e_wait_text "Input key to change, or Q to quit and save."
  e2e_keys q
  e2e_wait_text "Credits:"
  e2e_keys Enter
  e2e_wait_exit
  e2e_expect_eq "$(e2e_exit_code)" 0 "exit code on $term"
  e2e_expect_terminal_restored
  e2e_finish
done
