#!/usr/bin/env bash
# Faults at start in a real terminal: each ends with its documented exit code
# and run-time error line, the terminal left as it was found, and the
# database byte for byte as before. The lock is an fcntl lock held by another
# process, as the module or a DOS emulator running it holds one; a FIFO and
# /dev/zero stand in for files; a long data directory has a decoy at the old
# 79-character cut of a name.
set -u
source "$(dirname "$0")/lib.sh"
program=$1

run=$E2E_DIR/run
e2e_write_sample "$program" "$run"
cp "$run/KESHPLAY.DAT" "$E2E_DIR/pristine.dat"
db=$run/KESHPLAY.DAT

# Read-only: no write bit, refused even for root.
chmod a-w "$db"
e2e_start -d "$run" -- "$program"
e2e_expect_stop 5 "Runtime error 005 at 0001:0110." "read-only database"
chmod u+w "$db"
cmp -s "$db" "$E2E_DIR/pristine.dat" || e2e_fail "the read-only database changed"
e2e_finish
e2e_note "fault case: read-only database: exit 5, terminal restored, file intact"

# Locked by another process for as long as it runs.
e2e_hold_lock fcntl "$db"
e2e_start -d "$run" -- "$program"
e2e_expect_stop 5 "Runtime error 005 at 0001:0110." "locked database"
case $(e2e_stderr) in
  *"in use by another program"*) ;;
  *) e2e_fail "the plain words do not say the file is in use: $(e2e_stderr)" ;;
esac
e2e_release_lock
cmp -s "$db" "$E2E_DIR/pristine.dat" || e2e_fail "the locked database changed"
e2e_finish
e2e_note "fault case: database locked by another process: exit 5, terminal restored, file intact"

# Shorter than one record.
head -c 50 "$E2E_DIR/pristine.dat" >"$db"
e2e_start -d "$run" -- "$program"
e2e_expect_stop 100 "Runtime error 100 at 0001:0138." "short database"
cmp -s "$db" <(head -c 50 "$E2E_DIR/pristine.dat") || e2e_fail "the short database changed"
e2e_finish
e2e_note "fault case: database shorter than a record: exit 100, terminal restored, file intact"

# A directory where the database should be.
rm -f "$db"
mkdir "$db"
e2e_start -d "$run" -- "$program"
e2e_expect_stop 5 "Runtime error 005 at 0001:0110." "directory in place of the database"
[ -d "$db" ] && [ -z "$(ls -A "$db")" ] || e2e_fail "the directory was changed"
rmdir "$db"
e2e_finish
e2e_note "fault case: a directory in place of the database: exit 5, terminal restored"

# PLYEDIT.CFG that cannot be read: a directory of that name.
cp "$E2E_DIR/pristine.dat" "$db"
mv "$run/PLYEDIT.CFG" "$E2E_DIR/PLYEDIT.CFG.saved"
mkdir "$run/PLYEDIT.CFG"
e2e_start -d "$run" -- "$program"
e2e_expect_stop 5 "Runtime error 005 at 0001:0040." "unreadable configuration"
cmp -s "$db" "$E2E_DIR/pristine.dat" || e2e_fail "the database changed"
rmdir "$run/PLYEDIT.CFG"
mv "$E2E_DIR/PLYEDIT.CFG.saved" "$run/PLYEDIT.CFG"
e2e_finish
e2e_note "fault case: PLYEDIT.CFG unreadable: exit 5, terminal restored, file intact"

# PLYEDIT.CFG that is a FIFO (the start waited for a writer for ever) or a
# link to /dev/zero (its first line never ended, at full CPU): refused at
# once as error 5, left in place.
for kind in FIFO "link to /dev/zero"; do
  mv "$run/PLYEDIT.CFG" "$E2E_DIR/PLYEDIT.CFG.saved"
  if [ "$kind" = FIFO ]; then mkfifo "$run/PLYEDIT.CFG"; else ln -s /dev/zero "$run/PLYEDIT.CFG"; fi
  e2e_start -d "$run" -- "$program"
  e2e_expect_stop 5 "Runtime error 005 at 0001:0040." "PLYEDIT.CFG as $kind"
  case $(e2e_stderr) in
    *"PLYEDIT.CFG: it is not a regular file (a pipe or a device) (error 5)"*) ;;
    *) e2e_fail "PLYEDIT.CFG as $kind: the plain words do not say what it is: $(e2e_stderr)" ;;
  esac
  if [ "$kind" = FIFO ]; then [ -p "$run/PLYEDIT.CFG" ]; else [ -L "$run/PLYEDIT.CFG" ]; fi ||
    e2e_fail "PLYEDIT.CFG as $kind was replaced"
  rm -f "$run/PLYEDIT.CFG"
  mv "$E2E_DIR/PLYEDIT.CFG.saved" "$run/PLYEDIT.CFG"
  cmp -s "$db" "$E2E_DIR/pristine.dat" || e2e_fail "the database changed"
  e2e_finish
  e2e_note "fault case: PLYEDIT.CFG as a $kind: exit 5 at once, terminal restored, left in place"
done

# KESHPLAY.DAT that is a FIFO: no database, refused at the first read.
rm -f "$db"
mkfifo "$db"
e2e_start -d "$run" -- "$program"
e2e_expect_stop 5 "Runtime error 005 at 0001:0110." "KESHPLAY.DAT as a FIFO"
[ -p "$db" ] || e2e_fail "the FIFO was replaced"
rm -f "$db"
cp "$E2E_DIR/pristine.dat" "$db"
e2e_finish
e2e_note "fault case: KESHPLAY.DAT as a FIFO: exit 5 at once, terminal restored, left in place"

# A data directory of 74 characters: cut at 79, the database's name was
# ".../KESHP", a decoy here. The database is edited, the decoy left alone.
long=$E2E_DIR/long/
long=$long$(printf '%*s' $((73 - ${#long})) '' | tr ' ' k)
[ ${#long} -eq 73 ] || e2e_fail "the long data directory is ${#long} characters"
mkdir -p "$long"
cp "$E2E_DIR/pristine.dat" "$long/KESHPLAY.DAT"
printf 'decoy, not a database\r\n' >"$long/KESHP"
cp "$long/KESHP" "$E2E_DIR/decoy"
mkdir "$E2E_DIR/deep"
printf '%s/\r\n' "$long" >"$E2E_DIR/deep/PLYEDIT.CFG"
e2e_start -d "$E2E_DIR/deep" -- "$program"
e2e_wait_text "Record Number:  1 of 12"
e2e_type "g"
e2e_wait_stable
e2e_type "q"
e2e_wait_text "Credits:"
e2e_keys Enter
e2e_wait_exit
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code with a 74-character data directory"
e2e_expect_terminal_restored
cmp -s "$long/KESHP" "$E2E_DIR/decoy" || e2e_fail "the decoy at the 79th character was written"
[ "$(cmp "$long/KESHPLAY.DAT" "$E2E_DIR/pristine.dat" | wc -l)" = 1 ] ||
  e2e_fail "the toggle did not reach the database"
[ "$(cmp -l "$long/KESHPLAY.DAT" "$E2E_DIR/pristine.dat" | wc -l)" = 1 ] ||
  e2e_fail "the database changed in more than the one byte of the toggle"
e2e_finish
e2e_note "fault case: a 74-character data directory with a decoy at the 79th character: the database edited, the decoy untouched"

# A data path holding escape sequences: the missing-database report is left on
# the normal screen with them as glyphs; none reaches the terminal as a command.
mkdir "$E2E_DIR/odd"
printf '\033]2;PWNED\007\033[2J/\r\n' >"$E2E_DIR/odd/PLYEDIT.CFG"
e2e_start -d "$E2E_DIR/odd" -- "$program"
e2e_wait_exit 8
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code of the missing-database report"
e2e_expect_terminal_restored
e2e_expect_screen_has "looked for this file, which was not found"
e2e_expect_screen_has "]2;PWNED"
if LC_ALL=C grep -qF $'\033]2;PWNED' "$E2E_DIR/output"; then e2e_fail "the path's escape sequence reached the terminal"; fi
if LC_ALL=C grep -q $'\a' "$E2E_DIR/output"; then e2e_fail "a bell byte reached the terminal"; fi
[ ! -e "$E2E_DIR/odd/KESHPLAY.DAT" ] || e2e_fail "a database was created"
e2e_finish
e2e_note "fault case: a path holding escape sequences: shown as glyphs, no sequence sent, nothing created"
