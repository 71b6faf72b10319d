#!/usr/bin/env bash
# The record screen of the demo data on a real terminal: the whole text, a
# label and a value at their cells in their colours, under the terminals a
# sysop may have (16 colours, the Linux console's 8 with bold for bright, a
# VT100 without colour) and in a non-UTF-8 locale.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

e2e_write_sample "$program" "$E2E_DIR/demo"

expected_rows=(
  "               ** MORV Keshal's Player Database Editor v1.17 Beta **"
  "                       KESHPLAY.DAT Record Number:  1 of 12"
  ""
  "  (1) Real Name    : Tamsin Blackwood"
  "  (2) MORV Name    : Thornweaver            (3) Player #: 1"
  "  (4) Visits Today : 2               (5) Max HitPoints : 2,400"
  "  (6) Strength Pts : 1,850           (7) Defense Points: 1,620"
  "  (8) Charm Points : 310             (9) Forest Fights : 22"
  "  (0) Gems Found   : 57          (A) Gold Coins : 1,250,000"
  "  (B) Wisdom Points: 48,200          (C) Kids Adopted  : 3"
  "  (D) Skill Use Pts: 18              (E) Searches Left : 140"
  "  (F) Lay Points   : 12              (G) Fairy Rescue? : Yes!"
  "  (H) Kids Lost    : None            (I) Fairy Counter : 3"
  ""
  "  (S) Search for Player                (]) Advance One Record"
  "  ([) Back Up One Record               (*) Reset Player Stats"
  "  (X) Delete Current Player"
  ""
  "      Input key to change, or Q to quit and save."
)

expect_record_screen() {
  local row
  for row in "${!expected_rows[@]}"; do
    e2e_expect_row $((row + 1)) "${expected_rows[$row]}"
  done
  for row in $(seq 20 25); do e2e_expect_row "$row" ""; done
}

# quit_cleanly: Q, the credits, Enter; exit code 0 and the terminal as it was.
quit_cleanly() {
  e2e_keys q
  e2e_wait_text "Database Path:"
  e2e_keys Enter
  e2e_wait_exit
  e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
  e2e_expect_terminal_restored
  e2e_finish
}

# show TERM: the demo's first record under that terminal type.
show() {
  e2e_start -t "$1" -d "$E2E_DIR/demo" -- "$program"
  e2e_wait_text "Input key to change"
  e2e_wait_stable
  expect_record_screen
}

# 16 colours: light magenta "(", white digit, light cyan label, light cyan name, yellow number.
show xterm-256color
e2e_expect_cell 3 4 char="(" fg=13 bg=0
e2e_expect_cell 4 4 char=1 fg=15 bg=0
e2e_expect_cell 7 4 char=R fg=14 bg=0
e2e_expect_cell 22 4 char=T fg=14 bg=0
e2e_expect_cell 58 6 char=2 fg=11 bg=0
e2e_expect_cell 59 5 char=1 fg=9 bg=0
e2e_expect_eq "$(e2e_cursor_flag)" 0 "cursor hidden on the record screen"
quit_cleanly
e2e_note "TERM=xterm-256color: text and colours"

# 8 colours: the bright foregrounds are bold.
show linux
e2e_expect_cell 3 4 char="(" fg=5 bold=1
e2e_expect_cell 22 4 char=T fg=6 bold=1
e2e_expect_cell 58 6 char=2 fg=3 bold=1
quit_cleanly
e2e_note "TERM=linux: text, bright colours as bold"

# No colour at all: the same text.
show vt100
e2e_expect_cell 22 4 char=T fg=default
e2e_expect_cell 3 4 char="(" fg=default
quit_cleanly
e2e_note "TERM=vt100: text"

# An accented name: its glyph in UTF-8, a plain ASCII stand-in otherwise.
dd if="$E2E_DIR/demo/KESHPLAY.DAT" of="$E2E_DIR/accent.dat" bs=102 skip=2 count=1 status=none
mkdir "$E2E_DIR/accent"
mv "$E2E_DIR/accent.dat" "$E2E_DIR/accent/KESHPLAY.DAT"
printf './\r\n' >"$E2E_DIR/accent/PLYEDIT.CFG"

e2e_start -d "$E2E_DIR/accent" -- "$program"
e2e_wait_text "Record Number:  1 of 1"
e2e_wait_stable
e2e_expect_row 4 "  (1) Real Name    : Renée Falconer"
quit_cleanly
e2e_note "UTF-8 locale: the accented letter"

e2e_start -l C -d "$E2E_DIR/accent" -- "$program"
e2e_wait_text "Record Number:  1 of 1"
e2e_wait_stable
e2e_expect_row 4 "  (1) Real Name    : Renee Falconer"
e2e_expect_row 19 "      Input key to change, or Q to quit and save."
if e2e_screen | LC_ALL=C grep -q '[^ -~]'; then e2e_fail "a byte outside printable ASCII reached the C locale's screen"; fi
quit_cleanly
e2e_note "C locale: ASCII stand-ins, the rest of the screen unchanged"
