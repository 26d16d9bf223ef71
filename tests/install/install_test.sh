#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging root and checks what desktops, software centres, man,
# bash and systemd read there.
#   install_test.sh BUILD_DIR WORK_DIR SOURCE_DIR
# Exit status 77 (skipped) when a validator is missing: scripts/install-deps --test brings them.
set -uo pipefail
build=$1 work=$2 source=$3
id=com.pellbrook.Skerrow

for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Runs a command that must succeed and print nothing (validators print only what is wrong).
quiet() {
  local output
  output=$("$@" 2>&1) || { fail "$* exited with $?: $output"; return; }
  [ -z "$output" ] || fail "$* reported: $output"
}

rm -rf "$work" && mkdir -p "$work"
root=$work/root usr=$work/root/usr
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }

for path in bin/skerrow bin/skerrow-hub-sim \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/symbolic/apps/$id-symbolic.svg \
    share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256,512x512}/apps/$id.png \
    share/man/man1/skerrow.1.gz share/man/man1/skerrow-hub-sim.1.gz \
    share/bash-completion/completions/skerrow share/bash-completion/completions/skerrow-hub-sim \
    lib/systemd/user/skerrow.service; do
  [ -s "$usr/$path" ] || fail "not installed: /usr/$path"
done

# The desktop entry, and the metainfo with the entry and icon it points to.
desktop=$usr/share/applications/$id.desktop
quiet desktop-file-validate "$desktop"
output=$(appstreamcli validate-tree --no-net "$usr" 2>&1) || fail "appstreamcli validate-tree: $output"
# The metainfo on its own, without a single error, warning or hint (pedantic notes aside).
metainfo=$usr/share/metainfo/$id.metainfo.xml
output=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $output"
! grep -E '^[EWI]: ' <<<"$output" || fail "appstreamcli validate reported: $output"

# One id everywhere: the entry's file name is the id the application gives Wayland and
# writes its autostart entry under; the entry starts an installed binary with an installed icon.
grep -q "kId = \"$id\"" "$source/src/app/app_info.hpp" || fail "app_info.hpp's kId is not $id"
grep -qx "Exec=skerrow" "$desktop" || fail "Exec= is not the installed skerrow"
grep -qx "Icon=$id" "$desktop" || fail "Icon= is not $id"

# The binaries run, and the metainfo's release is the version skerrow reports.
version=$("$usr/bin/skerrow" --version) || fail "skerrow --version failed"
grep -q "<release version=\"${version##* }\"" "$usr/share/metainfo/$id.metainfo.xml" ||
  fail "metainfo has no release for '$version'"

# Every option of --help is in the man page and the completion.
export LC_ALL=C.UTF-8 MANWIDTH=100
for program in skerrow skerrow-hub-sim; do
  page=$usr/share/man/man1/$program.1.gz
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $program: $warnings"
  text=$(zcat "$page" | sed 's/\\-/-/g')
  completion=$usr/share/bash-completion/completions/$program
  bash -n "$completion" || fail "completion for $program does not parse"
  options=$("$usr/bin/$program" --help 2>&1 | grep -o -E -- '^ +--[a-z][a-z0-9-]*' | tr -d ' ' | sort -u)
  [ -n "$options" ] || fail "$program --help names no option"
  for option in $options; do
    grep -q -- "$option\b" <<<"$text" || fail "man $program lacks $option"
    grep -q -- "$option\b" "$completion" || fail "completion for $program lacks $option"
  done
done

# Each shipped language: its translation, its man page (without a warning at 80 columns, as
# lintian reads it) and its name line, and its summary in the desktop entry and the metainfo.
for language in de fr es it nl pl pt_BR ru uk ja zh_CN; do
  [ -s "$usr/share/skerrow/translations/skerrow_$language.qm" ] || fail "no translation for $language"
  page=$usr/share/man/$language/man1/skerrow.1.gz
  [ -s "$page" ] || { fail "no man page for $language"; continue; }
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page for $language: $warnings"
  lexgrog "$page" >/dev/null || fail "man page for $language: no name line"
  grep -q "^Comment\[$language\]=." "$desktop" || fail "desktop entry has no Comment[$language]"
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "metainfo has no summary in $language"
done

# The completion completes, where bash-completion is installed.
if [ -r /usr/share/bash-completion/bash_completion ]; then
  complete_line() {
    bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"; shift
      COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
      function=$(complete -p "$1" | sed -E "s/.*-F ([^ ]+).*/\1/")
      "$function" "$1" "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"; echo "${COMPREPLY[*]}"' \
      _ "$usr/share/bash-completion/completions/$1" "$@"
  }
  [ "$(complete_line skerrow --format '')" = "plain waybar i3blocks tsv" ] ||
    fail "skerrow --format does not complete the formats"
  [ "$(complete_line skerrow --format=w)" = "waybar" ] || fail "skerrow --format=w does not complete"
  [ "$(complete_line skerrow-hub-sim --flood '')" = "wide title" ] ||
    fail "skerrow-hub-sim --flood does not complete its kinds"
fi

# The user unit, as systemd reads it. systemd looks a bare ExecStart program up in /usr/bin,
# so the check runs on a copy that names the staged binary; man finds the staged page.
unit=$usr/lib/systemd/user/skerrow.service
grep -q '^ExecStart=skerrow --headless' "$unit" || fail "the unit does not run skerrow --headless"
if command -v systemd-analyze >/dev/null; then
  runtime=$work/runtime && mkdir -m 700 "$runtime"
  sed "s|^ExecStart=skerrow |ExecStart=$usr/bin/skerrow |" "$unit" >"$runtime/skerrow.service"
  XDG_RUNTIME_DIR=$runtime MANPATH=$usr/share/man \
    quiet systemd-analyze verify --user "$runtime/skerrow.service"
  # skerrow takes the unit's command line without a warning (%t: the runtime folder).
  command=$(sed -n 's/^ExecStart=//p' "$runtime/skerrow.service" | sed "s|%t|$runtime|g")
  $command --version >"$work/unit.out" 2>"$work/unit.err" && [ ! -s "$work/unit.err" ] ||
    fail "skerrow does not take the unit's command line: $(cat "$work/unit.err")"
else
  echo "systemd-analyze is missing: the user unit is not verified"
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "installed files, desktop entry, metainfo, man pages, completion and user unit check out"
