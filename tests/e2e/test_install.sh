#!/usr/bin/env bash
# Installs the built program into a temporary prefix the way `make install`
# does, and checks that a sysop gets a working tool: the files where Unix tools
# keep theirs, a manual page that renders cleanly, and an installed program
# that starts and, with PLYEDIT.CFG naming an empty data directory, leaves the
# missing-database report on the terminal and ends with status 0. Then
# `make uninstall` takes it all away again, staged installs (DESTDIR) too;
# and the Debian package holds the same files in Debian's form.
# $1 is the built binary; its build directory is the one holding CMakeCache.txt.
set -u
source "$(dirname "$0")/lib.sh"

fail() { e2e_fail "$*"; }

[ $# -eq 1 ] && [ -x "$1" ] || fail "usage: test_install.sh BUILT_PLYEDIT"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(cd "$(dirname "$1")" && pwd)
while [ ! -e "$build_dir/CMakeCache.txt" ]; do
  [ "$build_dir" != / ] || fail "no build directory above $1"
  build_dir=$(dirname "$build_dir")
done
tmp=$E2E_DIR

# Every install writes the build's install_manifest.txt, the list that
# `make uninstall` works from: the developer's own `make install` is kept.
manifest="$build_dir/install_manifest.txt"
if [ -e "$manifest" ]; then
  cp -p "$manifest" "$tmp/manifest.kept"
  trap 'cp -p "$tmp/manifest.kept" "$manifest"; e2e_cleanup' EXIT
else
  trap 'rm -f "$manifest"; e2e_cleanup' EXIT
fi

# make uninstall, with DESTDIR; through the Makefile when the build is the
# one it works on.
uninstall() {
  if [ "$build_dir" = "$source_dir/build" ] && command -v make >/dev/null 2>&1; then
    make -s --no-print-directory -C "$source_dir" uninstall DESTDIR="$1"
  else
    DESTDIR="$1" cmake -P "$build_dir/cmake_uninstall.cmake"
  fi
}

# --- the files land where they belong ---------------------------------------
prefix="$tmp/prefix"
cmake --install "$build_dir" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log" >&2; fail "cmake --install failed"; }

[ -x "$prefix/bin/plyedit" ] || fail "bin/plyedit missing or not executable"
[ -x "$prefix/libexec/plyedit/plyedit-commands" ] ||
  fail "libexec/plyedit/plyedit-commands missing or not executable"
for pair in "share/doc/plyedit/README.md:README.md" \
            "share/doc/plyedit/LICENSE:LICENSE"; do
  installed="$prefix/${pair%%:*}"
  [ -f "$installed" ] || fail "${pair%%:*} missing"
  cmp -s "$installed" "$source_dir/${pair#*:}" || fail "${pair%%:*} differs from ${pair#*:}"
done
page="$prefix/share/man/man1/plyedit.1.gz"
[ -f "$page" ] || fail "share/man/man1/plyedit.1.gz missing"
gzip -dc "$page" | cmp -s - "$source_dir/doc/plyedit.1" || fail "plyedit.1.gz is not doc/plyedit.1 compressed"
e2e_note "bin/plyedit, its command line's program, the manual page, the README and the licence are installed"

# --- the manual page --------------------------------------------------------
if man --version >/dev/null 2>&1; then
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l failed: $warnings"
  [ -z "$warnings" ] || fail "man --warnings printed: $warnings"
  # Found by name under the prefix, as `man plyedit` finds it after an install.
  found=$(MANPATH="$prefix/share/man" man -w plyedit 2>/dev/null) || fail "man -w plyedit found nothing"
  [ "$found" = "$page" ] || fail "man -w plyedit gave $found"
  rendered=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS "EXIT STATUS" ENVIRONMENT FILES NOTES BUGS EXAMPLES "SEE ALSO"; do
    grep -q "^$section\$" <<<"$rendered" || fail "the page has no $section section"
  done
  e2e_note "the manual page renders without warnings and man finds it by name"
else
  echo "SKIP: man is not installed; the manual page is not rendered"
fi

# --- the Debian package ----------------------------------------------------
# The same files under /usr, the licence as Debian's copyright file, the
# changelog of the version packed, and a Depends line that names exactly the
# packages of the shared libraries the packed program needs.
if command -v dpkg-deb >/dev/null 2>&1 && command -v cpack >/dev/null 2>&1; then
  cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$tmp/package" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
  debs=("$tmp"/package/plyedit_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack wrote no plyedit_*.deb"
  deb=${debs[0]}
  files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
  expected_files=$(printf '%s\n' ./usr/bin/plyedit ./usr/libexec/plyedit/plyedit-commands \
    ./usr/share/doc/plyedit/README.md \
    ./usr/share/doc/plyedit/changelog.Debian.gz ./usr/share/doc/plyedit/copyright \
    ./usr/share/lintian/overrides/plyedit ./usr/share/man/man1/plyedit.1.gz)
  [ "$files" = "$expected_files" ] || fail "the package holds:
$files"

  dpkg-deb -x "$deb" "$tmp/unpacked" || fail "dpkg-deb -x failed"
  doc="$tmp/unpacked/usr/share/doc/plyedit"
  # The copyright file's licence paragraph, one space in and "." for a blank
  # line, is LICENSE's text word for word.
  licence=$(sed -n '/^License: Expat$/,/^$/{/^ /p}' "$doc/copyright" | sed 's/^ //; s/^\.$//')
  expected_licence=$(sed '1,/^Copyright (c)/d' "$source_dir/LICENSE" | sed '1{/^$/d}')
  [ -n "$licence" ] && [ "$licence" = "$expected_licence" ] ||
    fail "the copyright file's licence is not LICENSE's: $(diff <(echo "$expected_licence") <(echo "$licence") | head -5)"
  holder=$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")
  grep -qx "Copyright: $holder" "$doc/copyright" || fail "the copyright file does not name $holder"
  newest=$(gzip -dc "$doc/changelog.Debian.gz" | head -1)
  version=$(dpkg-deb -f "$deb" Version)
  [[ $newest == "plyedit ($version) "* ]] || fail "the changelog begins \"$newest\", the package is $version"
  gzip -dc "$tmp/unpacked/usr/share/man/man1/plyedit.1.gz" | cmp -s - "$source_dir/doc/plyedit.1" ||
    fail "the package's manual page is not doc/plyedit.1"

  arch=$(dpkg --print-architecture)
  needed_packages=()
  for soname in $(for program in usr/bin/plyedit usr/libexec/plyedit/plyedit-commands; do
    readelf -d "$tmp/unpacked/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; done | sort -u); do
    owner=$(dpkg -S "*/$soname" 2>/dev/null | sed -n "s/^\([^:]*\):$arch: .*/\1/p" | sort -u | head -1)
    [ -n "$owner" ] || fail "no installed package holds $soname"
    needed_packages+=("$owner")
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  declared=$(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | grep -v '^$' | sort -u)
  needed=$(printf '%s\n' "${needed_packages[@]}" | grep -v '^$' | sort -u || true)
  [ "$declared" = "$needed" ] || fail "Depends: $depends; the program needs: $(echo $needed)"
  e2e_note "the package holds the files under /usr, the licence and changelog in Debian's form, and depends on: $(echo $declared)"
else
  echo "SKIP: no dpkg-deb or cpack; the package is not built"
fi

# --- the installed program runs ---------------------------------------------
work="$tmp/work"
data="$tmp/data"
mkdir -p "$work" "$data"
printf '%s/\r\n' "$data" >"$work/PLYEDIT.CFG"
looked_for="${data^^}/KESHPLAY.DAT"

e2e_start -d "$work" -- "$prefix/bin/plyedit"
e2e_wait_text "Terminating PLYEDIT after 3 seconds delay."
e2e_wait_exit 15
e2e_expect_eq "$(e2e_exit_code)" 0 "exit code"
e2e_expect_row 2 "  ERROR:  PLYEDIT could not locate the MORV Keshal's"
e2e_expect_row 6 "  PLYEDIT looked for this file, which was not found:"
e2e_expect_row 7 "    $looked_for"
[ -z "$(ls -A "$data")" ] || fail "the program created files in the data directory: $(ls -A "$data")"
e2e_note "the installed program shows the missing-database report and ends with 0"

# A command runs the command line's program from where the install put it.
version=$("$prefix/bin/plyedit" --version </dev/null 2>&1) || fail "the installed plyedit --version failed: $version"
[ "$version" = "plyedit 1.17 Beta" ] || fail "the installed plyedit --version printed: $version"
e2e_note "the installed plyedit runs its command line's program"

# --- make uninstall ----------------------------------------------------------
# Everything the install put down goes, and the program's own documentation
# directory with it; the directories shared with other programs stay.
uninstall "" >"$tmp/uninstall.log" 2>&1 || { cat "$tmp/uninstall.log" >&2; fail "make uninstall failed"; }
left=$(find "$prefix" ! -type d)
[ -z "$left" ] || fail "make uninstall left: $left"
[ ! -e "$prefix/share/doc/plyedit" ] || fail "make uninstall left share/doc/plyedit/"
[ ! -e "$prefix/libexec/plyedit" ] || fail "make uninstall left libexec/plyedit/"
[ -d "$prefix/bin" ] || fail "make uninstall removed bin/, which other programs share"
e2e_note "make uninstall removes every installed file, share/doc/plyedit/ and libexec/plyedit/"

# A staged install is removed from under the same DESTDIR; the prefix itself
# exists nowhere on this machine, so a DESTDIR left out removes nothing.
stage="$tmp/stage"
staged_prefix="/nonexistent-plyedit-$$/usr/local"
DESTDIR="$stage" cmake --install "$build_dir" --prefix "$staged_prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log" >&2; fail "cmake --install with DESTDIR failed"; }
[ -x "$stage$staged_prefix/bin/plyedit" ] || fail "DESTDIR install: bin/plyedit missing"
uninstall "$stage" >"$tmp/uninstall.log" 2>&1 || { cat "$tmp/uninstall.log" >&2; fail "make uninstall DESTDIR=... failed"; }
left=$(find "$stage" ! -type d)
[ -z "$left" ] || fail "make uninstall DESTDIR=... left: $left"
e2e_note "make uninstall DESTDIR=... removes the staged install"
