#!/usr/bin/env bash
# A data directory without KESHPLAY.DAT: the report names the path looked for,
# stays readable in the terminal after the program ends, the cursor is shown
# again and the exit code is 0. Nothing is created.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

mkdir "$E2E_DIR/empty"
printf '%s/\r\n' "$E2E_DIR/empty" >"$E2E_DIR/PLYEDIT.CFG"
looked_for="${E2E_DIR^^}/EMPTY/KESHPLAY.DAT"

e2e_start -- "$program"
e2e_wait_text "Terminating PLYEDIT after 3 seconds delay."
e2e_wait_exit 15
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
e2e_expect_terminal_restored
e2e_note "exit code 0, normal screen, cursor visible, terminal modes as before"

e2e_expect_row 2 "  ERROR:  PLYEDIT could not locate the MORV Keshal's"
e2e_expect_row 3 "  KESHPLAY.DAT file, which is REQUIRED for you to edit"
e2e_expect_row 4 "  the IGM's database records."
e2e_expect_row 6 "  PLYEDIT looked for this file, which was not found:"
e2e_expect_row 7 "    $looked_for"
e2e_expect_row 9 "  Problem Solving Note: Make sure the PLYEDIT.CFG file contains"
e2e_expect_row 10 "  the correct path to where the IGM's data files are located."
e2e_expect_row 12 "  Terminating PLYEDIT after 3 seconds delay."
e2e_expect_row 14 "  This version is NOT usable with MORV Keshal v1.7."
e2e_note "the report stays readable after the end"

# Colours stay where the terminal has them: light red, light green, yellow.
e2e_expect_cell 3 2 fg=9 char=E
e2e_expect_cell 11 2 fg=10 char=P
e2e_expect_cell 5 7 fg=11
e2e_note "with its colours"

[ ! -e "$E2E_DIR/empty/KESHPLAY.DAT" ] || e2e_fail "a database was created"
