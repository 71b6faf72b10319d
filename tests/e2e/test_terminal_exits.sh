#!/usr/bin/env bash
# Every way the program ends leaves the terminal as it was found (normal
# screen, cursor visible, the same terminal modes) and shows what must stay:
# a normal end, the screen kept for the operator, an I/O stop with its
# run-time error line and exit code, a failure, the end signals.
set -u
source "$(dirname "$0")/lib.sh"
program=$1
probe=${PLYEDIT_TERMINAL_PROBE:?the terminal probe program}

# No terminal: a clear error at once, never a hang.
err=$("$program" </dev/null 2>&1 >/dev/null)
code=$?
e2e_expect_eq "$code" 1 "exit code without a terminal"
case $err in
  *"must be a terminal"*) ;;
  *) e2e_fail "no clear error without a terminal: \"$err\"" ;;
esac
e2e_note "no terminal: error and exit 1"

# start_probe [e2e_start options]: the probe on its screen.
start_probe() {
  e2e_start "$@" -- "$probe"
  e2e_wait_text "Keys read: 0"
}

# end_with KEY CODE: the key that ends the probe, and the exit code it gives.
end_with() {
  e2e_keys "$1"
  e2e_wait_exit
  e2e_expect_eq "$(e2e_exit_code)" "$2" "exit code after $1"
  e2e_expect_terminal_restored
}

start_probe
end_with q 0
e2e_expect_eq "$(e2e_screen | tr -d ' \n')" "" "normal screen after a normal end"
# Taking over and leaving are the program's own few bytes: the alternate
# screen without the window title's save and restore (the program never sets
# a title), keypad transmit never sent (the keys sent without it are known),
# and after the alternate screen is left, nothing of curses' own end (a move
# to the last line, a line clear, the keypad and colours reset again).
e2e_expect_eq "$(tail -c 8 "$E2E_DIR/output" | od -An -c)" "$(printf '\e[?1049l' | od -An -c)" \
  "the last bytes sent"
for sent in $'\e[22;' $'\e[23;' $'\e[?1h' $'\e='; do
  grep -qaF -- "$sent" "$E2E_DIR/output" && e2e_fail "sent $(printf '%s' "$sent" | od -An -c)"
done
e2e_finish
e2e_note "normal end"

start_probe
e2e_keys r
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code after RestoreScreen"
e2e_expect_terminal_restored
e2e_expect_eq "$(e2e_cursor)" "1 1 1" "cursor where the terminal had it"
e2e_finish
# A program that goes on after giving the screen back gets it again at its
# next wait, redrawn in full.
start_probe
e2e_keys R
e2e_wait_text "Keys read: 1"
left_and_taken_again() { tr -d '\n' <"$E2E_DIR/output" | grep -qa $'\e\\[?1049l.*\e\\[?1049h'; }
e2e_wait_for "the alternate screen left and taken again" left_and_taken_again
e2e_keys z
e2e_wait_text "Keys read: 2"
e2e_expect_eq "$(e2e_alternate_on)" 1 "alternate screen again"
e2e_expect_row 4 "╔═╗║╚╝░█"
e2e_expect_row 25 "Last: 082:000 122:000"
end_with q 0
e2e_finish
e2e_note "RestoreScreen"

# The kept screen: the console's rows on the normal screen, colours kept.
start_probe
e2e_keys c  # a hidden cursor must come back all the same
e2e_wait_text "Keys read: 1"
end_with k 0
e2e_expect_row 1 "PLYEDIT terminal probe"
e2e_expect_row 4 "╔═╗║╚╝░█"
e2e_expect_row 12 "Kept on the screen."
e2e_expect_cell 2 2 fg=4 bg=0 char=X
e2e_expect_cell 5 2 fg=1 bg=0 char=X
e2e_expect_cell 2 3 bg=4 fg=15 char=b
e2e_expect_cell 1 12 fg=11 char=K
e2e_expect_cell 1 10 blink=1 char=B
e2e_expect_row 13 ""
# The cursor ends below the last row that is not blank.
e2e_expect_eq "$(e2e_cursor)" "1 13 1" "cursor after the kept screen"
e2e_finish
e2e_note "screen kept after the end"

# Without an alternate screen (vt100) the program's screen is cleared at the end,
# and what must stay is printed afresh.
start_probe -t vt100
end_with q 0
e2e_expect_eq "$(e2e_screen | tr -d ' \n')" "" "screen after a normal end on a vt100"
e2e_finish
start_probe -t vt100
end_with k 0
e2e_expect_row 1 "PLYEDIT terminal probe"
e2e_expect_row 4 "╔═╗║╚╝░█"
e2e_expect_row 12 "Kept on the screen."
e2e_expect_eq "$(e2e_screen | sed -n '13,$p' | tr -d ' \n')" "" "rows below the kept screen on a vt100"
e2e_finish
start_probe -t vt100
end_with s 5
e2e_expect_row 1 "Runtime error 005 at 0002:0031."
e2e_expect_eq "$(e2e_screen | sed -n '2,$p' | tr -d ' \n')" "" "rows below the error line on a vt100"
e2e_finish
e2e_note "no alternate screen"

# An I/O stop: the run-time error line on the normal screen, the plain words on stderr.
start_probe
end_with s 5
e2e_expect_row 1 "Runtime error 005 at 0002:0031."
case $(e2e_stderr) in
  "plyedit: "*"probe write KESHPLAY.DAT"*"access denied (error 5)") ;;
  *) e2e_fail "no plain-words line on stderr: \"$(e2e_stderr)\"" ;;
esac
e2e_expect_eq "$(e2e_stderr | wc -l)" 1 "lines on stderr"
e2e_finish
e2e_note "I/O stop"

start_probe
end_with '!' 1
e2e_expect_eq "$(e2e_stderr)" "plyedit: probe failure" "stderr after a failure"
e2e_finish
e2e_note "failure"

# The end signals, while waiting for a key and during a pause, with the cursor
# hidden or shown; exit code 128 + the signal.
for signal in TERM:143 HUP:129 INT:130 QUIT:131; do
  name=${signal%%:*}
  start_probe
  kill -s "$name" "$(e2e_pid)"
  e2e_wait_exit
  e2e_expect_eq "$(e2e_exit_code)" "${signal##*:}" "exit code after SIG$name"
  e2e_expect_terminal_restored
  e2e_finish
done
start_probe
e2e_keys c
e2e_wait_text "Keys read: 1"
e2e_keys p
e2e_wait_text "Keys read: 2"
e2e_signal TERM
e2e_wait_exit 2  # well before the pause would end
e2e_expect_eq "$(e2e_exit_code)" 143 "exit code after SIGTERM in a pause"
e2e_expect_terminal_restored
e2e_finish
e2e_note "SIGTERM, SIGHUP, SIGINT, SIGQUIT"

# A terminal type nobody knows: an error, the terminal untouched.
e2e_start -t no-such-terminal -- "$probe"
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 1 "exit code for an unknown terminal type"
case $(e2e_stderr) in
  *"no-such-terminal"*) ;;
  *) e2e_fail "no clear error for an unknown terminal: \"$(e2e_stderr)\"" ;;
esac
e2e_expect_stty_restored
e2e_note "unknown terminal type"
e2e_finish

# A terminal that cannot place the cursor (TERM=dumb) is refused as an
# unknown one is: nothing painted, no key acted on.
e2e_start -t dumb -- "$probe"
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 1 "exit code for TERM=dumb"
e2e_expect_eq "$(e2e_stderr)" 'plyedit: cannot use the terminal type "dumb": it cannot place the cursor' \
  "stderr for TERM=dumb"
e2e_expect_eq "$(e2e_output_bytes)" 0 "bytes sent to a dumb terminal"
e2e_expect_stty_restored
e2e_finish
e2e_note "TERM=dumb refused"

# TERM not set at all: the message says so.
e2e_start -- env -u TERM "$probe"
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 1 "exit code without TERM"
case $(e2e_stderr) in
  "plyedit: TERM is not set;"*) ;;
  *) e2e_fail "no clear error without TERM: \"$(e2e_stderr)\"" ;;
esac
e2e_expect_stty_restored
e2e_note "TERM unset refused"
