#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzzers for a bounded time in all: half of it for decode/apply, seeded from the
# captured datagrams, a quarter each for the settings text and printable().
# usage: fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/packets" "$work/settings" "$work/printable" "$build/fuzz-findings"
n=0
while IFS= read -r line; do
  n=$((n + 1))
  printf '%s' "$line" > "$work/packets/capture-$n.json"
done < "$here/../tests/data/datagrams.jsonl"
cp "$here"/seeds/* "$work/packets"/ 2>/dev/null || true
cp "$work"/packets/* "$work/printable"/
printf 'tab\there\nbidi \xe2\x80\xae x \\u202e \xc3 \xed\xa0\x80 \x1b[31m' > "$work/printable/controls"
cp "$here/../tests/data/skerrow-1.0.ini" "$work/settings/"
printf '[General]\rstation=ST-REAL\rfahrenheit=true\r' > "$work/settings/cr-only.ini"
printf '[%%General]\nx=1\n[general]\ny="a\nb"\n[s%%20p]\nk%%U00e9\\\\sub=\\x41\\\n;c\n#d=@@e\n' > "$work/settings/sections.ini"

run() {  # fuzzer, seconds, corpus, extra options
  local fuzzer=$1 time=$2 corpus=$3
  shift 3
  echo "--- $fuzzer for $time s"
  "$build/fuzz/$fuzzer" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-findings/$fuzzer-" "$@" "$corpus"
}
quarter=$(( seconds / 4 > 0 ? seconds / 4 : 1 ))
run decode_apply_fuzzer $(( seconds - 2 * quarter > 0 ? seconds - 2 * quarter : 1 )) "$work/packets" \
  -max_len=65536 -dict="$here/packets.dict"
run settings_text_fuzzer "$quarter" "$work/settings" -max_len=4096 -dict="$here/settings.dict"
run printable_fuzzer "$quarter" "$work/printable" -max_len=4096
