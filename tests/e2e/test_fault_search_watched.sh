#!/usr/bin/env bash
# A search while another process keeps looking at the editor's open files (as
# ps, lsof and system monitors do through /proc/PID/fd): the search opens the
# database once per record, and the release of each closed open waits while
# someone looks, so the next open can meet the editor's own last lock. That
# is never "in use by another program": the search runs to its end.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_large_sample "$program" "$run" 1000000
db=$run/KESHPLAY.DAT

e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 1000000"
pid=$(cat "$E2E_DIR/pid")
(while kill -0 "$pid" 2>/dev/null; do ls -l "/proc/$pid/fd" >/dev/null 2>&1; done) &
watcher=$!
e2e_type s
e2e_wait_text " Player Search "
e2e_type "nobody by this name"
e2e_keys Enter
search_over() { e2e_exited || e2e_screen_has "No match found for nobody by this name!"; }
E2E_TIMEOUT=120 e2e_wait_for "the search to end" search_over
e2e_exited && e2e_fail "the editor stopped during the search, exit $(e2e_exit_code)"
kill "$watcher" 2>/dev/null
wait "$watcher" 2>/dev/null
e2e_keys Enter
e2e_wait_gone " Search Error! "
e2e_keys q
e2e_wait_text "Credits:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code after a watched search"
e2e_expect_terminal_restored
cmp -s "$db" "$E2E_DIR/before.dat" || e2e_fail "the file changed during the search"
e2e_finish
e2e_note "fault case: a search of 1,000,000 records while another process reads the editor's open files: no match found, no error 5, exit 0, file intact"
