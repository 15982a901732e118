# SPDX-License-Identifier: MIT
# Sourced after xsession.sh by the tests that run the program natively under Wayland. Gives the test
# a private headless weston in the session's runtime directory; xsession.sh's cleanup stops it with
# everything else the test started, however the test exits.

wayland_session_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# start_weston NAME: starts weston on the socket NAME, one 1280 x 1024 output drawn in memory, and
# exports WAYLAND_DISPLAY. --debug lets weston-screenshooter take pictures of it.
start_weston() {
    weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --no-config \
        --idle-time=0 --debug --socket="$1" --log="$session_dir/weston-$1.log" >/dev/null 2>&1 &
    started_pids+=($!)
    weston_pid=$!
    local tries
    for tries in $(seq 400); do
        [[ -S $XDG_RUNTIME_DIR/$1 ]] && break
        sleep 0.05
    done
    [[ -S $XDG_RUNTIME_DIR/$1 ]] || fail "weston did not start: $(cat "$session_dir/weston-$1.log")"
    export WAYLAND_DISPLAY=$1
}

# stop_weston: kills the compositor the way a crash would, leaving its socket file behind.
stop_weston() {
    kill -KILL "$weston_pid"
    wait "$weston_pid" 2>/dev/null || true
}

# screenshot_of_weston FILE: what weston's output shows.
screenshot_of_weston() {
    (cd "$session_dir" && rm -f wayland-screenshot-*.png && weston-screenshooter >/dev/null 2>&1) \
        || fail "weston-screenshooter failed"
    mv "$session_dir"/wayland-screenshot-*.png "$1"
}

# yellow_area IMAGE: prints "x y width height" of the largest yellow area in the picture, which is
# the main window's client area wherever the compositor placed it.
yellow_area() {
    convert "$1" -fill black +opaque yellow -fill white -opaque yellow \
        -define connected-components:verbose=true -define connected-components:area-threshold=10000 \
        -connected-components 8 null: |
        awk '$NF == "srgb(255,255,255)" && $4 > area { area = $4; split($2, box, /[x+]/); found = box[3] " " box[4] " " box[1] " " box[2] }
             END { if (found == "") exit 1; print found }'
}

# press_button CAPTION: presses the main window's button through its accessible action, since a
# headless weston has no input devices (start_accessibility_bus first), and waits for the box it
# opens; prints the box's title.
press_button() {
    # Debian's python3 has pyatspi; a python3 earlier on PATH may not.
    /usr/bin/python3 "$wayland_session_scripts/press-button.py" "$1" || fail "pressing '$1' opened no box"
}
