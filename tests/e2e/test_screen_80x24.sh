#!/usr/bin/env bash
# The editor in an 80 x 24 window, the default of xterm, PuTTY and most SSH
# clients: the record screen and its dialogs on rows 1-24, a notice that runs
# past the bottom with its rows and the question after it in view. A window
# below 80 x 20 shows the notice instead; what is typed there is dropped, and
# no byte of the file changes once the window fits again.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
db=$run/KESHPLAY.DAT
cp "$db" "$E2E_DIR/before.dat"

e2e_start -w 80 -h 24 -d "$run" -- "$program" /DEBUG
e2e_wait_text "Record Number:  1 of 12"
e2e_expect_row 1 "               ** MORV Keshal's Player Database Editor v1.17 Beta **"
e2e_expect_row 19 "      Input key to change, or Q to quit and save.  [Debug Mode]"

# A number edit: the dialog in view, the default selected, and what is typed replaces it.
e2e_type 5
e2e_wait_text " Max HitPoints Today Change"
e2e_expect_screen_has "Enter # of Max HitPoints (0-16,000)? 2400"
at=$(e2e_screen | grep -n "Enter # of Max HitPoints" | cut -d: -f1)
col=$(($(e2e_row "$at" | sed 's/2400.*//' | wc -m)))
e2e_expect_cell "$col" "$at" char=2 fg=15 bg=2
e2e_expect_cell $((col + 4)) "$at" char=" " bg=6
e2e_type 1234
e2e_wait_text "Enter # of Max HitPoints (0-16,000)? 1234 "
e2e_keys Enter
e2e_wait_text "(5) Max HitPoints : 1,234"
e2e_expect_row 1 "               ** MORV Keshal's Player Database Editor v1.17 Beta **"
expected=$E2E_DIR/expected.dat
cp "$E2E_DIR/before.dat" "$expected"
printf '\xd2\x04' | dd of="$expected" bs=1 seek=79 conv=notrunc status=none
cmp "$db" "$expected" >&2 || e2e_fail "the number edit did not write exactly 1,234"
e2e_note "80 x 24: a number edit, its default replaced by what is typed"

# The deletion notices run past row 24 (the cursor ends on row 25): the rows
# that end with the cursor's are shown, and the question stands over them.
e2e_type x
e2e_wait_text "is executed in Debug Mode, using the /Debug parameter."
e2e_wait_row 23 "  to Delete this Record.  Do this only if absolutely necessary!" 9
e2e_wait_text " Warning Zandrel! Player Deletion! " 5
e2e_expect_row 22 "  Usage of /DEBUG parameter was detected, so user is allowed"
e2e_expect_row 18 "  The Delete Player Record option is only usable when PLYEDIT"
e2e_expect_screen_has "Are you sure you want to delete the player :"
e2e_keys Escape
e2e_wait_row 1 "               ** MORV Keshal's Player Database Editor v1.17 Beta **"
e2e_expect_row 19 "      Input key to change, or Q to quit and save.  [Debug Mode]"
cmp -s "$db" "$expected" || e2e_fail "the declined deletion changed the file"
e2e_note "80 x 24: the notice run past the bottom in view, then the record screen again"

# Too small: a g (the Fairy Rescue toggle) typed at 79 x 25 never acts.
e2e_resize 79 25
e2e_wait_text "or press Ctrl-C to leave."
e2e_type g5
e2e_keys Enter
e2e_wait_stable
e2e_resize 80 25
e2e_wait_text "Record Number:  1 of 12"
e2e_wait_stable
e2e_expect_screen_has "(G) Fairy Rescue? : Yes!"
e2e_expect_eq "$(e2e_screen | grep -c "Max HitPoints Today Change")" 0 "a dialog opened by a key typed blind"
cmp "$db" "$expected" >&2 || e2e_fail "a key typed at 79 x 25 changed the file"
e2e_note "79 x 25: the keys typed at the notice changed no byte of the file"

e2e_keys q
e2e_wait_text "Credits:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
e2e_expect_terminal_restored
