#!/usr/bin/env bash
# Keys typed ahead never answer the deletion question: an impatient Enter (or
# Alt+Y) during the seven seconds of notices in debug mode is dropped when
# " Warning Zandrel! Player Deletion! " opens, and the record stays as it was
# until the question is answered. Every other pause keeps its type-ahead: the
# player number typed during its notices reaches its dialog.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
db=$run/KESHPLAY.DAT
cp "$db" "$E2E_DIR/pristine.dat"

for early in Enter M-y; do
  cp "$E2E_DIR/pristine.dat" "$db"
  e2e_start -d "$run" -- "$program" /DEBUG
  e2e_wait_text "Record Number:  1 of 12"
  e2e_type x
  e2e_wait_text "The Delete Player Record option is only usable when PLYEDIT"
  e2e_keys "$early"
  e2e_keys "$early"
  e2e_wait_text " Warning Zandrel! Player Deletion! " 9
  e2e_wait_stable
  e2e_expect_screen_has "Are you sure you want to delete the player :"
  cmp -s "$db" "$E2E_DIR/pristine.dat" || e2e_fail "$early typed ahead answered the question"
  e2e_keys M-n
  e2e_wait_gone " Warning Zandrel! Player Deletion! "
  e2e_wait_text "Input key to change"
  cmp -s "$db" "$E2E_DIR/pristine.dat" || e2e_fail "the record changed after No"
  e2e_keys q
  e2e_wait_text "Credits:"
  e2e_keys Enter
  e2e_wait_exit
  e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
  e2e_expect_terminal_restored
  e2e_finish
  e2e_note "fault case: $early typed before the deletion question: dropped, record unchanged"
done

# The player number's notices keep what is typed during them.
cp "$E2E_DIR/pristine.dat" "$db"
e2e_start -d "$run" -- "$program" /DEBUG
e2e_wait_text "Record Number:  1 of 12"
e2e_type 3
e2e_wait_text "field is display-only"
e2e_type 7
e2e_keys Enter
e2e_wait_text "(3) Player #: 7" 10
cp "$E2E_DIR/pristine.dat" "$E2E_DIR/expected.dat"
printf '\007' | dd of="$E2E_DIR/expected.dat" bs=1 seek=72 conv=notrunc status=none
cmp "$db" "$E2E_DIR/expected.dat" >&2 || e2e_fail "the player number typed ahead was not written"
e2e_keys q
e2e_wait_text "Credits:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_terminal_restored
e2e_note "keys typed during another notice reach the dialog after it"
