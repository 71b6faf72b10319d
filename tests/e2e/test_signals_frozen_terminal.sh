#!/usr/bin/env bash
# A terminal that stops reading (a frozen connection, a terminal window
# stopped) fills up, and the program's next write waits on it. An end signal
# still ends the program through its normal path, with the exit of 128 + the
# signal: a write to that terminal waits no longer once it came, and what the
# terminal cannot take is dropped. The file stays as it was.
set -u
source "$(dirname "$0")/lib.sh"
program=$1
# The helper is built beside the program's tests when ctest does not name it.
frozen=${PLYEDIT_FROZEN_TERMINAL:-$(dirname "$program")/tests/frozen_terminal}
[ -x "$frozen" ] || e2e_fail "the frozen terminal program is not built: $frozen"

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
cp "$run/KESHPLAY.DAT" "$E2E_DIR/before.dat"

for case in TERM:15 HUP:1 INT:2 USR1:10; do
  name=${case%%:*}
  number=${case#*:}
  "$frozen" "$run" "Record Number:" "$number" "$program" >"$E2E_DIR/frozen.out" 2>&1
  E2E_ON_FAIL="cat $E2E_DIR/frozen.out"
  e2e_expect_eq "$(head -1 "$E2E_DIR/frozen.out")" "blocked" "the terminal's state before SIG$name"
  e2e_expect_eq "$(sed -n 2p "$E2E_DIR/frozen.out")" "ended: exit $((128 + number))" \
    "how SIG$name ended the program on a terminal that reads nothing"
  cmp -s "$run/KESHPLAY.DAT" "$E2E_DIR/before.dat" || e2e_fail "SIG$name changed the file"
  e2e_note "signal case: SIG$name on a terminal that reads nothing: exit $((128 + number)), file intact"
done
