#!/usr/bin/env bash
# The console's colours and CP437 glyphs as a real terminal shows them: DOS
# colour numbers in the ANSI order, real black behind the text, blink, the PC
# glyphs in UTF-8, plain ASCII elsewhere, bright colours as bold on 8-colour
# terminals and reverse video on monochrome ones.
set -u
source "$(dirname "$0")/lib.sh"
probe=${PLYEDIT_TERMINAL_PROBE:?the terminal probe program}

# ANSI numbers of DOS colours 0-15.
ansi=(0 4 2 6 1 5 3 7 8 12 10 14 9 13 11 15)

e2e_start -t xterm-256color -- "$probe"
e2e_wait_text "PLYEDIT terminal probe"
e2e_expect_eq "$(e2e_alternate_on)" 1 "alternate screen while running"

# Foregrounds 0-15 on black, row 2; backgrounds 0-7, row 3.
for dos in $(seq 0 15); do
  e2e_expect_cell $((dos + 1)) 2 "fg=${ansi[$dos]}" bg=0 bold=0 blink=0 char=X
done
for dos in $(seq 0 7); do
  e2e_expect_cell $((dos + 1)) 3 "bg=${ansi[$dos]}" fg=15
done
e2e_expect_cell 5 2 fg=1   # DOS 4 red shows red
e2e_expect_cell 2 2 fg=4   # DOS 1 blue shows blue
e2e_expect_cell 1 10 fg=9 blink=1 char=B
e2e_note "16 colours, black background and blink"

e2e_expect_row 4 "╔═╗║╚╝░█"
e2e_expect_cell 1 4 "char=╔" fg=15 bg=4
# Every CP437 byte, 64 to a row; byte 0 shows blank, 0xFF as a no-break space.
e2e_expect_row 6 ' ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼ !"#$%&'"'"'()*+,-./0123456789:;<=>?'
e2e_expect_row 7 '@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~⌂'
e2e_expect_row 8 'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐'
e2e_expect_row 9 "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■"$'\xc2\xa0'
e2e_note "CP437 glyphs in UTF-8"
e2e_keys q
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
e2e_expect_terminal_restored
e2e_finish

# Eight colours: the bright ones as bold.
e2e_start -t xterm -- "$probe"
e2e_wait_text "PLYEDIT terminal probe"
for dos in $(seq 0 15); do
  bold=$((dos >= 8 ? 1 : 0))
  e2e_expect_cell $((dos + 1)) 2 "fg=$((${ansi[$dos]} & 7))" bg=0 "bold=$bold"
done
e2e_expect_cell 5 3 bg=1
e2e_expect_cell 1 10 fg=1 bold=1 blink=1
e2e_note "8 colours, bright as bold"
e2e_finish

# Monochrome: a light background (green, cyan, brown, light grey: fields and
# buttons) as reverse video, a dark one (blue, red, magenta: windows) not, so
# a field stands out in its window; bright text as bold.
e2e_start -t xterm-mono -- "$probe"
e2e_wait_text "PLYEDIT terminal probe"
e2e_expect_cell 1 1 fg=default bg=default bold=1 reverse=0 char=P
e2e_expect_cell 1 3 reverse=0 char=a
e2e_expect_cell 2 3 reverse=0 bold=1 char=b
e2e_expect_cell 3 3 reverse=1 bold=1 char=c
e2e_expect_cell 4 3 reverse=1 bold=1 char=d
e2e_expect_cell 5 3 reverse=0 bold=1 char=e
e2e_expect_cell 6 3 reverse=0 bold=1 char=f
e2e_expect_cell 7 3 reverse=1 bold=1 char=g
e2e_expect_cell 8 3 reverse=1 char=h
e2e_expect_cell 1 10 bold=1 char=B  # xterm-mono has no blink
e2e_note "monochrome"
e2e_finish

# Outside UTF-8, on a terminal with a line-drawing set (acsc, smacs, rmacs),
# the frame is drawn in it (tmux shows such cells between SO and SI).
# Row 4 is ╔═╗║╚╝░█; the Linux console's set has the block too.
for case in 'xterm-256color:^Nlqkxmja^O#' 'vt100:^Nlqkxmja^O#' 'linux:^Nlqkxmja0'; do
  term=${case%%:*}
  e2e_start -t "$term" -l C -- "$probe"
  e2e_wait_text "PLYEDIT terminal probe"
  e2e_expect_eq "$(e2e_screen_colours | sed -n 4p | sed 's/\x1b\[[0-9;]*m//g' | cat -v)" "${case#*:}" \
    "row 4 on $term"
  e2e_keys q
  e2e_wait_exit
  e2e_expect_terminal_restored
  e2e_finish
done
e2e_note "outside UTF-8: the frame in the terminal's line-drawing set"

# Without one (xterm's description less its line-drawing set) every byte is
# a printable ASCII stand-in; nothing raw reaches the terminal.
mkdir -p "$E2E_DIR/terminfo"
infocmp -1 xterm-256color | sed -e 's/^xterm-256color|/xterm-noacs|/' -e '/^\t\(acsc\|smacs\|rmacs\|enacs\)=/d' \
  >"$E2E_DIR/xterm-noacs.src"
tic -x -o "$E2E_DIR/terminfo" "$E2E_DIR/xterm-noacs.src" 2>/dev/null ||
  e2e_fail "tic could not compile a description without a line-drawing set"
e2e_start -t xterm-noacs -e TERMINFO="$E2E_DIR/terminfo" -l C -- "$probe"
e2e_wait_text "PLYEDIT terminal probe"
e2e_expect_row 4 "+=+|++##"
for row in 6 7 8 9; do
  line=$(e2e_row $row)
  if printf '%s' "$line" | LC_ALL=C grep -q '[^ -~]'; then
    e2e_fail "row $row has a byte outside printable ASCII: $(printf '%s' "$line" | od -c | head -3)"
  fi
done
e2e_expect_row 7 '@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~^'
# Curses moves the cursor with BS, TAB, CR and LF and sends ESC sequences; no
# other control byte and no byte above 0x7E may reach the terminal.
if LC_ALL=C grep -q $'[\x01-\x07\x0b\x0c\x0e-\x1a\x1c-\x1f\x7f-\xff]' "$E2E_DIR/output"; then
  e2e_fail "a raw byte reached the terminal: $(LC_ALL=C grep -boa $'[\x01-\x07\x0b\x0c\x0e-\x1a\x1c-\x1f\x7f-\xff]' "$E2E_DIR/output" | head -3 | od -c)"
fi
e2e_note "ASCII fallback"
e2e_keys q
e2e_wait_exit
e2e_expect_terminal_restored
