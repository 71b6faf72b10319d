#!/usr/bin/env bash
# The real program in its terminal frame: the report that must stay visible
# is on the normal screen after the end, a signal in the middle of a pause
# ends it cleanly, and the terminal is left as found.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
mkdir -p "$run"
printf 'C:\\NOWHERE\\\r\n' >"$run/PLYEDIT.CFG"

e2e_start -d "$run" -- "$program"
e2e_wait_text "Terminating"
e2e_expect_eq "$(e2e_alternate_on)" 1 "alternate screen while the report shows"
e2e_wait_exit 8
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code after the report"
e2e_expect_terminal_restored
e2e_expect_screen_has "C:\\NOWHERE\\KESHPLAY.DAT"
e2e_expect_screen_has "Terminating PLYEDIT after 3 seconds delay."
e2e_note "the report stays on the normal screen"
e2e_finish

e2e_start -d "$run" -- "$program"
e2e_wait_text "Terminating"
e2e_signal TERM
e2e_wait_exit 2
e2e_expect_eq "$(e2e_exit_code)" 143 "exit code after SIGTERM in the pause"
e2e_expect_terminal_restored
e2e_note "SIGTERM during the report's pause"
