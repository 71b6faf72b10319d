#!/usr/bin/env bash
# Paging through the demo with "]" and "[" (wrapping at both ends) and finding
# players by part of a name: a declined search leaves the screen as it was.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
cp "$run/KESHPLAY.DAT" "$E2E_DIR/before.dat"

e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
e2e_type "["
e2e_wait_text "Record Number:  12 of 12"
e2e_expect_screen_has "Sable Morrow"
e2e_type "]"
e2e_wait_text "Record Number:  1 of 12"
e2e_expect_screen_has "Tamsin Blackwood"
e2e_type "]]"
e2e_wait_text "Record Number:  3 of 12"
e2e_note "navigation wraps at both ends"

e2e_wait_stable
screen_before=$(e2e_screen)
e2e_type "s"
e2e_wait_text " Player Search "
e2e_expect_screen_has "Enter full or partial name:"
e2e_type "marsh"
e2e_keys Enter
e2e_wait_text "Are you looking for:"
e2e_expect_screen_has '`2Marsh`0wight known as Ysolde Marsh?'
e2e_keys M-n
e2e_wait_text " Search Error! "
e2e_expect_screen_has "No match found for marsh!"
e2e_keys Enter
e2e_wait_gone " Search Error! "
e2e_wait_stable
e2e_expect_eq "$(e2e_screen)" "$screen_before" "the screen after a declined search"
e2e_note "a declined search"

e2e_type "s"
e2e_wait_text " Player Search "
e2e_keys Escape
e2e_wait_text "No match found for !"
e2e_keys Enter
e2e_wait_gone " Search Error! "

e2e_type "S"
e2e_wait_text " Player Search "
e2e_type "qUiLl"
e2e_keys Enter
e2e_wait_text "Are you looking for:"
e2e_expect_screen_has "Quill known as Bartholomew Quill?"
e2e_keys Enter
e2e_wait_text "Record Number:  4 of 12"
e2e_expect_row 4 "  (1) Real Name    : Bartholomew Quill"
e2e_note "a search accepted"

e2e_keys q
e2e_wait_text "Credits:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
e2e_expect_terminal_restored
cmp "$run/KESHPLAY.DAT" "$E2E_DIR/before.dat" >&2 || e2e_fail "navigation or search changed the file"
