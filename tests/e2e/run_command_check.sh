#!/usr/bin/env bash
# The headless form of the run command, as CI sees it on a fresh machine with
# no display: the stand-in server starts, the client fetches its configuration
# from it, writes a screenshot of the first screen and exits, and the server
# stops with it.
#   run_command_check.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
run_dir=$(mktemp -d /tmp/tovalo-run-XXXXXX)
trap 'rm -rf "$run_dir"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY TOVALO_SKIP_BUILD=1 TOVALO_BUILD_DIR="$build_dir" TOVALO_RUN_DIR="$run_dir" \
    TOVALO_QUIT_AFTER_MS=1500 "$source_dir/scripts/run.sh" >"$run_dir/out.txt" 2>&1 || {
    cat "$run_dir/out.txt"
    echo "FAIL: the run command failed"
    exit 1
}
fail() {
    cat "$run_dir/out.txt"
    echo "FAIL: $1"
    exit 1
}
[ -s "$run_dir/screenshot.png" ] || fail "no screenshot was written"
[ "$(head -c 8 "$run_dir/screenshot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the screenshot is no PNG"
grep -q "screenshot of the first screen: $run_dir/screenshot.png" "$run_dir/out.txt" || fail "the command did not say where the screenshot is"
grep -q '"path":"/GameConfig.xml","status":200' "$run_dir/requests.jsonl" || fail "the client never fetched GameConfig.xml from the stand-in server"
grep -q 'http://127.0.0.1:[0-9]*/gateway' "$run_dir/served/GameConfig.xml" || fail "the served configuration does not point at the server"
if grep -q '127.0.0.1:8860' "$run_dir/served/GameConfig.xml"; then fail "the served configuration kept the default port"; fi
grep -q "plays on server id 1" "$run_dir/out.txt" || fail "the client was given no server id"
grep -q "stopping on signal" "$run_dir/devserver.log" || fail "the stand-in server was not stopped when the client exited"
echo "run command: headless screenshot written, configuration served, server stopped"
