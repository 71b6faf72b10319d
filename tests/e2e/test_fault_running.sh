#!/usr/bin/env bash
# Faults that meet the editor while it runs, in a real terminal: the database
# removed, or locked by another process (an fcntl lock or a native tool's
# flock) between two commands, and a file size limit that refuses or cuts
# short a record's write. The stop comes at the next access with its
# documented exit code, never a death by SIGXFSZ; the terminal is left as it
# was found and the file holds exactly the completed writes.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
cp "$run/KESHPLAY.DAT" "$E2E_DIR/pristine.dat"
db=$run/KESHPLAY.DAT

# Removed between two commands: the next record is looked for and not found.
e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
rm "$db"
e2e_type "]"
e2e_expect_stop 2 "Runtime error 002 at 0001:0110." "database removed"
[ ! -e "$db" ] || e2e_fail "the removed database was created again"
e2e_finish
e2e_note "fault case: database removed while running: exit 2, terminal restored, nothing recreated"

# Locked by another process between two commands.
cp "$E2E_DIR/pristine.dat" "$db"
e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
e2e_hold_lock fcntl "$db"
e2e_type "g"
e2e_expect_stop 5 "Runtime error 005 at 0001:0190." "database locked while running"
e2e_release_lock
cmp -s "$db" "$E2E_DIR/pristine.dat" || e2e_fail "the locked database changed"
e2e_finish
e2e_note "fault case: database locked while running: exit 5, terminal restored, file intact"

# A native tool's BSD flock taken between two commands: met as the fcntl lock is.
cp "$E2E_DIR/pristine.dat" "$db"
e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
e2e_hold_lock flock "$db"
e2e_type "g"
e2e_expect_stop 5 "Runtime error 005 at 0001:0190." "database flocked while running"
case $(e2e_stderr) in
  *"in use by another program"*) ;;
  *) e2e_fail "the plain words do not say the file is in use: $(e2e_stderr)" ;;
esac
e2e_release_lock
cmp -s "$db" "$E2E_DIR/pristine.dat" || e2e_fail "the flocked database changed"
e2e_finish
e2e_note "fault case: database flocked by a native tool while running: exit 5, terminal restored, file intact"

# A file size limit of 1024 bytes (ulimit -f 1) on a file of 1224: record 12
# (from byte 1122) cannot be written at all, record 11 (1020-1121) only up to
# the limit. Both are error 101, and the cut write is undone.
for record in 12 11; do
  cp "$E2E_DIR/pristine.dat" "$db"
  e2e_start -d "$run" -- bash -c 'ulimit -f 1 && exec "$0"' "$program"
  e2e_wait_text "Record Number:  1 of 12"
  e2e_type "["
  [ "$record" = 11 ] && e2e_type "["
  e2e_wait_text "Record Number:  $record of 12"
  e2e_type "1"
  e2e_wait_text " Player Real Name Change "
  e2e_keys Home
  e2e_type "Renamed "
  e2e_keys Enter
  e2e_expect_stop 101 "Runtime error 101 at 0001:01B8." "record $record past the file size limit"
  cmp -s "$db" "$E2E_DIR/pristine.dat" || e2e_fail "record $record: the file changed"
  e2e_finish
  e2e_note "fault case: file size limit at record $record: exit 101 (no SIGXFSZ), terminal restored, file intact"
done
