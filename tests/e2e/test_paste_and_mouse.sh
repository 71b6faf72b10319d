#!/usr/bin/env bash
# Today's habits on the record screen: a paste is text for a field and
# nothing for the record screen (bracketed paste, asked for by the editor);
# a click on a field's line, a legend entry or a dialog's button acts as its
# key, the wheel does nothing; the mouse and paste modes are undone at the end.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
db=$run/KESHPLAY.DAT
cp "$db" "$E2E_DIR/before.dat"
expected=$E2E_DIR/expected.dat
cp "$db" "$expected"
patch_bytes() { printf "$2" | dd of="$expected" bs=1 seek="$1" conv=notrunc status=none; }
modes() { e2e_tmux display-message -p -t "$E2E_PANE" '#{mouse_standard_flag}#{mouse_sgr_flag}'; }
# paste TEXT: a bracketed paste of TEXT, as a terminal sends one.
paste() {
  e2e_tmux set-buffer -b e2e -- "$1" || e2e_fail "set-buffer"
  e2e_tmux paste-buffer -p -d -b e2e -t "$E2E_PANE" || e2e_fail "paste-buffer"
}
# click COL ROW: a press and a release of the first button on the cell.
click() { e2e_type $'\e[<0;'"$1;$2M"$'\e[<0;'"$1;$2m"; }

e2e_start -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
e2e_expect_eq "$(modes)" 11 "mouse reports asked for"

# A paste with a line end in it into the real name: only the field changes.
e2e_type 1
e2e_wait_text " Player Real Name Change "
paste $'Quill\ng8'
e2e_wait_text "Enter REAL name for player Quillg8 "
e2e_wait_stable
e2e_expect_screen_has " Player Real Name Change "
cmp -s "$db" "$E2E_DIR/before.dat" || e2e_fail "the paste's line end accepted the dialog"
e2e_keys Enter
e2e_wait_text "(1) Real Name    : Quillg8"
e2e_wait_stable
e2e_expect_eq "$(e2e_screen | grep -c "Charm Change")" 0 "the pasted 8 opened the Charm dialog"
e2e_expect_screen_has "(G) Fairy Rescue? : Yes!"
patch_bytes 0 '\007Quillg8'
cmp "$db" "$expected" >&2 || e2e_fail "the file is not the old one with the pasted name"
e2e_note "a paste with a line end into the name prompt changed only the field"

# A paste on the record screen is no command.
screen=$(e2e_screen)
paste $'g8q\n*'
e2e_wait_stable
e2e_expect_eq "$(e2e_screen)" "$screen" "the record screen after a paste"
e2e_exited && e2e_fail "a pasted q ended the editor"
cmp "$db" "$expected" >&2 || e2e_fail "a paste on the record screen changed the file"
e2e_note "a paste on the record screen changed nothing"

# A click on Fairy Rescue's value toggles it; the wheel there does nothing.
e2e_type $'\e[<64;60;12M\e[<65;60;12M'
e2e_wait_stable
e2e_expect_screen_has "(G) Fairy Rescue? : Yes!"
click 60 12
e2e_wait_text "(G) Fairy Rescue? : Nope!"
patch_bytes 101 '\000'
cmp "$db" "$expected" >&2 || e2e_fail "the click on Fairy Rescue did not toggle it"
e2e_note "a click on a field's line acted as its key, the wheel did nothing"

# A click on "(5) Max HitPoints" opens its dialog; one on OK takes the value.
click 40 6
e2e_wait_text " Max HitPoints Today Change"
e2e_type 4321
ok=$(e2e_screen | grep -n "   OK   " | head -1)
row=${ok%%:*}
line=${ok#*:}
col=$(($(printf '%s' "${line%%   OK   *}" | wc -m) + 4))
click "$col" "$row"
e2e_wait_text "(5) Max HitPoints : 4,321"
patch_bytes 79 '\341\020'
cmp "$db" "$expected" >&2 || e2e_fail "OK clicked did not write 4,321"
e2e_note "a click on OK chose it"

# A click on "(]) Advance One Record" in the legend.
click 45 15
e2e_wait_text "Record Number:  2 of 12"
e2e_note "a click on a legend entry acted as its key"

e2e_keys q
e2e_wait_text "Credits:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
e2e_expect_terminal_restored
e2e_expect_eq "$(modes)" 00 "mouse reports after the end"
e2e_finish

# A terminal that is not of xterm's kind is not asked for either mode.
e2e_start -t vt100 -d "$run" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
e2e_expect_eq "$(modes)" 00 "mouse reports asked of a vt100"
grep -qaF $'\e[?1000' "$E2E_DIR/output" && e2e_fail "mouse modes sent to a vt100"
e2e_keys q
e2e_wait_text "Credits:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_terminal_restored
e2e_note "no mouse or paste modes asked of a vt100"
