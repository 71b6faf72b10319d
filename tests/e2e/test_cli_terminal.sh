#!/usr/bin/env bash
# A command typed at a real terminal: its output on the normal screen, no
# alternate screen taken, the terminal's modes as they were, and the screen
# editor still there without a command.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"

e2e_start -w 130 -h 25 -d "$run" -- "$program" list
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit status of list"
e2e_expect_terminal_restored
e2e_expect_row 1 "Record  Game name       Real name          Player #  Visits  Max HP  Strength  Defense        Gold      Wisdom  Deleted"
e2e_expect_row 4 "     3  Lady Falconer   Renée Falconer            3       1    5200      4100     3900  2000000000     1500000  no"
e2e_note "list in a terminal 130 columns wide"
e2e_finish

e2e_start -d "$run" -- "$program" show 3
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit status of show"
e2e_expect_row 1 "Record: 3 of 12"
e2e_expect_row 12 "Gold Coins: 2000000000"
e2e_expect_terminal_restored
e2e_note "show in a terminal"
e2e_finish

e2e_start -d "$run" -- "$program" /DEBUG
e2e_wait_text "[Debug Mode]"
e2e_keys q
e2e_wait_text "Database Path:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit status of the screen"
e2e_note "/DEBUG still runs the screen"
