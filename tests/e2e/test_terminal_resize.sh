#!/usr/bin/env bash
# The 80 x 25 screen at the top-left of any larger window; 80 x 20 to 80 x 24
# show the rows of it that matter; a smaller window shows a notice, drops
# every key typed meanwhile (none acts blind once it fits) and leaves on
# Ctrl-C; a resize redraws.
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
e2e_wait_text "at least 80 x 20."
e2e_expect_screen_has "or press Ctrl-C to leave."
e2e_expect_screen_has "(it is 60 x 20 now)"
e2e_expect_eq "$(e2e_cursor_flag)" 0 "cursor hidden under the notice"
# Keys are dropped, not held: not even q ends the program, now or later.
e2e_type ab
e2e_keys q
e2e_wait_stable
e2e_expect_screen_has "at least 80 x 20."
e2e_exited && e2e_fail "a key typed into the notice was acted on"
e2e_resize 80 19
e2e_wait_text "(it is 80 x 19 now)"
e2e_resize 80 25
e2e_wait_text "PLYEDIT terminal probe"
e2e_wait_stable
e2e_expect_row 24 "Keys read: 0"
e2e_exited && e2e_fail "the q typed into the notice ended the program once it fitted"
[ -s "$E2E_DIR/keys.log" ] && e2e_fail "keys typed into the notice were read: $(cat "$E2E_DIR/keys.log")"
e2e_keys z
e2e_wait_text "Keys read: 1"
e2e_expect_eq "$(cat "$E2E_DIR/keys.log")" "122 0" "the only key read"
e2e_note "too small: notice, keys dropped"

# 80 x 24: the top 24 rows while everything lies within them, the rows that
# end with row 25 once something stands there.
e2e_resize 80 24
e2e_wait_row 1 "XXXXXXXXXXXXXXXX"
e2e_expect_row 24 "Last: 122:000"
e2e_expect_row 23 "Keys read: 1"
# A click on the terminal's row 3 is one on the console's row 4.
e2e_type $'\e[<0;7;3M'
e2e_wait_text "Keys read: 2"
e2e_expect_eq "$(tail -1 "$E2E_DIR/keys.log")" "0 0 click 7 4" "the click's console cell"
e2e_resize 80 25
e2e_wait_row 1 "PLYEDIT terminal probe"
e2e_expect_row 25 "Last: 122:000 c7,4"
e2e_note "80 x 24: the rows that matter in view, clicks on the console's cells"

e2e_keys q
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code after q"
e2e_expect_terminal_restored
e2e_finish

# Started in a window too small, then grown.
e2e_start -w 70 -h 19 -- "$probe"
e2e_wait_text "at least 80 x 20."
e2e_resize 90 25
e2e_wait_text "Keys read: 0"
e2e_expect_row 4 "╔═╗║╚╝░█"
e2e_expect_cell 5 2 fg=1 char=X
e2e_keys z
e2e_wait_text "Keys read: 1"
# Shrinking and growing again redraws the whole screen.
e2e_resize 40 10
e2e_wait_text "at least 80 x 20."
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

# Ctrl-C leaves from the notice: the way out it names.
e2e_start -w 79 -h 25 -- "$probe"
e2e_wait_text "or press Ctrl-C to leave."
e2e_keys C-c
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 130 "exit code after Ctrl-C at the notice"
e2e_expect_terminal_restored
e2e_finish
e2e_note "Ctrl-C from the notice: exit 130, terminal restored"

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
