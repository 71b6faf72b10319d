#!/usr/bin/env bash
# The command line meets a database held by another process (an fcntl lock,
# as the module or a DOS emulator holds one): one line that says so, status 1,
# and the database byte for byte as before.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
db=$run/KESHPLAY.DAT
cp "$db" "$E2E_DIR/pristine.dat"
(cd "$run" && "$program" export "$E2E_DIR/backup.json" </dev/null) || e2e_fail "no export"

e2e_hold_lock fcntl "$db"

for args in "list" "show 1" "set 1 Gems=5" "reset 1" "delete 1 --debug" "import $E2E_DIR/backup.json"; do
  # shellcheck disable=SC2086
  (cd "$run" && "$program" $args </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err")
  status=$?
  e2e_expect_eq "$status" 1 "exit status of $args"
  e2e_expect_eq "$(cat "$E2E_DIR/err")" "plyedit: KESHPLAY.DAT is in use (locked by another program)" \
    "standard error of $args"
  [ -s "$E2E_DIR/out" ] && e2e_fail "$args wrote to standard output"
  cmp -s "$db" "$E2E_DIR/pristine.dat" || e2e_fail "$args changed the locked database"
  e2e_note "fault case: $args on a locked database: status 1, the message, file intact"
done
e2e_release_lock

(cd "$run" && "$program" set 1 Gems=5 </dev/null >/dev/null) || e2e_fail "set after the lock went"
e2e_note "the same command works once the lock is gone"
