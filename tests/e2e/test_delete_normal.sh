#!/usr/bin/env bash
# X outside debug mode: the notice for about four seconds, then the record
# screen again, no question, and the file byte for byte as before.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
cp "$run/KESHPLAY.DAT" "$E2E_DIR/before.dat"

e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
e2e_wait_stable
screen_before=$(e2e_screen)
e2e_type "X"
e2e_wait_row 22 "  The Delete Player Record option is only usable when PLYEDIT"
e2e_expect_row 23 "  is executed in Debug Mode, using the /Debug parameter."
e2e_expect_row 24 "  This option should only be used to deal with cheating players."
e2e_expect_cell 7 22 fg=9
e2e_wait_gone "The Delete Player Record option" 8
e2e_wait_stable
e2e_expect_eq "$(e2e_screen)" "$screen_before" "the screen after the notice"
e2e_expect_screen_has "Tamsin Blackwood"
e2e_keys q
e2e_wait_text "Credits:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
cmp "$run/KESHPLAY.DAT" "$E2E_DIR/before.dat" >&2 || e2e_fail "the file changed"
e2e_note "the notice only, the file untouched"
