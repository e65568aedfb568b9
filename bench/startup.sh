#!/usr/bin/env bash
# Start-up time of the whole client process, from its launch to the first
# frame that shows the sign-in screen, against the stand-in server on
# loopback. Starts the server once, then runs the headless client RUNS times
# (after one run not counted) and prints each time and the min, median and
# max in milliseconds.
#
#   bench/startup.sh [RUNS]          # default 9
#
# TOVALO_BUILD_DIR picks the build (default build/default); extra client
# options go in TOVALO_CLIENT_ARGS (for instance "--window 1280x720").
# The client logs "sign-in screen drawn" once, on the first frame after the
# loading module hands over; the time is taken when that line arrives.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

runs=${1:-9}
if ! [[ $runs =~ ^[0-9]+$ ]] || ((runs < 1 || runs > 100)); then
    echo "usage: bench/startup.sh [RUNS 1-100]" >&2
    exit 2
fi
build=${TOVALO_BUILD_DIR:-build/default}
for program in "$build/app/tovalo" "$build/tools/devserver/devserver"; do
    if [ ! -x "$program" ]; then
        echo "startup: $program is missing; build first (cmake --build --preset default)" >&2
        exit 2
    fi
done

work=$(mktemp -d)
server=""
client=""
cleanup() {
    if [ -n "$client" ] && kill -0 "$client" 2>/dev/null; then
        kill "$client" 2>/dev/null || true
        wait "$client" 2>/dev/null || true
    fi
    if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/served"
"$build/tools/devserver/devserver" --port 0 --scenario tools/devserver/scenarios/demo.json \
    --resources "$work/served" --resources resources --resources "$build/placeholder-art" \
    >"$work/devserver.out" 2>"$work/devserver.log" &
server=$!
port=""
for _ in $(seq 100); do
    port=$(sed -n 's|.*http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$work/devserver.out" | head -n 1)
    [ -n "$port" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$port" ]; then
    echo "startup: the stand-in server did not start:" >&2
    cat "$work/devserver.log" >&2
    exit 1
fi
base="http://127.0.0.1:$port/"
sed "s|127\.0\.0\.1:8860|127.0.0.1:$port|g" resources/GameConfig.xml >"$work/served/GameConfig.xml"

# A fresh local store each run, so no run remembers another's state.
export HOME="$work/home"
mkdir -p "$HOME"
read -r -a extra <<<"${TOVALO_CLIENT_ARGS:-}"

# One run: milliseconds from the launch to the marker line, on stdout.
time_one() {
    local fifo="$work/client.fifo" line start end found=""
    rm -f "$fifo"
    mkfifo "$fifo"
    start=$EPOCHREALTIME
    "$build/app/tovalo" "--cdnpath=$base" "--Configpath=$base" --headless --quit-after-ms 20000 \
        "${extra[@]}" >"$fifo" 2>&1 &
    client=$!
    exec 3<"$fifo"
    while IFS= read -r line <&3; do
        if [[ $line == *"sign-in screen drawn"* ]]; then
            end=$EPOCHREALTIME
            found=1
            break
        fi
    done
    kill "$client" 2>/dev/null || true
    # Drain what is left so the client is never blocked on a full pipe.
    cat <&3 >/dev/null || true
    exec 3<&-
    wait "$client" 2>/dev/null || true
    client=""
    if [ -z "$found" ]; then
        echo "startup: the client ended without drawing the sign-in screen" >&2
        return 1
    fi
    # EPOCHREALTIME is seconds.microseconds.
    local us=$(((${end/./} - ${start/./})))
    printf '%d.%03d\n' $((us / 1000)) $((us % 1000))
}

time_one >/dev/null # warm-up: disk caches, the font, the art
times=()
for ((i = 1; i <= runs; i++)); do
    t=$(time_one)
    times+=("$t")
    echo "run $i: $t ms"
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
min=$(head -n 1 <<<"$sorted")
max=$(tail -n 1 <<<"$sorted")
median=$(sed -n "$(((runs + 1) / 2))p" <<<"$sorted")
if ((runs % 2 == 0)); then
    median=$(sed -n "$((runs / 2))p;$((runs / 2 + 1))p" <<<"$sorted" | awk '{ s += $1 } END { printf "%.3f", s / 2 }')
fi
echo "start-up to the sign-in screen, $runs runs: min $min ms, median $median ms, max $max ms"
