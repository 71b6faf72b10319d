#!/usr/bin/env bash
# The end signals are honoured during long work, not only at the next key
# wait: a search over a database of a million records (seconds of reading,
# no key wait in it) ends at SIGTERM, SIGHUP, SIGUSR1 or a typed Ctrl-C as it
# comes, through the normal path: terminal restored, exit 128 + the signal,
# the file as it was. (How soon is measured by `make bench`; here the bound
# only tells "during the search" from "after it".)
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_large_sample "$program" "$run" 1000000
db=$run/KESHPLAY.DAT

for case in TERM:15:kill HUP:1:kill USR1:10:kill INT:2:C-c; do
  name=${case%%:*}
  number=${case#*:}
  number=${number%%:*}
  how=${case##*:}
  [ "$how" = kill ] && by="SIG$name" || by="$how typed"
  e2e_start -d "$run" -- "$program"
  e2e_wait_text "Record Number:  1 of 1000000"
  e2e_type s
  e2e_wait_text " Player Search "
  e2e_type "nobody by this name"
  e2e_wait_text "Enter full or partial name:  nobody by this name"
  e2e_keys Enter
  # The screen shows nothing new until the search is over: it runs meanwhile.
  sleep 1
  e2e_exited && e2e_fail "the search ended before the signal"
  e2e_screen_has "No match found" && e2e_fail "the search was over before the signal"
  sent=$(date +%s%N)
  if [ "$how" = kill ]; then e2e_signal "$name"; else e2e_keys "$how"; fi
  e2e_wait_exit 5
  took=$((($(date +%s%N) - sent) / 1000000))
  [ "$took" -lt 3000 ] || e2e_fail "$by was honoured only after ${took} ms: after the search"
  e2e_expect_eq "$(e2e_exit_code)" $((128 + number)) "exit code after $by during the search"
  e2e_expect_terminal_restored
  cmp -s "$db" "$E2E_DIR/before.dat" || e2e_fail "the file changed during the search"
  e2e_finish
  e2e_note "signal case: $by during a search of a million records: exit $((128 + number)) after ${took} ms (polled), terminal restored, file intact"
done
