#!/usr/bin/env bash
# SIGTERM, SIGHUP, SIGINT and SIGQUIT end the editor wherever it waits: in the
# command loop, inside a dialog, during a pause; so do Ctrl-C and Ctrl-\
# typed at the terminal. Each time the terminal is left as it was found
# (normal screen, cursor visible, the same stty modes, no mouse reports), the
# exit code is 128 + the signal, and the file holds exactly the write that
# completed before the signal (a Fairy Rescue toggle of record 1). Ctrl-Z
# stops it as job control expects.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
cp "$run/KESHPLAY.DAT" "$E2E_DIR/pristine.dat"

# The database after G on record 1: byte 101 toggled between 0 and 1.
expected=$E2E_DIR/expected.dat
toggled=$(e2e_toggled_copy "$E2E_DIR/pristine.dat" "$expected")

# to_context NAME: brings the editor to the place the signal is sent in.
to_context() {
  case $1 in
    loop) ;;
    dialog)
      e2e_type "5"
      e2e_wait_text " Max HitPoints Today Change"
      ;;
    pause)
      e2e_type "3"
      e2e_wait_text "field is display-only"
      ;;
  esac
}

modes() { e2e_tmux display-message -p -t "$E2E_PANE" '#{mouse_standard_flag}#{mouse_sgr_flag}'; }

cases=0
for signal in TERM:15:kill HUP:1:kill INT:2:kill QUIT:3:kill INT:2:C-c 'QUIT:3:C-\'; do
  name=${signal%%:*}
  number=${signal#*:}
  number=${number%%:*}
  how=${signal##*:}
  [ "$how" = kill ] && by="SIG$name" || by="$how typed"
  for context in loop dialog pause; do
    cp "$E2E_DIR/pristine.dat" "$run/KESHPLAY.DAT"
    e2e_start -d "$run" -- "$program"
    e2e_wait_text "Input key to change"
    e2e_expect_eq "$(e2e_alternate_on)" 1 "alternate screen while running"
    e2e_type "g"
    e2e_wait_text "$toggled"
    to_context "$context"
    started=$SECONDS
    if [ "$how" = kill ]; then e2e_signal "$name"; else e2e_keys "$how"; fi
    e2e_wait_exit 5
    # A pause ends at the signal, not after its three seconds.
    [ $((SECONDS - started)) -lt 3 ] || e2e_fail "$by in the $context took until the pause ended"
    e2e_expect_eq "$(e2e_exit_code)" $((128 + number)) "exit code after $by in the $context"
    e2e_expect_terminal_restored
    e2e_expect_eq "$(modes)" 00 "mouse reports after $by in the $context"
    cmp -s "$run/KESHPLAY.DAT" "$expected" ||
      e2e_fail "after $by in the $context the file is not the one completed write"
    e2e_finish
    cases=$((cases + 1))
    e2e_note "signal case: $by in the $context: exit $((128 + number)), terminal restored, file holds the completed write"
  done
done
e2e_note "$cases signal cases"


# A stop the editor cannot see coming (SIGSTOP): whatever the shell writes on
# the screen meanwhile is painted over at SIGCONT, and keys are read again.
# The shell's lines leave the cursor on the last row, where neither curses nor
# the editor put it; on a terminal without bce (screen) the clear must still
# begin at the top.
pane_tty() { e2e_tmux display-message -p -t "$E2E_PANE" '#{pane_tty}'; }
alternate_is() { [ "$(e2e_alternate_on)" = "$1" ]; }
for term in xterm-256color screen; do
  cp "$E2E_DIR/pristine.dat" "$run/KESHPLAY.DAT"
  e2e_start -t "$term" -d "$run" -- "$program"
  e2e_wait_text "Input key to change"
  title=$(e2e_row 1)
  header=$(e2e_row 2)
  e2e_signal STOP
  {
    printf '\r\n[1]+  Stopped, said the shell\r\n'
    for line in $(seq 1 30); do printf 'shell line %s\r\n' "$line"; done
    printf 'shell prompt$ fg'
  } >"$(pane_tty)"
  e2e_wait_text "shell prompt$ fg"
  e2e_signal CONT
  e2e_wait_gone "shell prompt"
  e2e_wait_row 2 "$header"
  e2e_wait_stable
  e2e_expect_row 1 "$title"
  e2e_screen | grep -q "shell line" && e2e_fail "with $term the shell's lines stayed on the screen"
  e2e_type "]"
  e2e_wait_text "Record Number:  2 of"
  e2e_type "Q"
  e2e_keys Enter
  e2e_wait_exit
  e2e_expect_terminal_restored
  e2e_finish
  e2e_note "SIGSTOP with $term: the screen painted whole again at SIGCONT"
done

# A stop asked for (SIGTSTP, from a shell with job control): the terminal is
# given back for as long as the editor is stopped, and taken again with the
# screen whole when the shell brings it back with fg.
# (The shell's prompt and messages go to the harness's error file.)
stopped() { case $(ps -o stat= -p "$editor") in T*) true ;; *) false ;; esac; }
e2e_start -d "$run" -- bash --norc --noprofile -i
e2e_type "$program"
e2e_keys Enter
e2e_wait_text "Input key to change"
header=$(e2e_row 2)
# The editor is the shell's child (other tests run the same program at the same time).
editor=$(pgrep -P "$(e2e_pid)") || e2e_fail "no editor process"
kill -s TSTP "$editor"
e2e_wait_for "the editor to stop" stopped
e2e_wait_for "the normal screen while stopped" alternate_is 0
e2e_expect_eq "$(e2e_cursor_flag)" 1 "cursor visible while stopped"
# The window changes while the editor is stopped: no SIGWINCH reaches it.
e2e_resize 70 20
e2e_type "fg"
e2e_keys Enter
e2e_wait_for "the alternate screen again" alternate_is 1
e2e_wait_text "(it is 70 x 20 now)"
e2e_resize 80 25
e2e_wait_row 2 "$header"
e2e_type "]"
e2e_wait_text "Record Number:  2 of"
e2e_type "Q"
e2e_keys Enter
e2e_wait_for "the editor to end" e2e_not kill -0 "$editor" 2>/dev/null
e2e_expect_eq "$(e2e_alternate_on)" 0 "alternate screen after the end"
e2e_expect_eq "$(e2e_cursor_flag)" 1 "cursor visible after the end"
e2e_type "exit"
e2e_keys Enter
e2e_wait_exit
e2e_expect_stty_restored
e2e_finish
e2e_note "SIGTSTP: terminal given back while stopped, taken again whole at fg"

# Ctrl-Z typed at the editor, from a shell with job control: the terminal and
# its mouse reports given back while it is stopped, both taken again at fg.
e2e_start -d "$run" -- bash --norc --noprofile -i
e2e_type "$program"
e2e_keys Enter
e2e_wait_text "Input key to change"
header=$(e2e_row 2)
editor=$(pgrep -P "$(e2e_pid)") || e2e_fail "no editor process"
e2e_expect_eq "$(modes)" 11 "mouse reports while running"
e2e_keys C-z
e2e_wait_for "the editor to stop" stopped
e2e_wait_for "the normal screen while stopped" alternate_is 0
e2e_expect_eq "$(e2e_cursor_flag)" 1 "cursor visible while stopped"
e2e_expect_eq "$(modes)" 00 "mouse reports while stopped"
e2e_type "fg"
e2e_keys Enter
e2e_wait_for "the alternate screen again" alternate_is 1
e2e_wait_row 2 "$header"
e2e_expect_eq "$(modes)" 11 "mouse reports after fg"
e2e_type "]"
e2e_wait_text "Record Number:  2 of"
e2e_keys C-c
e2e_wait_for "the editor to end" e2e_not kill -0 "$editor" 2>/dev/null
e2e_wait_for "the normal screen after Ctrl-C" alternate_is 0
e2e_expect_eq "$(e2e_cursor_flag)" 1 "cursor visible after Ctrl-C"
e2e_expect_eq "$(modes)" 00 "mouse reports after Ctrl-C"
e2e_type "exit"
e2e_keys Enter
e2e_wait_exit
e2e_expect_stty_restored
e2e_finish
e2e_note "signal case: Ctrl-Z typed: terminal and mouse reports given back while stopped, taken again at fg; Ctrl-C then leaves"
