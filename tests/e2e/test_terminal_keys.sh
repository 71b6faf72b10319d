#!/usr/bin/env bash
# Keys of a real terminal reach the program as a PC keyboard gives them: the
# character, or 0 and the scan code. Esc is told from Alt+key; typed Unicode
# becomes its CP437 byte; keys typed during a pause stay queued; a repaint of
# an unchanged screen sends nothing; a paste and a click are no keys of the
# PC keyboard.
set -u
source "$(dirname "$0")/lib.sh"
probe=${PLYEDIT_TERMINAL_PROBE:?the terminal probe program}

E2E_ON_FAIL='tail -5 "$E2E_DIR/keys.log"; tail -c 300 "$E2E_DIR/output" | od -c | tail -12'
count=0
# press HOW KEY EXPECTED: sends KEY (HOW is "key" or "text") and expects the
# probe to read it as EXPECTED ("ch:scan"), or nothing when EXPECTED is "-".
press() {
  local how=$1 key=$2 want=$3 last
  if [ "$how" = text ]; then e2e_type "$key"; else e2e_keys "$key"; fi
  if [ "$want" = - ]; then
    # Nothing must come of it: the next known key must be the next one read.
    e2e_keys a
    want=097:000
  fi
  count=$((count + 1))
  e2e_wait_text "Keys read: $count"
  last=$(e2e_row 25 | awk '{print $NF}')
  [ "$last" = "$want" ] || e2e_fail "$how $key was read as $last, expected $want"
}

keys_table() {
  press key PgDn 000:081
  press key Home 000:071
  press key M-o 000:024
  press key M-Up 000:152
  press key M-Down 000:160
  press key End 000:079
  press key PgUp 000:073
  press key Up 000:072
  press key Down 000:080
  press key Left 000:075
  press key Right 000:077
  press key IC 000:082
  press key DC 000:083
  press key F1 000:059
  press key F5 000:063
  press key F10 000:068
  press key BTab 000:015
  press key Enter 013:000
  press key Escape 027:000
  press key Tab 009:000
  press key BSpace 008:000
  press key C-h 008:000
  press key C-a 001:000
  press key C-e 005:000
  # Flow control is off: Ctrl-S and Ctrl-Q are keys (Ctrl-C, Ctrl-Z and
  # Ctrl-\ are signals: test_signals.sh).
  press key C-s 019:000
  press key C-q 017:000
  press key M-c 000:046
  press key M-Y 000:021
  press key M-n 000:049
  press key M-h 000:035
  press key C-Left 000:115
  press key C-Right 000:116
  press key S-F5 000:088
  press key C-F1 000:094
  press key M-F10 000:113
  press key M-1 000:120
  press text a 097:000
  press text '~' 126:000
  press text 'é' 130:000
  press text '╔' 201:000
  press text '½' 171:000
  press text '€' -
  press text '♪' -
}

for term in xterm-256color tmux-256color screen; do
  count=0
  e2e_start -t "$term" -- "$probe" "$E2E_DIR/keys.log"
  e2e_wait_text "Keys read: 0"
  keys_table
  e2e_note "key table on $term"
  e2e_keys q
  e2e_wait_exit
  e2e_expect_eq "$(e2e_exit_code)" 0 "exit code on $term"
  e2e_expect_terminal_restored
  e2e_finish
done

e2e_start -- "$probe" "$E2E_DIR/keys.log"
e2e_wait_text "Keys read: 0"

# Keys typed during a pause wait their turn, in order.
e2e_keys p
e2e_type xy
e2e_wait_text "Keys read: 1"
e2e_wait_text "Paused."
e2e_wait_text "Keys read: 3"
e2e_expect_row 25 "Last: 112:000 120:000 121:000"
e2e_note "keys typed during a pause stay queued"

# The cursor: where the console has it, hidden and shown, a block.
e2e_wait_stable
e2e_expect_eq "$(e2e_cursor)" "1 12 1" "cursor at column 1, row 12, visible"
e2e_keys c
e2e_wait_text "Keys read: 4"
e2e_wait_output "the cursor to hide" 0 e2e_cursor_flag
e2e_keys c
e2e_wait_text "Keys read: 5"
e2e_wait_output "the cursor to show" 1 e2e_cursor_flag
e2e_note "cursor shown and hidden"

# A key that changes nothing on the console: the terminal gets nothing.
settled_output() {
  local size last=-1 same=0 deadline=$((SECONDS + E2E_TIMEOUT))
  while [ $same -lt 4 ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "the terminal output never settled"
    sleep 0.1
    size=$(e2e_output_bytes)
    if [ "$size" = "$last" ]; then same=$((same + 1)); else same=0; last=$size; fi
  done
  echo "$size"
}
keys_logged() { wc -l <"$E2E_DIR/keys.log" | tr -d ' '; }
before=$(settled_output)
logged=$(keys_logged)
e2e_keys .
e2e_wait_output "the probe to read the key" $((logged + 1)) keys_logged
after=$(settled_output)
e2e_expect_eq "$((after - before))" 0 "bytes sent for an unchanged screen"
# A change of a few cells costs a few bytes, not a screen.
e2e_keys z
e2e_wait_text "Keys read: 6"
after_z=$(settled_output)
[ $((after_z - after)) -lt 200 ] || e2e_fail "one key's echo cost $((after_z - after)) bytes"
e2e_note "present sends only what changed"

e2e_keys q
e2e_wait_exit
e2e_expect_terminal_restored
