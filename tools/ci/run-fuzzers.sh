#!/usr/bin/env bash
# Runs each fuzz target named in LIST ("name|program|corpus" lines) for a few
# seconds from its seed corpus, with the leak checker on, and prints what
# each run did (executions, edges covered). Fails on the first crash or leak.
# A dictionary beside the corpus (<corpus>.dict) is handed to the fuzzer.
#
# The whole run stays inside TV_FUZZ_BUDGET seconds (default 600) however
# many targets there are: each gets TV_FUZZ_SECONDS (default 20) or its share
# of the budget, whichever is less. One input running past 30 s counts as a
# hang, and a target still running a minute past its time is stopped and
# counts as a failure, so a stuck target cannot hold the CI.
set -euo pipefail
list=${1:?usage: run-fuzzers.sh fuzz-targets.txt}
seconds=${TV_FUZZ_SECONDS:-20}
budget=${TV_FUZZ_BUDGET:-600}
targets=$(grep -c . "$list" || true)
if [ "$targets" -gt 0 ] && [ $((seconds * targets)) -gt "$budget" ]; then
    seconds=$((budget / targets))
    [ "$seconds" -ge 1 ] || seconds=1
fi
# A finding (crash-*, leak-*, timeout-*) is written beside the list, never
# into the working folder; keep it by moving it into the target's corpus.
findings=$(dirname "$list")/findings
mkdir -p "$findings"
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
    status=0
    timeout --kill-after=10 $((seconds + 60)) "$program" -max_total_time="$seconds" -timeout=30 \
        -rss_limit_mb=2048 -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$findings/$name-" \
        "${extra[@]}" "$work" "${seeds[@]}" >"$work.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$work.log"
        if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
            echo "-- $name: still running $((seconds + 60))s after it started; stopped"
        fi
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work.log" | tail -n 1)
    edges=$(grep -o 'cov: [0-9]*' "$work.log" | tail -n 1 | cut -d' ' -f2)
    echo "-- $name (${seconds}s): ${runs:-?} executions, ${edges:-?} edges"
    rm -rf "$work" "$work.log"
    count=$((count + 1))
done <"$list"
echo "fuzz: $count targets ran clean"
