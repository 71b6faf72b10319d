#!/usr/bin/env bash
# Deleting a demo player in debug mode: the notices, the question with the
# names, the mark in the file (old name tails kept behind the new lengths),
# and the marked record shown and found again after a restart.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
db=$run/KESHPLAY.DAT
cp "$db" "$E2E_DIR/before.dat"

# Record 2 of the demo is Orrin Dale, "`@Red `$Orrin".
e2e_start -d "$run" -- "$program" /DEBUG
e2e_wait_text "Record Number:  1 of 12"
e2e_type "]"
e2e_wait_text "Record Number:  2 of 12"
e2e_type "x"
e2e_wait_text "The Delete Player Record option is only usable when PLYEDIT"
e2e_wait_text "Usage of /DEBUG parameter was detected, so user is allowed" 8
e2e_wait_text " Warning Zandrel! Player Deletion! " 6
e2e_expect_screen_has "Are you sure you want to delete the player :"
e2e_expect_screen_has '`@Red `$Orrin known as Orrin Dale?'
cmp -s "$db" "$E2E_DIR/before.dat" || e2e_fail "the file changed before the answer"
e2e_note "the notices and the question"

e2e_keys M-y
e2e_wait_text " Record Deletion: "
e2e_expect_screen_has "next day, when it runs the New Day maintenance process."
e2e_keys Enter
e2e_wait_text "* DELETED *"
e2e_expect_row 4 "  (1) Real Name    : X"
e2e_expect_screen_has "(3) Player #: 160"
e2e_expect_screen_has "(G) Fairy Rescue? : Nope!"
e2e_expect_screen_has "(A) Gold Coins : None"
e2e_keys q
e2e_wait_text "Credits:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
e2e_expect_terminal_restored
e2e_finish

# The whole file: the old one with record 2 marked, nothing else touched.
expected=$E2E_DIR/expected.dat
cp "$E2E_DIR/before.dat" "$expected"
patch_bytes() { printf "$2" | dd of="$expected" bs=1 seek="$1" conv=notrunc status=none; }
patch_bytes 102 '\001X'
patch_bytes 153 '\013* DELETED *'
patch_bytes 174 '\240'
head -c 29 /dev/zero | dd of="$expected" bs=1 seek=175 conv=notrunc status=none
cmp "$db" "$expected" >&2 || e2e_fail "the file is not the old one with the record marked"
e2e_expect_eq "$(dd if="$db" bs=1 skip=104 count=9 status=none)" "rrin Dale" "old real name tail"
e2e_note "the mark in the file, old name tails kept"

e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
e2e_type "]"
e2e_wait_text "Record Number:  2 of 12"
e2e_expect_row 4 "  (1) Real Name    : X"
e2e_expect_screen_has "(2) MORV Name    : * DELETED *"
e2e_type "["
e2e_wait_text "Record Number:  1 of 12"
e2e_type "s"
e2e_wait_text " Player Search "
e2e_type "deleted"
e2e_keys Enter
e2e_wait_text "Are you looking for:"
e2e_expect_screen_has "* DELETED * known as X?"
e2e_keys M-y
e2e_wait_text "Record Number:  2 of 12"
e2e_expect_row 4 "  (1) Real Name    : X"
e2e_keys q
e2e_wait_text "Credits:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code after the restart"
cmp -s "$db" "$expected" || e2e_fail "looking at the record changed the file"
e2e_note "the marked record after a restart, found by a search"
