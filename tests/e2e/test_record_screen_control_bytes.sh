#!/usr/bin/env bash
# Names are bytes of the PC character set: an escape sequence or a bell stored
# in a name is shown as its glyphs and never reaches the terminal as a
# command; tilde commands in a name act on the program's own screen only.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

mkdir "$E2E_DIR/data"
# RealName "A" ESC "]2;Q" BEL "B", a title-setting command (8 of 50), GameName
# "Zed~X60far" (10 of 20), statistics 0.
{
  printf '\010A\033]2;Q\007B'; head -c 42 /dev/zero
  printf '\012Zed~X60far'; head -c 10 /dev/zero
  head -c 30 /dev/zero
} >"$E2E_DIR/data/KESHPLAY.DAT"
[ "$(wc -c <"$E2E_DIR/data/KESHPLAY.DAT")" -eq 102 ] || e2e_fail "the test record is not 102 bytes"
printf './\r\n' >"$E2E_DIR/data/PLYEDIT.CFG"

e2e_start -d "$E2E_DIR/data" -- "$program"
e2e_wait_text "Input key to change"
e2e_wait_stable
e2e_expect_row 1 "               ** MORV Keshal's Player Database Editor v1.17 Beta **"
e2e_expect_row 4 "  (1) Real Name    : A←]2;Q•B"
e2e_note "an escape sequence in a name shows as glyphs"

# ~X60 moved the rest of the game name to column 60, over nothing else.
e2e_expect_eq "$(e2e_text_at 22 5 3)" "Zed" "game name before the tilde command"
e2e_expect_eq "$(e2e_text_at 60 5 3)" "far" "game name after the tilde command"
e2e_expect_screen_has "(3) Player #: 0"
e2e_note "a tilde command in a name moves the program's own cursor"

e2e_keys q
e2e_wait_text "Database Path:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
e2e_expect_terminal_restored
if LC_ALL=C grep -q $'\a' "$E2E_DIR/output"; then e2e_fail "a bell byte reached the terminal"; fi
if LC_ALL=C grep -qF $'\033]2;Q' "$E2E_DIR/output"; then e2e_fail "the name's escape sequence reached the terminal"; fi
e2e_note "nothing of the name reached the terminal as a command"
