#!/usr/bin/env bash
# What a run leaves to say at its end reaches standard error after the
# terminal is restored, on every way out: a normal end, an I/O stop (after
# its own lines), a failure and an end signal; once, as it stands at the end.
set -u
source "$(dirname "$0")/lib.sh"
probe=${PLYEDIT_TERMINAL_PROBE:?the terminal probe program}

# said_at_end HOW CODE LAST: j twice, then the probe ends by HOW (a key, or
# "TERM" for the signal) with exit code CODE and LAST as the last line on stderr.
said_at_end() {
  e2e_start -- "$probe"
  e2e_wait_text "Keys read: 0"
  e2e_keys j j
  e2e_wait_text "Keys read: 2"
  if [ "$1" = TERM ]; then e2e_signal TERM; else e2e_keys "$1"; fi
  e2e_wait_exit
  e2e_expect_eq "$(e2e_exit_code)" "$2" "exit code after $1"
  e2e_expect_terminal_restored
  e2e_expect_eq "$(e2e_stderr | tail -n 1)" "$3" "last line on stderr after $1"
  e2e_expect_eq "$(e2e_stderr | grep -c 'j pressed')" 1 "end-of-run lines after $1"
  e2e_finish
  e2e_note "said at the end after $1"
}

said_at_end q 0 "probe: j pressed 2 times"
said_at_end s 5 "probe: j pressed 2 times"
said_at_end '!' 1 "probe: j pressed 2 times"
said_at_end TERM 143 "probe: j pressed 2 times"

# The I/O stop's own plain words come first.
e2e_start -- "$probe"
e2e_wait_text "Keys read: 0"
e2e_keys j s
e2e_wait_exit
e2e_expect_eq "$(e2e_stderr | head -n 1)" \
  "plyedit: cannot probe write KESHPLAY.DAT: access denied (error 5)" "first line on stderr"
e2e_expect_row 1 "Runtime error 005 at 0002:0031."
e2e_finish
e2e_note "the I/O stop's lines first"

# Nothing said, nothing printed.
e2e_start -- "$probe"
e2e_wait_text "Keys read: 0"
e2e_keys q
e2e_wait_exit
e2e_expect_eq "$(e2e_stderr)" "" "stderr of a run that leaves nothing to say"
e2e_note "nothing to say"
