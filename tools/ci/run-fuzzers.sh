#!/usr/bin/env bash
# Runs each fuzz target named in LIST ("name|program|corpus" lines) for a few
# seconds from its seed corpus. Fails on the first crash.
set -euo pipefail
list=${1:?usage: run-fuzzers.sh fuzz-targets.txt}
seconds=${TV_FUZZ_SECONDS:-20}
count=0
while IFS='|' read -r name program corpus; do
    [ -n "$name" ] || continue
    work=$(mktemp -d)
    seeds=()
    if [ -n "$corpus" ] && [ -d "$corpus" ]; then seeds=("$corpus"); fi
    echo "-- $name (${seconds}s)"
    "$program" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 \
        "$work" "${seeds[@]}" >"$work.log" 2>&1 || { tail -n 60 "$work.log"; exit 1; }
    rm -rf "$work" "$work.log"
    count=$((count + 1))
done <"$list"
echo "fuzz: $count targets ran clean"
