#!/usr/bin/env bash
# The record write of the built editor against a file the module changed while
# the record was on the screen: a file cut shorter than the record is never
# grown back (exit 100), a record the module wrote is never overwritten with
# what the editor read before (exit 32). Nothing is written, nothing journaled,
# the terminal is left as it was found.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
db=$run/KESHPLAY.DAT
cp "$db" "$E2E_DIR/pristine.dat"

# The module removed players and cut the file to three records while record
# 12 was on the screen.
e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
e2e_type "["
e2e_wait_text "Record Number:  12 of 12"
truncate -s 306 "$db"
head -c 306 "$E2E_DIR/pristine.dat" >"$E2E_DIR/shrunk.dat"
e2e_type "g"
e2e_expect_stop 100 "Runtime error 100 at 0001:01A4." "a write past the end of a shrunk file"
case $(e2e_stderr) in
  "plyedit: cannot write record 12 of "*"KESHPLAY.DAT: the record is no longer in the file, which holds 3 records now; nothing was written (error 100)") ;;
  *) e2e_fail "the plain words of the shrunk file: \"$(e2e_stderr)\"" ;;
esac
cmp -s "$db" "$E2E_DIR/shrunk.dat" || e2e_fail "the shrunk file was written: $(wc -c <"$db") bytes"
[ ! -e "$run/PLYEDIT.JNL" ] || e2e_fail "a write that did not happen was journaled"
e2e_finish
e2e_note "fault case: a shrunk file is not regrown: exit 100, terminal restored, file as the module left it"

# The module paid record 1 its gold (GoldCoins at offset 93) while the editor
# showed it; the editor's next edit, of another field, must not undo that.
cp "$E2E_DIR/pristine.dat" "$db"
e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
printf '\x40\x42\x0f\x00' | dd of="$db" bs=1 seek=93 conv=notrunc status=none
cp "$db" "$E2E_DIR/paid.dat"
e2e_type "g"
e2e_expect_stop 32 "Runtime error 032 at 0001:01B8." "a record changed by the module"
case $(e2e_stderr) in
  "plyedit: cannot write record 1 of "*"KESHPLAY.DAT: another program changed the record since it was read; nothing was written (error 32)") ;;
  *) e2e_fail "the plain words of the changed record: \"$(e2e_stderr)\"" ;;
esac
cmp -s "$db" "$E2E_DIR/paid.dat" || e2e_fail "the module's change was overwritten"
[ ! -e "$run/PLYEDIT.JNL" ] || e2e_fail "a write that did not happen was journaled"
e2e_finish
e2e_note "fault case: a record the module changed is not overwritten: exit 32, terminal restored, the module's change kept"
