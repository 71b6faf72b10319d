#!/usr/bin/env bash
# First run in an empty directory: the Installation dialog asks for the data
# directory, PLYEDIT.CFG is written with the answer, and the editor starts on
# the database found there.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

data="$E2E_DIR/keshal"
e2e_write_sample "$program" "$data"
rm "$data/PLYEDIT.CFG"
work="$E2E_DIR/work"
mkdir "$work"

e2e_start -d "$work" -- "$program"
e2e_wait_text "Enter path to MORV Keshal IGM"
e2e_expect_screen_has "Installation"
e2e_note "the installation dialog asks for the path"

# Typed in lower case, without the final separator: stored upper-cased, with
# the DOS separator added.
e2e_type "${data,,}"
e2e_keys Enter
e2e_wait_text "Record Number:  1 of 12"
e2e_expect_screen_has "(1) Real Name    : Tamsin Blackwood"
e2e_note "the editor starts on the database found there"

expected=$(printf '%s\\\r\n' "${data^^}" | od -An -c)
e2e_expect_eq "$(od -An -c "$work/PLYEDIT.CFG")" "$expected" "PLYEDIT.CFG"
e2e_note "PLYEDIT.CFG holds the upper-cased path, its separator and CR LF"

e2e_keys q
e2e_wait_text "Database Path: ${data^^}\\KESHPLAY.DAT"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
e2e_expect_terminal_restored
e2e_finish

# The next run reads the file and asks nothing.
e2e_start -d "$work" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
e2e_keys q
e2e_wait_text "Database Path:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code of the second run"
e2e_note "the second run uses PLYEDIT.CFG"
