#!/usr/bin/env bash
# Quitting while a gateway call is out: the client (web edition, so it signs
# in by itself with request 1050) runs headless against a stand-in server
# that never answers 1050, quits on its timer with the call still in flight,
# and must exit 0 (under the sanitizer build too: nothing may outlive what
# it uses).
#   quit_in_flight_check.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
run_dir=$(mktemp -d /tmp/tovalo-quit-XXXXXX)
server=""
cleanup() {
    if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$run_dir"
}
trap cleanup EXIT
mkdir -p "$run_dir/served"
cat >"$run_dir/scenario.json" <<'JSON'
{"requests": {"1050": {"reply": {"result": 2}, "fault": {"kind": "stall"}}}}
JSON

"$build_dir/tools/devserver/devserver" --port 0 --scenario "$run_dir/scenario.json" \
    --resources "$run_dir/served" --resources "$source_dir/resources" --resources "$build_dir/placeholder-art" \
    --record "$run_dir/requests.jsonl" >"$run_dir/devserver.out" 2>"$run_dir/devserver.log" &
server=$!
port=""
for _ in $(seq 100); do
    port=$(sed -n 's|.*http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$run_dir/devserver.out" 2>/dev/null | head -n 1)
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { cat "$run_dir/devserver.log"; echo "FAIL: the stand-in server did not start"; exit 1; }
sed -e "s|127\.0\.0\.1:8860|127.0.0.1:$port|g" -e "s|<terrace>1</terrace>|<terrace>0</terrace>|" \
    "$source_dir/resources/GameConfig.xml" >"$run_dir/served/GameConfig.xml"

base="http://127.0.0.1:$port/"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$build_dir/app/tovalo" --headless --quit-after-ms 4000 \
    "--cdnpath=$base" "--Configpath=$base" --openid=quitter --serverId=1 >"$run_dir/client.log" 2>&1 || status=$?
fail() {
    cat "$run_dir/client.log"
    echo "FAIL: $1"
    exit 1
}
grep -q '"processCode":1050' "$run_dir/requests.jsonl" || fail "the client never sent 1050 (nothing was in flight)"
[ "$status" = 0 ] || fail "the client exited with $status while a call was in flight"
echo "quit with a call in flight: exit 0"
