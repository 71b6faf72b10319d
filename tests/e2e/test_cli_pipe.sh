#!/usr/bin/env bash
# The command line of the built program through pipes, with no terminal at
# all: each command's output and exit status, the database changed only where
# a command says so, and nothing a terminal would take as a control sequence.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
db=$run/KESHPLAY.DAT
cd "$run" || e2e_fail "no sample directory"

# plyedit ARGS... : runs the program with no terminal; sets $status, $out, $err.
plyedit() {
  "$program" "$@" </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err"
  status=$?
  out=$(cat "$E2E_DIR/out")
  err=$(cat "$E2E_DIR/err")
}
expect_status() { e2e_expect_eq "$status" "$1" "exit status of $2"; }
expect_line() {
  grep -qxF -- "$2" <<<"$1" || e2e_fail "no line \"$2\" in:
$1"
}
same_file() { cmp -s "$db" "$1" || e2e_fail "$2: the database changed"; }

plyedit --version
expect_status 0 --version
e2e_expect_eq "$out" "plyedit 1.17 Beta" "--version"
plyedit --help
expect_status 0 --help
for command in "list [--format table|csv|json]" "show N [--format text|json]" \
  "export [--format json|csv] [FILE]" "set N FIELD=VALUE... [--debug]" "reset N" \
  "delete N --debug" "import FILE [--dry-run] [--debug]"; do
  grep -qF -- "  $command " <<<"$out" || e2e_fail "--help does not list $command"
done
e2e_note "--version and --help on standard output, status 0"

plyedit list
expect_status 0 list
e2e_expect_eq "$(wc -l <"$E2E_DIR/out")" 13 "lines of list (a header and twelve records)"
expect_line "$out" "Record  Game name       Real name          Player #  Visits  Max HP  Strength  Defense        Gold      Wisdom  Deleted"
expect_line "$out" "     3  Lady Falconer   Renée Falconer            3       1    5200      4100     3900  2000000000     1500000  no"
expect_line "$out" "     7  * DELETED *     X                       160       0       0         0        0           0           0  yes"
LC_ALL=C "$program" list </dev/null >"$E2E_DIR/out"
grep -qF "     3  Lady Falconer   Renee Falconer" "$E2E_DIR/out" || e2e_fail "no ASCII stand-ins in the C locale"
plyedit list --format csv
expect_line "$out" "8,Wren,Wren Ashdown,8,3,-300,410,380,0,0,no"
e2e_note "list as a table (UTF-8 and ASCII), and as CSV"

plyedit show 11
expect_status 0 "show 11"
expect_line "$out" "Record: 11 of 12"
expect_line "$out" "MORV Name: Crane"
expect_line "$out" "Kids Adopted: -50"
expect_line "$out" "Fairy Rescue?: yes (2)"
e2e_note "show"

cp "$db" "$E2E_DIR/before.dat"
plyedit set 3 A=5 gems=12
expect_status 0 "set"
e2e_expect_eq "$out" "record 3 (Lady Falconer): GoldCoins 2000000000 -> 5
record 3 (Lady Falconer): Gems 140 -> 12" "set's output"
plyedit show 3
expect_line "$out" "Gold Coins: 5"
cp "$db" "$E2E_DIR/after-set.dat"
plyedit set 3 A=6 MaxHitPoints=16001
expect_status 1 "a refused set"
expect_line "$err" "plyedit: record 3 (Lady Falconer): MaxHitPoints=16001 refused: the range is 0 to 16000"
same_file "$E2E_DIR/after-set.dat" "a refused set"
e2e_note "set, and a refused set that writes nothing"

plyedit export
expect_status 0 export
cp "$E2E_DIR/out" "$E2E_DIR/backup.json"
plyedit export "$E2E_DIR/backup2.json"
cmp -s "$E2E_DIR/backup.json" "$E2E_DIR/backup2.json" || e2e_fail "export to a file differs from standard output"
plyedit import "$E2E_DIR/backup.json"
expect_status 0 "import of an unchanged export"
e2e_expect_eq "$out" "imported: 0 records changed" "import of an unchanged export"
same_file "$E2E_DIR/after-set.dat" "an unchanged import"
sed 's/"GoldCoins": 84500,/"GoldCoins": 99,/' "$E2E_DIR/backup.json" >"$E2E_DIR/edited.json"
plyedit import "$E2E_DIR/edited.json" --dry-run
expect_status 0 "import --dry-run"
e2e_expect_eq "$out" "record 2 (Red Orrin): GoldCoins 84500 -> 99
dry run: 1 record would change; nothing was written" "import --dry-run"
same_file "$E2E_DIR/after-set.dat" "a dry run"
head -c 300 "$E2E_DIR/backup.json" >"$E2E_DIR/cut.json"
plyedit import "$E2E_DIR/cut.json"
expect_status 1 "import of bad JSON"
grep -qE "^plyedit: $E2E_DIR/cut.json: bad JSON at line [0-9]+, column [0-9]+: " <<<"$err" ||
  e2e_fail "bad JSON not told by line and column: $err"
same_file "$E2E_DIR/after-set.dat" "bad JSON"
e2e_note "export, import of it unchanged (no byte changed), a dry run, bad JSON"

plyedit reset 1
expect_status 0 reset
expect_line "$out" "Advisory: Resetting MORV Player # field to 160."
plyedit delete 2
expect_status 2 "delete without --debug"
plyedit delete 2 --debug
expect_status 0 "delete --debug"
plyedit list --format csv
expect_line "$out" "2,* DELETED *,X,160,0,0,0,0,0,0,yes"
e2e_note "reset, delete"

for args in "--frobnicate" "show" "show x" "list --format xml" "set 1 Gems"; do
  cp "$db" "$E2E_DIR/before-usage.dat"
  # shellcheck disable=SC2086
  plyedit $args
  expect_status 2 "$args"
  e2e_expect_eq "$(sed -n 2p "$E2E_DIR/err")" "Try 'plyedit --help'." "second line of $args"
  e2e_expect_eq "$(wc -l <"$E2E_DIR/err")" 2 "lines on standard error for $args"
  same_file "$E2E_DIR/before-usage.dat" "$args"
done
e2e_note "usage errors: status 2, the problem and the pointer to --help"

# Nothing of it was meant for a terminal.
for args in "list" "show 3" "export" "list --format json"; do
  # shellcheck disable=SC2086
  "$program" $args </dev/null 2>&1 | LC_ALL=C grep -q $'\x1b' && e2e_fail "$args wrote an escape"
done
e2e_note "no terminal codes in any output"

# The screen's rule is as it was: /DEBUG, or any word that is no command, is
# the screen; a word that is no command (mistyped in a script) is said too.
for args in "/DEBUG" "/debug list" "Xyzzy" "exprot backup.json"; do
  # shellcheck disable=SC2086
  plyedit $args
  expect_status 1 "$args without a terminal"
  expected="plyedit: standard input and output must be a terminal"
  case $args in
    /*) ;;
    *) expected+=$'\n'"plyedit: \"${args%% *}\" is no command, so the full-screen editor was asked for; the commands are list, show, export, set, reset, delete, import, history or undo" ;;
  esac
  e2e_expect_eq "$err" "$expected" "$args"
done
e2e_note "/DEBUG and other words still ask for the screen, a word that is no command said"
