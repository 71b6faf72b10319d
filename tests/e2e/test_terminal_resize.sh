#!/usr/bin/env bash
# The 80 x 25 screen at the top-left of any larger window; a smaller window
# shows a notice and holds the keys until it fits again; a resize redraws.
set -u
source "$(dirname "$0")/lib.sh"
probe=${PLYEDIT_TERMINAL_PROBE:?the terminal probe program}

e2e_start -w 100 -h 30 -- "$probe" "$E2E_DIR/keys.log"
e2e_wait_text "Keys read: 0"
e2e_expect_row 1 "PLYEDIT terminal probe"
e2e_expect_row 24 "Keys read: 0"
e2e_expect_row 26 ""
e2e_note "80 x 25 at the top-left of 100 x 30"

e2e_resize 60 20
e2e_wait_text "at least 80 x 25"
e2e_expect_screen_has "(it is 60 x 20 now)"
e2e_expect_eq "$(e2e_cursor_flag)" 0 "cursor hidden under the notice"
# Keys are held, not acted on: not even q ends the program.
e2e_type ab
e2e_wait_stable
e2e_expect_screen_has "at least 80 x 25"
e2e_keys q
e2e_wait_stable
e2e_exited && e2e_fail "a key typed into the notice was acted on"
e2e_note "too small: notice, keys held"

e2e_resize 80 24
e2e_wait_text "(it is 80 x 24 now)"
e2e_resize 80 25
# The held keys now run: a and b are read, then q ends the program.
e2e_wait_exit
e2e_expect_eq "$(sed -n '$p' "$E2E_DIR/keys.log")" "113 0" "the last key read"
e2e_expect_eq "$(wc -l <"$E2E_DIR/keys.log")" 3 "keys read"
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code after the held q"
e2e_expect_terminal_restored
e2e_finish
e2e_note "fits again: held keys acted on"

# Started in a window too small, then grown.
e2e_start -w 70 -h 20 -- "$probe"
e2e_wait_text "at least 80 x 25"
e2e_resize 90 25
e2e_wait_text "Keys read: 0"
e2e_expect_row 4 "╔═╗║╚╝░█"
e2e_expect_cell 5 2 fg=1 char=X
e2e_keys z
e2e_wait_text "Keys read: 1"
# Shrinking and growing again redraws the whole screen.
e2e_resize 40 10
e2e_wait_text "at least 80 x 25"
e2e_resize 80 25
e2e_wait_text "Keys read: 1"
e2e_expect_row 1 "PLYEDIT terminal probe"
e2e_expect_row 9 "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■"$'\xc2\xa0'
e2e_expect_row 25 "Last: 122:000"
e2e_expect_eq "$(e2e_cursor)" "1 12 1" "cursor back in place"
e2e_keys q
e2e_wait_exit
e2e_expect_terminal_restored
e2e_finish
e2e_note "started too small, grown, shrunk and grown"

# A very large window on a terminal without bce (tmux's and screen's own
# types), where curses clears by writing a blank into every cell: the start
# must not stall on that much output, and ends cleanly.
e2e_start -t tmux-256color -w 400 -h 170 -- "$probe" "$E2E_DIR/keys.log"
e2e_wait_text "Keys read: 0"
e2e_expect_row 1 "PLYEDIT terminal probe"
e2e_keys q
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code in a 400 x 170 window"
e2e_expect_terminal_restored
e2e_finish
e2e_note "400 x 170 on tmux-256color: started and ended"
