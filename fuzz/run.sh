#!/usr/bin/env bash
# Runs the decode/apply fuzzer for a bounded time, seeded from the captured datagrams.
# usage: fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
n=0
while IFS= read -r line; do
  n=$((n + 1))
  printf '%s' "$line" > "$corpus/capture-$n.json"
done < "$here/../tests/data/datagrams.jsonl"
cp "$here"/seeds/* "$corpus"/ 2>/dev/null || true
mkdir -p "$build/fuzz-findings"
"$build/fuzz/decode_apply_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/" \
  -dict="$here/packets.dict" "$corpus"
