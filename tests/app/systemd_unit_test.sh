#!/bin/sh
# The systemd user unit, pointed at the built binary: systemd accepts it and skerrow
# accepts its command line.
# Usage: systemd_unit_test.sh UNIT.in SKERROW
set -eu
unit_in=$1
skerrow=$2
if ! command -v systemd-analyze >/dev/null; then
    echo "[  SKIPPED ] systemd-analyze is not installed"
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
sed "s|@SKERROW_SERVICE_BINARY@|$skerrow|" "$unit_in" >"$work/skerrow.service"

XDG_RUNTIME_DIR="$work/runtime" systemd-analyze verify --man=no --user "$work/skerrow.service" \
    >"$work/verify.out" 2>&1 || { cat "$work/verify.out"; exit 1; }
if [ -s "$work/verify.out" ]; then
    cat "$work/verify.out"
    exit 1
fi

# Its command line is one that skerrow takes without a warning (%t: the runtime folder).
command=$(sed -n 's/^ExecStart=//p' "$work/skerrow.service" | sed "s|%t|$work/runtime|g")
$command --version >"$work/out" 2>"$work/err"
if [ -s "$work/err" ]; then
    cat "$work/err"
    exit 1
fi
