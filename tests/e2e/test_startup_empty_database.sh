#!/usr/bin/env bash
# An empty KESHPLAY.DAT: reading its first record stops the program with the
# run-time error of a short read, and the plain words say what is wrong: the
# database holds no records. The terminal is left as it was found.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

: >"$E2E_DIR/KESHPLAY.DAT"
printf './\r\n' >"$E2E_DIR/PLYEDIT.CFG"

e2e_start -- "$program"
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 100 "exit code"
e2e_expect_terminal_restored
e2e_expect_row 1 "Runtime error 100 at 0001:0138."
case $(e2e_stderr) in
  "plyedit: "*"KESHPLAY.DAT"*"holds no records (error 100)") ;;
  *) e2e_fail "the plain words do not say the database is empty: \"$(e2e_stderr)\"" ;;
esac
e2e_expect_eq "$(wc -c <"$E2E_DIR/KESHPLAY.DAT" | tr -d ' ')" 0 "size of the database afterwards"
e2e_note "exit 100, the run-time error line, plain words naming the empty database"
