#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/install-deps reads each package's state from dpkg: a package whose triggers have not
# run yet (triggers-pending) is installed; one that is half set up is not. The check runs on a
# copy of this computer's dpkg database (DPKG_ADMINDIR) with one package's state changed, as an
# unprivileged user without sudo, so a package found missing is named and nothing is installed.
#   install_deps_test.sh SOURCE_DIR WORK_DIR
# Exit status 77 (skipped) when this computer lacks a test package: the baseline must pass.
set -uo pipefail
source=$1 work=$2
package=cmake  # any package from the build list

rm -rf "$work" && mkdir -p "$work"
# What the unprivileged run reads lives in a folder of its own under /tmp, which that user can
# reach wherever the build folder is (a root checkout may sit in a folder only root can enter).
shared=$(mktemp -d /tmp/skerrow-install-deps.XXXXXX) && chmod 755 "$shared" || exit 1
trap 'rm -rf "$shared"' EXIT
cp "$source/scripts/install-deps" "$shared/install-deps"
# Only what the script needs on PATH, so it cannot reach sudo or apt-get.
mkdir "$shared/bin"
for tool in dpkg-query id; do ln -s "$(command -v "$tool")" "$shared/bin/$tool"; done
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

# install-deps --test with a database where $package is in state $1. dpkg
# keeps the triggers a package waits for, or waits on, beside those two states.
run_with_state() {
  local status="Status: install ok $1"
  case $1 in
    triggers-pending) status+="\nTriggers-Pending: skerrow-test-trigger" ;;
    triggers-awaited) status+="\nTriggers-Awaited: man-db" ;;
  esac
  rm -rf "$shared/db" && mkdir -p "$shared/db/info" "$shared/db/updates"
  sed "/^Package: $package\$/,/^\$/ s/^Status: install ok .*/$status/" \
    /var/lib/dpkg/status >"$shared/db/status"
  chmod -R a+rX "$shared"
  "${as_user[@]}" env -i PATH="$shared/bin" DPKG_ADMINDIR="$shared/db" \
    /bin/bash "$shared/install-deps" --test >"$work/out" 2>&1
}

run_with_state installed ||
  { echo "SKIP: this computer lacks a test package: $(head -1 "$work/out")"; exit 77; }

failures=0
for state in installed triggers-pending; do
  run_with_state "$state"
  status=$?
  [ "$status" -eq 0 ] && [ ! -s "$work/out" ] ||
    { echo "FAIL: $package $state: exit $status, $(cat "$work/out")"; failures=$((failures + 1)); }
done
for state in triggers-awaited half-configured unpacked half-installed; do
  run_with_state "$state"
  status=$?
  [ "$status" -eq 1 ] && grep -q "^Missing Debian packages: $package\$" "$work/out" ||
    { echo "FAIL: $package $state: exit $status, $(cat "$work/out")"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] || exit 1
echo "installed and triggers-pending count as installed; awaited, half-configured, unpacked do not"
