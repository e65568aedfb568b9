#!/usr/bin/env bash
# The run command: installs what is missing, builds, starts the stand-in game
# server with the demo world on a free loopback port, serves a configuration
# pointing at it, and starts the client against it: in a window, or without a
# display headless, writing a screenshot of the first screen. The server stops
# when the client exits.
#
# Arguments are passed on to the client (see the README for its options).
# The demo world (accounts and clubs) is kept in world.json in the run folder,
# so a club made in one run is there in the next; TOVALO_FRESH_WORLD=1 starts
# from a fresh one. TOVALO_SCENARIO picks another scenario file and
# TOVALO_CONFIG another configuration (default resources/GameConfig.xml);
# TOVALO_SERVER_ID the game server id (default 1);
# TOVALO_EDITION (web or phone) and TOVALO_CHANNEL (the channel number,
# terrace) override the configuration's edition and channel; channels 7
# and 9 are channel builds, whose host answers through the fake channel SDK;
# TOVALO_QUIT_AFTER_MS how long a headless run lasts (default 3000). The test
# of this command sets TOVALO_SKIP_BUILD=1 (ctest has built everything),
# TOVALO_BUILD_DIR and TOVALO_RUN_DIR; TOVALO_JOBS bounds the build's
# parallel jobs.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build=${TOVALO_BUILD_DIR:-build/default}
if [ -z "${TOVALO_SKIP_BUILD:-}" ]; then
    tools/setup/install-deps.sh
    cmake --preset default >/dev/null
    cmake --build --preset default -j "${TOVALO_JOBS:-$(nproc)}" --target tovalo devserver placeholder_art
fi

run=${TOVALO_RUN_DIR:-$build/run}
# Only the written configuration is served from the run folder, not the logs beside it.
served="$run/served"
mkdir -p "$served"
rm -f "$run/devserver.out" "$served/GameConfig.xml"

scenario=${TOVALO_SCENARIO:-tools/devserver/scenarios/demo.json}
world=(--world "$run/world.json")
if [ "${TOVALO_FRESH_WORLD:-0}" = 1 ]; then
    world+=(--fresh-world)
fi
# First the written configuration, then our own files, then the built art.
"$build/tools/devserver/devserver" --port 0 --scenario "$scenario" \
    --resources "$served" --resources resources --resources "$build/placeholder-art" \
    --record "$run/requests.jsonl" "${world[@]}" >"$run/devserver.out" 2>"$run/devserver.log" &
server=$!
stop_server() {
    if kill -0 "$server" 2>/dev/null; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
}
trap stop_server EXIT

port=""
for _ in $(seq 100); do
    port=$(sed -n 's|.*http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$run/devserver.out" 2>/dev/null | head -n 1)
    [ -n "$port" ] && break
    if ! kill -0 "$server" 2>/dev/null; then break; fi
    sleep 0.1
done
if [ -z "$port" ]; then
    echo "run: the stand-in server did not start:" >&2
    cat "$run/devserver.log" >&2
    exit 1
fi
base="http://127.0.0.1:$port/"
edition=()
case "${TOVALO_EDITION:-}" in
"") ;;
web) edition+=(-e "s|<Client>[^<]*</Client>|<Client>0</Client>|") ;;
phone) edition+=(-e "s|<Client>[^<]*</Client>|<Client>1</Client>|") ;;
*)
    echo "run: TOVALO_EDITION is web or phone, not ${TOVALO_EDITION}" >&2
    exit 2
    ;;
esac
channel=${TOVALO_CHANNEL:-}
if [ -n "$channel" ]; then
    if ! [[ "$channel" =~ ^[0-9]+$ ]]; then
        echo "run: TOVALO_CHANNEL is a channel number (terrace), not $channel" >&2
        exit 2
    fi
    edition+=(-e "s|<terrace>[^<]*</terrace>|<terrace>$channel</terrace>|")
fi
sed -e "s|127\.0\.0\.1:8860|127.0.0.1:$port|g" "${edition[@]}" "${TOVALO_CONFIG:-resources/GameConfig.xml}" \
    >"$served/GameConfig.xml"
echo "run: stand-in server at $base (requests recorded in $run/requests.jsonl)"
echo "run: the demo world is kept in $run/world.json (TOVALO_FRESH_WORLD=1 starts a fresh one)"

# The game server the club is created on (the demo world has one).
server_id=${TOVALO_SERVER_ID:-1}
client=("$build/app/tovalo" "--cdnpath=$base" "--Configpath=$base" "--serverId=$server_id")
echo "run: the client plays on server id $server_id"
terrace=$(sed -n 's|.*<terrace>\([0-9]*\)</terrace>.*|\1|p' "$served/GameConfig.xml" | head -n 1)
if [ "$terrace" = 7 ] || [ "$terrace" = 9 ]; then
    client+=(--channel-sdk fake)
    echo "run: a channel build (channel $terrace); the fake channel SDK signs the player in and pays"
fi
screenshot=""
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    screenshot="$(cd "$run" && pwd)/screenshot.png"
    rm -f "$screenshot"
    client+=(--headless --screenshot "$screenshot" --quit-after-ms "${TOVALO_QUIT_AFTER_MS:-3000}")
    echo "run: no display, so the client runs headless"
fi

status=0
"${client[@]}" "$@" || status=$?

if [ -n "$screenshot" ]; then
    if [ -f "$screenshot" ]; then
        echo "run: screenshot of the first screen: $screenshot"
    else
        echo "run: the client wrote no screenshot" >&2
    fi
fi
exit "$status"
