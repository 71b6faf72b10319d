#!/usr/bin/env bash
# Every signal whose default action ends the process leaves the terminal as
# it was found (normal screen, cursor visible, the same stty modes, no mouse
# reports), not only SIGTERM, SIGHUP, SIGINT and SIGQUIT. Those that come from
# outside (SIGPIPE, SIGALRM, SIGUSR1 ...) end the editor through its normal
# path with exit 128 + the signal; the crashes (SIGSEGV, SIGABRT ...) restore
# the terminal from the handler and die of the same signal. The file holds
# the write completed before (a Fairy Rescue toggle). A signal ignored when
# the editor started stays ignored.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
cp "$run/KESHPLAY.DAT" "$E2E_DIR/pristine.dat"
expected=$E2E_DIR/expected.dat
toggled=$(e2e_toggled_copy "$E2E_DIR/pristine.dat" "$expected")
modes() { e2e_tmux display-message -p -t "$E2E_PANE" '#{mouse_standard_flag}#{mouse_sgr_flag}'; }

# The editor runs under a launcher that writes down how it ended: "exit N"
# or "signal N" (the shell would report both as 128 + N). No core file.
launcher=$E2E_DIR/launcher.pl
cat >"$launcher" <<'PERL'
my $end = shift;
system { $ARGV[0] } @ARGV;
my $status = $?;
open(my $f, ">", $end) or die;
print $f (($status & 127) ? "signal " . ($status & 127) : "exit " . ($status >> 8)), "\n";
close($f);
exit(($status & 127) ? 128 + ($status & 127) : $status >> 8);
PERL
editor_pid() { pgrep -P "$(e2e_pid)"; }
# In a sanitizer build a fault sent from outside is no finding to report:
# the sanitizer leaves the faults to the system's own actions.
faults=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0:handle_sigtrap=0

# start [ignored signal]: the editor on record 1, Fairy Rescue toggled.
start() {
  cp "$E2E_DIR/pristine.dat" "$run/KESHPLAY.DAT"
  rm -f "$E2E_DIR/end"
  e2e_start -d "$run" -e "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}$faults" -- bash -c 'ulimit -c 0; [ -n "$2" ] && trap "" "$2"; exec perl "$0" "$1" "$3"' \
    "$launcher" "$E2E_DIR/end" "${1:-}" "$program"
  e2e_wait_text "Input key to change"
  e2e_type "g"
  e2e_wait_text "$toggled"
  e2e_expect_eq "$(modes)" 11 "mouse reports while running"
}

# check SIGNAL ENDED: after the signal the editor ended as ENDED says.
check() {
  e2e_wait_exit 5
  e2e_expect_eq "$(cat "$E2E_DIR/end")" "$2" "how SIG$1 ended the editor"
  e2e_expect_terminal_restored
  e2e_expect_eq "$(modes)" 00 "mouse reports after SIG$1"
  cmp -s "$run/KESHPLAY.DAT" "$expected" || e2e_fail "after SIG$1 the file is not the one completed write"
  e2e_finish
}

for signal in PIPE ALRM USR1 USR2 VTALRM PROF XCPU IO PWR RTMIN RTMAX; do
  number=$(kill -l "$signal")
  start
  kill -s "$signal" "$(editor_pid)"
  check "$signal" "exit $((128 + number))"
  e2e_note "signal case: SIG$signal: exit $((128 + number)) through the normal path, terminal restored, file holds the completed write"
done

for signal in SEGV ABRT BUS FPE ILL SYS TRAP; do
  number=$(kill -l "$signal")
  start
  kill -s "$signal" "$(editor_pid)"
  check "$signal" "signal $number"
  e2e_note "signal case: SIG$signal: terminal restored from the handler, died of SIG$signal, file holds the completed write"
done

# In a dialog, with its cursor shown: the crash puts the cursor back too.
start
e2e_type "1"
e2e_wait_text " Player Real Name Change "
e2e_wait_output "the cursor in the field" 1 e2e_cursor_flag
kill -s SEGV "$(editor_pid)"
check SEGV "signal 11"
e2e_note "signal case: SIGSEGV in a dialog: terminal restored, died of SIGSEGV"

# Ignored by whoever started the editor (nohup and the like): stays ignored.
start USR1
kill -s USR1 "$(editor_pid)"
e2e_wait_stable
e2e_exited && e2e_fail "a SIGUSR1 ignored at the start ended the editor"
e2e_type "Q"
e2e_wait_text "Credits:"
e2e_keys Enter
check USR1 "exit 0"
e2e_note "signal case: SIGUSR1 ignored at the start stays ignored"
