#!/usr/bin/env bash
# Quitting while a gateway call is out: the run command's client, in the web
# edition (so it signs in by itself with request 1050), against a stand-in
# server that never answers 1050, quits on its timer (long enough for a
# loaded machine to get that far) with the call still in
# flight and must exit 0 (under the sanitizer build too: nothing may outlive
# what it uses).
#   quit_in_flight_check.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
run_dir=$(mktemp -d /tmp/tovalo-quit-XXXXXX)
trap 'rm -rf "$run_dir"' EXIT
echo '{"requests": {"1050": {"reply": {"result": 2}, "fault": {"kind": "stall"}}}}' >"$run_dir/scenario.json"
sed "s|<terrace>1</terrace>|<terrace>0</terrace>|" "$source_dir/resources/GameConfig.xml" >"$run_dir/web.xml"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY TOVALO_SKIP_BUILD=1 TOVALO_BUILD_DIR="$build_dir" TOVALO_RUN_DIR="$run_dir" \
    TOVALO_SCENARIO="$run_dir/scenario.json" TOVALO_CONFIG="$run_dir/web.xml" TOVALO_QUIT_AFTER_MS=10000 \
    "$source_dir/scripts/run.sh" --openid=quitter >"$run_dir/out.txt" 2>&1 || status=$?
fail() {
    cat "$run_dir/out.txt"
    echo "FAIL: $1"
    exit 1
}
grep -q '"processCode":1050' "$run_dir/requests.jsonl" || fail "the client never sent 1050 (nothing was in flight)"
[ "$status" = 0 ] || fail "the client exited with $status while a call was in flight"
echo "quit with a call in flight: exit 0"
