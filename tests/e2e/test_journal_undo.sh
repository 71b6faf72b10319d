#!/usr/bin/env bash
# Nothing lost by a wrong key: a gold edit and a stray "*" on the screen of the
# built editor, then `plyedit history` and `plyedit undo` twice through a pipe,
# and the file byte for byte as it was before both. Then the journal in a
# directory the editor cannot write: the edit still lands, the screen is as
# always, and one line on standard error says the change was not journaled.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
db=$run/KESHPLAY.DAT
cp "$db" "$E2E_DIR/pristine.dat"

# plyedit ARGS... : the command line with no terminal; sets $status, $out, $err.
plyedit() {
  (cd "$run" && "$program" "$@" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err")
  status=$?
  out=$(cat "$E2E_DIR/out")
  err=$(cat "$E2E_DIR/err")
}

clear_field() {
  e2e_keys End
  local i
  for i in $(seq 1 15); do e2e_keys BSpace; done
}

# Gold Coins of the record on the screen set to 5.
edit_gold() {
  e2e_type "a"
  e2e_wait_text " Gold Found/Lost Change"
  clear_field
  e2e_type "5"
  e2e_keys Enter
  e2e_wait_gone " Gold Found/Lost Change"
}

# "*" on the record on the screen, every advisory acknowledged.
reset_record() {
  e2e_type "*"
  e2e_wait_text "Advisory:" 15
  local boxes=0
  while e2e_screen_has "Advisory:"; do
    e2e_keys Enter
    boxes=$((boxes + 1))
    [ $boxes -le 20 ] || e2e_fail "the reset shows more than 20 advisories"
    e2e_wait_stable
  done
  e2e_wait_for "Player # 160 on the screen" test "$(e2e_text_at 59 5 3)" = "160"
}

quit_editor() {
  e2e_type "q"
  e2e_wait_text "Credits"
  e2e_keys Enter
  e2e_wait_exit
  e2e_expect_eq "$(e2e_exit_code)" 0 "exit code of the editor"
  e2e_expect_terminal_restored
}

e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
edit_gold
e2e_type "]"
e2e_wait_text "Record Number:  2 of 12"
reset_record
quit_editor
e2e_expect_eq "$(e2e_stderr)" "" "stderr of a run whose changes were all journaled"
e2e_finish
cmp -s "$db" "$E2E_DIR/pristine.dat" && e2e_fail "the edits did not reach the file"
[ "$(wc -l <"$run/PLYEDIT.JNL")" -eq 2 ] || e2e_fail "not two entries in PLYEDIT.JNL"
e2e_note "a gold edit and a reset on the screen, two entries in PLYEDIT.JNL"

plyedit history
e2e_expect_eq "$status" 0 "exit status of history"
first=$(sed -n 1p <<<"$out")
second=$(sed -n 2p <<<"$out")
case $first in
  *"  record 1  Thornweaver  screen-edit  GoldCoins: 1250000 -> 5") ;;
  *) e2e_fail "history's first line: \"$first\"" ;;
esac
case $second in
  *"  record 2  Red Orrin  screen-reset  PlayerNumber: 2 -> 160, "*"GoldCoins: 84500 -> 0"*) ;;
  *) e2e_fail "history's second line: \"$second\"" ;;
esac
[ "$(wc -l <<<"$out")" -eq 2 ] || e2e_fail "history shows more than two lines: $out"
e2e_note "history: the edit and the reset, newest last"

plyedit undo --dry-run
e2e_expect_eq "$status" 0 "exit status of undo --dry-run"
case $out in
  "record 2 (Red Orrin): the screen-reset of "*" would be put back: PlayerNumber: 160 -> 2, "*) ;;
  *) e2e_fail "undo --dry-run said: \"$out\"" ;;
esac
plyedit undo
e2e_expect_eq "$status" 0 "exit status of the first undo"
case $out in
  "record 2 (Red Orrin): the screen-reset of "*" put back: PlayerNumber: 160 -> 2, "*) ;;
  *) e2e_fail "the first undo said: \"$out\"" ;;
esac
plyedit undo
e2e_expect_eq "$status" 0 "exit status of the second undo"
case $out in
  "record 1 (Thornweaver): the screen-edit of "*" put back: GoldCoins: 5 -> 1250000") ;;
  *) e2e_fail "the second undo said: \"$out\"" ;;
esac
cmp -s "$db" "$E2E_DIR/pristine.dat" || e2e_fail "after two undos the file is not as it was"
e2e_note "undo twice: the file byte for byte as before the edit and the reset"

plyedit undo
e2e_expect_eq "$status" 1 "exit status of a third undo"
case $err in
  "plyedit: nothing to undo: PLYEDIT.JNL holds no change to "*"/KESHPLAY.DAT that is not undone") ;;
  *) e2e_fail "a third undo said: \"$err\"" ;;
esac
plyedit history
case $out in
  *"screen-edit  GoldCoins: 1250000 -> 5  (undone)"*"screen-reset  "*"  (undone)"*"undo  PlayerNumber: 160 -> 2"*"undo  GoldCoins: 5 -> 1250000") ;;
  *) e2e_fail "history after the undos: \"$out\"" ;;
esac
e2e_note "nothing more to undo; history marks what was undone"

# A journal the editor cannot write: a directory without write permission,
# entered as a user who is not root (root writes anywhere).
locked=$E2E_DIR/locked
mkdir "$locked"
cp "$E2E_DIR/pristine.dat" "$locked/KESHPLAY.DAT"
printf '%s/\r\n' "$locked" >"$locked/PLYEDIT.CFG"
chmod a+rw "$locked/KESHPLAY.DAT"
chmod a+r "$locked/PLYEDIT.CFG"
chmod 0555 "$locked"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "SKIP: read-only journal: no setpriv to leave root"; exit 0; }
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # The test's directory must be open to that user (read too: the data path is
  # found ignoring case), and the program reachable.
  chmod o+rx "$E2E_DIR"
  "${as_user[@]}" test -x "$program" ||
    { echo "SKIP: read-only journal: the program is not reachable as another user"; exit 0; }
fi
e2e_start -d "$locked" -- "${as_user[@]}" "$program"
e2e_wait_text "Record Number:  1 of 12"
edit_gold
e2e_expect_eq "$(e2e_text_at 51 9 14)" "5             " "Gold Coins on the screen"
quit_editor
e2e_expect_eq "$(e2e_stderr)" \
  "plyedit: 1 change could not be journaled in PLYEDIT.JNL: permission denied (error 5); undo cannot put it back" \
  "the end-of-run line"
[ ! -e "$locked/PLYEDIT.JNL" ] || e2e_fail "a journal was made in the read-only directory"
cmp -s "$locked/KESHPLAY.DAT" "$E2E_DIR/pristine.dat" && e2e_fail "the edit did not land"
chmod 0755 "$locked"
e2e_note "a journal that cannot be written: the edit lands, one line on stderr at the end"
