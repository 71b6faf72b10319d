#!/usr/bin/env bash
# SIGTERM, SIGHUP, SIGINT and SIGQUIT end the editor wherever it waits: in the
# command loop, inside a dialog, during a pause. Each time the terminal is left
# as it was found (normal screen, cursor visible, the same stty modes), the
# exit code is 128 + the signal, and the file holds exactly the write that
# completed before the signal (a Fairy Rescue toggle of record 1).
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
cp "$run/KESHPLAY.DAT" "$E2E_DIR/pristine.dat"

# The database after G on record 1: byte 101 toggled between 0 and 1.
expected=$E2E_DIR/expected.dat
cp "$E2E_DIR/pristine.dat" "$expected"
old=$(od -An -tu1 -j101 -N1 "$expected" | tr -d ' ')
printf "\\$(printf '%03o' $((old ^ 1)))" | dd of="$expected" bs=1 seek=101 conv=notrunc status=none
if [ "$old" = 1 ]; then toggled="Fairy Rescue? : Nope!"; else toggled="Fairy Rescue? : Yes!"; fi

# to_context NAME: brings the editor to the place the signal is sent in.
to_context() {
  case $1 in
    loop) ;;
    dialog)
      e2e_type "5"
      e2e_wait_text " Max HitPoints Today Change"
      ;;
    pause)
      e2e_type "3"
      e2e_wait_text "field is display-only"
      ;;
  esac
}

cases=0
for signal in TERM:15 HUP:1 INT:2 QUIT:3; do
  name=${signal%%:*}
  number=${signal##*:}
  for context in loop dialog pause; do
    cp "$E2E_DIR/pristine.dat" "$run/KESHPLAY.DAT"
    e2e_start -d "$run" -- "$program"
    e2e_wait_text "Input key to change"
    e2e_expect_eq "$(e2e_alternate_on)" 1 "alternate screen while running"
    e2e_type "g"
    e2e_wait_text "$toggled"
    to_context "$context"
    started=$SECONDS
    e2e_signal "$name"
    e2e_wait_exit 5
    # A pause ends at the signal, not after its three seconds.
    [ $((SECONDS - started)) -lt 3 ] || e2e_fail "SIG$name in the $context took until the pause ended"
    e2e_expect_eq "$(e2e_exit_code)" $((128 + number)) "exit code after SIG$name in the $context"
    e2e_expect_terminal_restored
    cmp -s "$run/KESHPLAY.DAT" "$expected" ||
      e2e_fail "after SIG$name in the $context the file is not the one completed write"
    e2e_finish
    cases=$((cases + 1))
    e2e_note "signal case: SIG$name in the $context: exit $((128 + number)), terminal restored, file holds the completed write"
  done
done
e2e_note "$cases signal cases"
