#!/usr/bin/env bash
# Runs each fuzz target named in LIST ("name|program|corpus" lines) for a few
# seconds from its seed corpus, with the leak checker on, and prints what
# each run did (executions, edges covered). Fails on the first crash or leak.
# A dictionary beside the corpus (<corpus>.dict) is handed to the fuzzer.
set -euo pipefail
list=${1:?usage: run-fuzzers.sh fuzz-targets.txt}
seconds=${TV_FUZZ_SECONDS:-20}
count=0
# Leak detection is on by default under ASan; say so, so that nothing in
# the environment turns it off.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
while IFS='|' read -r name program corpus; do
    [ -n "$name" ] || continue
    work=$(mktemp -d)
    seeds=()
    extra=()
    if [ -n "$corpus" ] && [ -d "$corpus" ]; then seeds=("$corpus"); fi
    if [ -n "$corpus" ] && [ -f "$corpus.dict" ]; then extra=(-dict="$corpus.dict"); fi
    "$program" -max_total_time="$seconds" -rss_limit_mb=2048 -detect_leaks=1 -print_final_stats=1 \
        "${extra[@]}" "$work" "${seeds[@]}" >"$work.log" 2>&1 || { tail -n 60 "$work.log"; exit 1; }
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work.log" | tail -n 1)
    edges=$(grep -o 'cov: [0-9]*' "$work.log" | tail -n 1 | cut -d' ' -f2)
    echo "-- $name (${seconds}s): ${runs:-?} executions, ${edges:-?} edges"
    rm -rf "$work" "$work.log"
    count=$((count + 1))
done <"$list"
echo "fuzz: $count targets ran clean"
