# Helpers for end-to-end tests: a program in a real terminal, a private tmux
# server at 80 x 25. Source this file from a test script; the server and the
# temporary directory go away when the script ends, however it ends.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start -d "$dir" -- "$1" /DEBUG
#   e2e_wait_text "Record 1"
#   e2e_keys PgDn
#   e2e_expect_row 3 "Name:"
#   e2e_keys q; e2e_wait_exit; e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
#
# Keys are tmux key names (Enter, Escape, Tab, BTab, BSpace, Up, Down, Left,
# Right, Home, End, PgUp, PgDn, IC, DC, F1..F12, M-o for Alt+O, M-Up, C-a).
# Rows and columns are 1-based. Every wait polls with a bounded timeout (seconds,
# default $E2E_TIMEOUT or 10) and fails the test with the screen printed.
# The scripts need no terminal and no standard input; without tmux they skip.

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 0
fi

E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/plyedit-e2e.XXXXXX")
E2E_SOCKET="plyedit-e2e-$$-${RANDOM}"
E2E_PANE="e2e:0.0"
E2E_STARTED=0
unset TMUX TMUX_PANE

# Stops the private tmux server and removes its socket.
e2e_stop_server() {
  if [ "$E2E_STARTED" = 1 ]; then
    tmux -L "$E2E_SOCKET" kill-server >/dev/null 2>&1 || true
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$E2E_SOCKET"
  fi
  E2E_STARTED=0
}

# Stops the tmux server and removes the temporary directory (runs at exit).
e2e_cleanup() {
  e2e_stop_server
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Ends the program and its tmux server, so that e2e_start can run another.
e2e_finish() {
  e2e_stop_server
  E2E_SOCKET="plyedit-e2e-$$-${RANDOM}"
  rm -f "$E2E_DIR"/{go,pid,rc,rc.tmp,stderr,output,stty.before,stty.after}
}

# Runs tmux on the private server, in UTF-8, without a terminal of its own.
e2e_tmux() { LC_ALL=C.UTF-8 tmux -u -L "$E2E_SOCKET" "$@" </dev/null; }

# Prints a message, the screen (text and colours), the program's stderr and the
# output of the command in E2E_ON_FAIL if set, and fails the test.
e2e_fail() {
  echo "FAIL: $*" >&2
  if [ "$E2E_STARTED" = 1 ]; then
    echo "--- screen ---" >&2
    e2e_screen | cat -n >&2
    echo "--- screen with colours ---" >&2
    e2e_screen_colours | cat -v >&2
    if [ -s "$E2E_DIR/stderr" ]; then
      echo "--- stderr ---" >&2
      cat "$E2E_DIR/stderr" >&2
    fi
  fi
  if [ -n "${E2E_ON_FAIL:-}" ]; then
    echo "--- $E2E_ON_FAIL ---" >&2
    eval "$E2E_ON_FAIL" >&2 || true
  fi
  exit 1
}

# Prints a line of progress.
e2e_note() { echo "ok: $*"; }

# e2e_start [-t TERM] [-d DIR] [-w COLS -h ROWS] [-l LOCALE] [-e NAME=VALUE]... [--] CMD [ARG]...
# Starts CMD in an 80 x 25 pane (TERM default xterm-256color, locale C.UTF-8,
# working directory DIR or E2E_DIR); records stty before and after, stderr, the exit code.
e2e_start() {
  local term=xterm-256color dir=$E2E_DIR cols=80 rows=25 locale=C.UTF-8
  local -a envs=()
  while [ $# -gt 0 ]; do
    case $1 in
      -t) term=$2; shift 2 ;;
      -d) dir=$2; shift 2 ;;
      -w) cols=$2; shift 2 ;;
      -h) rows=$2; shift 2 ;;
      -l) locale=$2; shift 2 ;;
      -e) envs+=("$2"); shift 2 ;;
      --) shift; break ;;
      *) break ;;
    esac
  done
  [ $# -gt 0 ] || e2e_fail "e2e_start: no command given"
  [ "$E2E_STARTED" = 0 ] || e2e_fail "e2e_start: a program is already running"
  cat >"$E2E_DIR/tmux.conf" <<'EOF'
set -g status off
set -g remain-on-exit off
set -g history-limit 0
EOF
  # The wrapper holds the program until the output pipe is attached, records
  # the terminal modes around it, and keeps the pane open after it ends.
  cat >"$E2E_DIR/wrapper.sh" <<'EOF'
dir=$1; shift
while [ ! -e "$dir/go" ]; do sleep 0.02; done
stty -g >"$dir/stty.before" 2>&1
bash -c 'echo $$ >"$0/pid"; exec "$@"' "$dir" "$@" 2>"$dir/stderr"
echo $? >"$dir/rc.tmp"
stty -g >"$dir/stty.after" 2>&1
mv "$dir/rc.tmp" "$dir/rc"
exec sleep 86400
EOF
  E2E_STARTED=1
  e2e_tmux -f "$E2E_DIR/tmux.conf" new-session -d -s e2e -x "$cols" -y "$rows" -c "$dir" \
    env TERM="$term" LC_ALL="$locale" "${envs[@]}" bash "$E2E_DIR/wrapper.sh" "$E2E_DIR" "$@" ||
    e2e_fail "e2e_start: tmux could not start a session"
  e2e_tmux pipe-pane -O -t "$E2E_PANE" "cat >>'$E2E_DIR/output'" ||
    e2e_fail "e2e_start: tmux could not pipe the pane's output"
  touch "$E2E_DIR/output" "$E2E_DIR/go"
  e2e_wait_for "the program to start" test -s "$E2E_DIR/pid"
}

# e2e_wait_for WHAT CMD [ARG]...: runs CMD at every poll until it succeeds; fails after
# E2E_TIMEOUT naming WHAT. ("$(...)" in ARG is expanded once only: use e2e_wait_output.)
e2e_wait_for() {
  local what=$1; shift
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || e2e_fail "timed out after ${E2E_TIMEOUT}s waiting for $what"
    sleep 0.05
  done
}

# e2e_output_is EXPECTED CMD [ARG]...: succeeds when CMD prints EXPECTED.
e2e_output_is() {
  local expected=$1; shift
  [ "$("$@")" = "$expected" ]
}

# e2e_wait_output WHAT EXPECTED CMD [ARG]...: waits until CMD prints EXPECTED (e2e_wait_output
# "the cursor to hide" 0 e2e_cursor_flag).
e2e_wait_output() {
  local what=$1; shift
  e2e_wait_for "$what" e2e_output_is "$@"
}

# Prints the screen as text, one line per row, trailing blanks cut.
e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_PANE"; }

# Prints the screen with its colours and attributes as escape sequences.
e2e_screen_colours() { e2e_tmux capture-pane -p -e -t "$E2E_PANE"; }

# e2e_row N: prints the text of row N, trailing blanks cut.
e2e_row() { e2e_screen | sed -n "${1}p"; }

# e2e_text_at COL ROW LEN: prints LEN characters of row ROW from column COL.
e2e_text_at() {
  local LC_ALL=C.UTF-8 line
  line=$(e2e_row "$2")
  line=${line:$(($1 - 1)):$3}
  printf '%s%*s\n' "$line" $(($3 - ${#line})) ""
}

# e2e_keys KEY...: sends tmux keys to the program (e2e_keys PgDn Home M-o).
e2e_keys() { e2e_tmux send-keys -t "$E2E_PANE" "$@" || e2e_fail "send-keys $*"; }

# e2e_type TEXT: types TEXT literally.
e2e_type() { e2e_tmux send-keys -t "$E2E_PANE" -l -- "$1" || e2e_fail "send-keys -l $1"; }

# e2e_screen_has TEXT: succeeds when the screen shows TEXT somewhere.
e2e_screen_has() { e2e_screen | grep -qF -- "$1"; }

# e2e_wait_text TEXT [TIMEOUT]: waits until the screen shows TEXT.
e2e_wait_text() {
  local E2E_TIMEOUT=${2:-$E2E_TIMEOUT}
  e2e_wait_for "the screen to show \"$1\"" e2e_screen_has "$1"
}

# e2e_wait_gone TEXT [TIMEOUT]: waits until the screen no longer shows TEXT.
e2e_wait_gone() {
  local E2E_TIMEOUT=${2:-$E2E_TIMEOUT}
  e2e_wait_for "\"$1\" to leave the screen" e2e_not e2e_screen_has "$1"
}

# e2e_not CMD...: succeeds when CMD fails.
e2e_not() { ! "$@"; }

# e2e_row_is N TEXT: succeeds when row N is exactly TEXT (trailing blanks aside).
e2e_row_is() { [ "$(e2e_row "$1")" = "$(printf '%s' "$2" | sed 's/ *$//')" ]; }

# e2e_wait_row N TEXT [TIMEOUT]: waits until row N is exactly TEXT (trailing blanks aside).
e2e_wait_row() {
  local E2E_TIMEOUT=${3:-$E2E_TIMEOUT}
  e2e_wait_for "row $1 to be \"$2\"" e2e_row_is "$1" "$2"
}

# e2e_wait_stable [TIMEOUT]: waits until the screen has not changed for 0.3 s.
e2e_wait_stable() {
  local E2E_TIMEOUT=${1:-$E2E_TIMEOUT}
  local deadline=$((SECONDS + E2E_TIMEOUT)) last="" now same=0
  while [ $same -lt 3 ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "timed out after ${E2E_TIMEOUT}s waiting for the screen to settle"
    sleep 0.1
    now=$(e2e_screen_colours; e2e_cursor)
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; last=$now; fi
  done
}

# e2e_expect_row N TEXT: fails unless row N is exactly TEXT (trailing blanks aside).
e2e_expect_row() {
  e2e_row_is "$1" "$2" || e2e_fail "row $1 is \"$(e2e_row "$1")\", expected \"$2\""
}

# e2e_expect_screen_has TEXT: fails unless the screen shows TEXT.
e2e_expect_screen_has() { e2e_screen_has "$1" || e2e_fail "the screen does not show \"$1\""; }

# e2e_expect_eq ACTUAL EXPECTED WHAT: fails unless the two are equal.
e2e_expect_eq() {
  [ "$1" = "$2" ] || e2e_fail "$3: got \"$1\", expected \"$2\""
}

# e2e_cell COL ROW: prints the cell's look, e.g. "fg=1 bg=0 bold=0 blink=0 reverse=0 char=X";
# colours are numbers 0-255 or "default"; char is empty past the end of what tmux reports.
e2e_cell() {
  e2e_screen_colours | LC_ALL=C awk -v want_col="$1" -v want_row="$2" '
    function reset() { fg = "default"; bg = "default"; bold = 0; blink = 0; rev = 0 }
    function sgr(params,   n, p, i, v) {
      n = split(params, p, ";")
      if (n == 0) { reset(); return }
      for (i = 1; i <= n; i++) {
        v = p[i] + 0
        if (p[i] == "" || v == 0) reset()
        else if (v == 1) bold = 1
        else if (v == 5 || v == 6) blink = 1
        else if (v == 7) rev = 1
        else if (v == 22) bold = 0
        else if (v == 25) blink = 0
        else if (v == 27) rev = 0
        else if (v >= 30 && v <= 37) fg = v - 30
        else if (v == 39) fg = "default"
        else if (v >= 40 && v <= 47) bg = v - 40
        else if (v == 49) bg = "default"
        else if (v >= 90 && v <= 97) fg = v - 90 + 8
        else if (v >= 100 && v <= 107) bg = v - 100 + 8
        else if ((v == 38 || v == 48) && p[i + 1] == 5) {
          if (v == 38) fg = p[i + 2] + 0; else bg = p[i + 2] + 0
          i += 2
        } else if ((v == 38 || v == 48) && p[i + 1] == 2) {
          if (v == 38) fg = "rgb"; else bg = "rgb"
          i += 4
        }
      }
    }
    function report(ch) {
      printf "fg=%s bg=%s bold=%d blink=%d reverse=%d char=%s\n", fg, bg, bold, blink, rev, ch
      done = 1
      exit
    }
    BEGIN { reset(); esc = sprintf("%c", 27) }
    {
      line = $0; n = length(line); col = 0; i = 1
      while (i <= n) {
        c = substr(line, i, 1)
        if (c == esc && substr(line, i + 1, 1) == "[") {
          j = i + 2; params = ""
          while (j <= n && substr(line, j, 1) !~ /[@-~]/) { params = params substr(line, j, 1); j++ }
          if (substr(line, j, 1) == "m") sgr(params)
          i = j + 1
          continue
        }
        # A cell starts at an ASCII byte or a UTF-8 lead byte.
        col++
        ch = c; i++
        while (i <= n && substr(line, i, 1) >= "\200" && substr(line, i, 1) < "\300") {
          ch = ch substr(line, i, 1); i++
        }
        if (NR == want_row && col == want_col) report(ch)
      }
      if (NR == want_row) report("")
    }
    END { if (!done) printf "fg=%s bg=%s bold=%d blink=%d reverse=%d char=\n", fg, bg, bold, blink, rev }'
}

# e2e_expect_cell COL ROW KEY=VALUE...: fails unless the cell's look has each KEY=VALUE.
e2e_expect_cell() {
  local col=$1 row=$2 look want
  shift 2
  look=$(e2e_cell "$col" "$row")
  for want in "$@"; do
    case " $look " in
      *" $want "*) ;;
      *) e2e_fail "cell $col,$row is \"$look\", expected $want" ;;
    esac
  done
}

# Prints the cursor as "COL ROW VISIBLE" (1-based; VISIBLE is tmux's cursor_flag, 1 or 0).
e2e_cursor() {
  local x y flag
  read -r x y flag < <(e2e_tmux display-message -p -t "$E2E_PANE" '#{cursor_x} #{cursor_y} #{cursor_flag}')
  echo "$((x + 1)) $((y + 1)) $flag"
}

# Prints tmux's cursor_flag: 1 when the cursor is visible.
e2e_cursor_flag() { e2e_tmux display-message -p -t "$E2E_PANE" '#{cursor_flag}'; }

# Prints tmux's alternate_on: 1 while the program is on the alternate screen.
e2e_alternate_on() { e2e_tmux display-message -p -t "$E2E_PANE" '#{alternate_on}'; }

# Prints the pane's size as "COLSxROWS".
e2e_size() { e2e_tmux display-message -p -t "$E2E_PANE" '#{pane_width}x#{pane_height}'; }

# e2e_resize COLS ROWS: resizes the terminal window.
e2e_resize() {
  e2e_tmux resize-window -t e2e -x "$1" -y "$2" || e2e_fail "resize-window $1 x $2"
  e2e_wait_output "the window to be $1 x $2" "$1x$2" e2e_size
}

# Prints the program's process id.
e2e_pid() { cat "$E2E_DIR/pid"; }

# e2e_signal SIG: sends signal SIG (TERM, HUP, INT, QUIT ...) to the program.
e2e_signal() { kill -s "$1" "$(e2e_pid)" || e2e_fail "could not send SIG$1 to the program"; }

# Succeeds once the program has ended.
e2e_exited() { [ -e "$E2E_DIR/rc" ]; }

# e2e_wait_exit [TIMEOUT]: waits until the program ends.
e2e_wait_exit() {
  local E2E_TIMEOUT=${1:-$E2E_TIMEOUT}
  e2e_wait_for "the program to end" e2e_exited
}

# Prints the program's exit code (after e2e_wait_exit).
e2e_exit_code() { cat "$E2E_DIR/rc"; }

# Prints what the program wrote to standard error.
e2e_stderr() { cat "$E2E_DIR/stderr" 2>/dev/null; }

# Fails unless the terminal modes (stty -g) after the program are those before it.
e2e_expect_stty_restored() {
  e2e_exited || e2e_fail "e2e_expect_stty_restored: the program has not ended"
  [ "$(cat "$E2E_DIR/stty.before")" = "$(cat "$E2E_DIR/stty.after")" ] ||
    e2e_fail "terminal modes changed: before $(cat "$E2E_DIR/stty.before"), after $(cat "$E2E_DIR/stty.after")"
}

# Fails unless, after the program ended, the terminal is on its normal screen with a visible cursor and the same modes.
e2e_expect_terminal_restored() {
  e2e_expect_eq "$(e2e_alternate_on)" 0 "alternate screen after the end"
  e2e_expect_eq "$(e2e_cursor_flag)" 1 "cursor visible after the end"
  e2e_expect_stty_restored
}

# Prints the number of bytes the program has sent to the terminal so far.
e2e_output_bytes() { wc -c <"$E2E_DIR/output" | tr -d ' '; }

# Writes the demo's sample players into directory $2 with the sample writer built next to program $1.
e2e_write_sample() {
  local sample
  sample=$(dirname "$1")/plyedit-sample
  [ -x "$sample" ] || e2e_fail "the sample writer is not built next to $1"
  "$sample" "$2" >/dev/null || e2e_fail "the sample writer failed"
}

# e2e_toggled_copy FROM TO: TO is FROM after G on record 1 (Fairy Rescue,
# byte 101, toggled between 0 and 1); prints what the record screen then shows.
e2e_toggled_copy() {
  local old
  cp "$1" "$2" || e2e_fail "e2e_toggled_copy: cannot copy $1"
  old=$(od -An -tu1 -j101 -N1 "$2" | tr -d ' ')
  printf "\\$(printf '%03o' $((old ^ 1)))" | dd of="$2" bs=1 seek=101 conv=notrunc status=none
  if [ "$old" = 1 ]; then echo "Fairy Rescue? : Nope!"; else echo "Fairy Rescue? : Yes!"; fi
}

# e2e_hold_lock fcntl|flock FILE: another process takes a lock on the whole of
# FILE, an fcntl write lock as the module's tools take or a native tool's
# exclusive flock, and holds it until e2e_release_lock (or 30 s).
e2e_hold_lock() {
  local ready=$E2E_DIR/locked
  rm -f "$ready"
  case $1 in
    fcntl)
      perl -MFcntl -e '
        open(my $fh, "+<", $ARGV[0]) or die "open: $!";
        my $lock = pack("s s x4 q q i x4", F_WRLCK, 0, 0, 0, 0);
        fcntl($fh, F_SETLK, $lock) or die "lock: $!";
        open(my $ready, ">", $ARGV[1]) or die; close($ready);
        sleep 30;' "$2" "$ready" &
      ;;
    flock)
      perl -MFcntl=:flock -e '
        open(my $fh, "<", $ARGV[0]) or die "open: $!";
        flock($fh, LOCK_EX | LOCK_NB) or die "flock: $!";
        open(my $ready, ">", $ARGV[1]) or die; close($ready);
        sleep 30;' "$2" "$ready" &
      ;;
    *) e2e_fail "e2e_hold_lock: no lock of the kind $1" ;;
  esac
  E2E_HOLDER=$!
  e2e_wait_for "another process to $1 $2" test -e "$ready"
}

# Ends the process of e2e_hold_lock, and with it its lock.
e2e_release_lock() {
  kill "$E2E_HOLDER" 2>/dev/null
  wait "$E2E_HOLDER" 2>/dev/null
}

# e2e_write_large_sample PROGRAM DIR RECORDS: the sample players, then empty
# records up to RECORDS (a sparse file: a long search, little disk), and a
# copy of it as $E2E_DIR/before.dat to compare with at the end.
e2e_write_large_sample() {
  e2e_write_sample "$1" "$2"
  truncate -s $(($3 * 102)) "$2/KESHPLAY.DAT" || e2e_fail "the large sample could not be made"
  cp --sparse=always "$2/KESHPLAY.DAT" "$E2E_DIR/before.dat"
}

# Checks that the program ended with the run-time stop CODE showing LINE on row 1 of the normal
# screen, the terminal restored and one plain-words line on stderr; WHAT names the case.
e2e_expect_stop() {
  e2e_wait_exit
  e2e_expect_eq "$(e2e_exit_code)" "$1" "exit code, $3"
  e2e_expect_terminal_restored
  e2e_expect_row 1 "$2"
  [ "$(e2e_stderr | wc -l)" -eq 1 ] || e2e_fail "$3: not one plain-words line on stderr: $(e2e_stderr)"
}
