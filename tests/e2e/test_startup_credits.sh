#!/usr/bin/env bash
# A database of one record: Q shows the credits with the database path, and
# closing them ends the program with exit code 0 and the terminal as it was.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

e2e_write_sample "$program" "$E2E_DIR/data"
head -c 102 "$E2E_DIR/data/KESHPLAY.DAT" >"$E2E_DIR/data/one" && mv "$E2E_DIR/data/one" "$E2E_DIR/data/KESHPLAY.DAT"
before=$(od -An -tx1 "$E2E_DIR/data/KESHPLAY.DAT")

e2e_start -d "$E2E_DIR/data" -- "$program"
e2e_wait_text "Record Number:  1 of 1"
e2e_keys Q
e2e_wait_text "Database Path: ${E2E_DIR^^}/DATA/KESHPLAY.DAT"
e2e_expect_screen_has "MORV Keshal's Player Database Editor Credits:"
e2e_expect_screen_has "PLYEDIT.EXE v1.17 Beta"
e2e_expect_screen_has "** Compile Date:  December 26, 2010.  January 2011 Beta."
e2e_note "Q shows the credits with the database path"

e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
e2e_expect_terminal_restored
e2e_expect_eq "$(e2e_screen | tr -d ' \n')" "" "the screen after the end"
e2e_expect_eq "$(od -An -tx1 "$E2E_DIR/data/KESHPLAY.DAT")" "$before" "the database after Q"
e2e_note "exit code 0, terminal restored, database untouched"
