#!/usr/bin/env bash
# Screenshots of the client in windows of several sizes, through the run
# command: for each size the sign-in screen as it first shows, and the screen
# after a click on its "注册" button (the registration screen), so the
# pictures show the letterbox, the text drawn at the window's scale and a
# click landing where the button is drawn. Needs an X display: without one
# it starts Xvfb on a free display number and stops it afterwards.
#
#   scripts/window-shots.sh [WxH ...]     # default 960x640 1280x720 700x900
#
# The pictures go to build/default/screenshots/window-WxH-signin.png and
# window-WxH-register.png (TOVALO_BUILD_DIR picks another build). Builds
# nothing: run scripts/run.sh (or build) first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build=${TOVALO_BUILD_DIR:-build/default}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(960x640 1280x720 700x900)
for size in "${sizes[@]}"; do
    if ! [[ $size =~ ^[0-9]+x[0-9]+$ ]]; then
        echo "usage: scripts/window-shots.sh [WxH ...]" >&2
        exit 2
    fi
done
command -v xdotool >/dev/null || {
    echo "window-shots: xdotool is missing (apt-get install xdotool)" >&2
    exit 2
}
out="$build/screenshots"
mkdir -p "$out"
out=$(cd "$out" && pwd)

xvfb=""
stop_xvfb() {
    if [ -n "$xvfb" ] && kill -0 "$xvfb" 2>/dev/null; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
}
trap stop_xvfb EXIT
if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || {
        echo "window-shots: no display and no Xvfb (apt-get install xvfb)" >&2
        exit 2
    }
    for n in $(seq 90 130); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
    done
    Xvfb ":$n" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
fi

# The register button's centre on the 960 x 640 stage.
button_x=710
button_y=320

# One run of the client in a WxH window; CLICK 1 clicks the button once the
# sign-in screen is drawn. The screenshot is taken when the client quits.
shot() {
    local size=$1 click=$2 file=$3 log
    log=$(mktemp)
    TOVALO_SKIP_BUILD=1 TOVALO_BUILD_DIR="$build" scripts/run.sh --window "$size" \
        --quit-after-ms 6000 --screenshot "$file" >"$log" 2>&1 &
    local run=$!
    if [ "$click" = 1 ]; then
        local waited=0
        until grep -q "sign-in screen drawn" "$log"; do
            sleep 0.1
            waited=$((waited + 1))
            if ((waited > 50)) || ! kill -0 "$run" 2>/dev/null; then
                echo "window-shots: the sign-in screen never showed at $size:" >&2
                cat "$log" >&2
                return 1
            fi
        done
        sleep 0.5 # the screen's own entrance
        local window width height
        window=$(xdotool search --sync --name '^Tovalo$' | head -n 1)
        width=${size%x*}
        height=${size#*x}
        # The stage is fitted into the window between bars, as the client does.
        read -r x y < <(awk -v w="$width" -v h="$height" -v bx="$button_x" -v by="$button_y" 'BEGIN {
            s = w / 960 < h / 640 ? w / 960 : h / 640
            printf "%d %d\n", (w - 960 * s) / 2 + bx * s, (h - 640 * s) / 2 + by * s }')
        xdotool mousemove --window "$window" "$x" "$y" click 1
        echo "window-shots: $size: clicked the window at $x,$y"
    fi
    wait "$run" || {
        cat "$log" >&2
        return 1
    }
    grep -q "screenshot written" "$log" || {
        cat "$log" >&2
        return 1
    }
    rm -f "$log"
    echo "window-shots: $file"
}

for size in "${sizes[@]}"; do
    shot "$size" 0 "$out/window-$size-signin.png"
    shot "$size" 1 "$out/window-$size-register.png"
done
