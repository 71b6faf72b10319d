#!/usr/bin/env bash
# Field edits in a real terminal: Gold Coins set to its highest value, a MORV
# name typed in UTF-8 with a character the PC character set lacks, both written
# to the file at once and shown again after a restart.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
cp "$run/KESHPLAY.DAT" "$E2E_DIR/expected.dat"

# The first record as the edits must leave it: GoldCoins at offset 93 is
# 2000000000 little-endian; GameName at 51 is length 5 and "Ren", 0x82 (é), "e".
# Every other byte stays, the old name's tail included.
printf '\x00\x94\x35\x77' | dd of="$E2E_DIR/expected.dat" bs=1 seek=93 conv=notrunc status=none
printf '\x05Ren\x82e' | dd of="$E2E_DIR/expected.dat" bs=1 seek=51 conv=notrunc status=none

clear_field() {
  e2e_keys End
  local i
  for i in $(seq 1 25); do e2e_keys BSpace; done
}

expect_edits_shown() {
  e2e_wait_for "Gold Coins to show 2,000,000,000" \
    test "$(e2e_text_at 51 9 14)" = "2,000,000,000 "
  e2e_expect_cell 51 9 char=2 fg=11 bg=0
  e2e_expect_cell 63 9 char=0 fg=11 bg=0
  e2e_expect_eq "$(e2e_text_at 22 5 21)" "Renée                " "MORV Name cell"
  e2e_expect_cell 25 5 char=é fg=11 bg=0
}

e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"

e2e_type "a"
e2e_wait_text " Gold Found/Lost Change"
e2e_expect_screen_has "Enter Gold Coins (0-2 Billion)?"
clear_field
e2e_type "2000000001"
e2e_keys Enter
e2e_wait_text "Error value must be in the range 0 to 2000000000"
e2e_keys Enter
e2e_wait_gone " Validation Error "
clear_field
e2e_type "2000000000"
e2e_keys Enter
e2e_wait_gone " Gold Found/Lost Change"
e2e_note "Gold Coins refused one past its limit, took the limit"

e2e_type "2"
e2e_wait_text " Player Morv Name Change "
e2e_expect_screen_has "Enter MORV Name for player"
clear_field
# "€" has no CP437 byte: it is not taken.
e2e_type "Ren€ée"
e2e_keys Enter
e2e_wait_gone " Player Morv Name Change "
expect_edits_shown
e2e_note "the cells show the new values"

cmp "$run/KESHPLAY.DAT" "$E2E_DIR/expected.dat" >&2 ||
  e2e_fail "the file does not hold exactly the two edits while the program runs"

e2e_keys q
e2e_wait_text "Credits:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
e2e_expect_terminal_restored
cmp "$run/KESHPLAY.DAT" "$E2E_DIR/expected.dat" >&2 || e2e_fail "quitting changed the file"
e2e_finish

e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
expect_edits_shown
e2e_note "the edits are there after a restart"
e2e_keys q
e2e_wait_text "Credits:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code after the restart"
