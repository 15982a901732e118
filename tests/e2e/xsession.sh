# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests. Gives the test a private X server on a free display (and, when
# asked, a window manager) and stops everything it started when the test exits, however it exits.
# The session's folder holds its logs (Xvfb's, openbox's, weston's, the program's output) and
# pictures: it is deleted when the test passes and kept when it fails, in $VORBELIO_TEST_LOG_DIR
# when the suite gives one (build/Testing/failed/TEST/), else where it is; the failure says where.

set -euo pipefail

session_dir=$(mktemp -d)
# A test may run parts of itself in sessions of their own inside this one
# (tests/reliability/faults.sh); only this, the outermost, is kept.
outermost_session_dir=$session_dir
started_pids=()

# still_running PID: whether a process this shell started is still running. Tests run side by side
# and start processes by the hundred, so the number of one that has ended may already belong to
# another test's X server or program: only a live child of this shell counts.
still_running() {
    local stat state parent
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -r state parent _ <<<"${stat##*) }"
    [[ $state != Z && $parent == "$BASHPID" ]]
}

# stop_session: the EXIT trap. Stops what the session started, then deletes its folder if the test
# passed and keeps it if it failed.
stop_session() {
    local status=$? pid
    for pid in "${started_pids[@]}"; do
        if still_running "$pid"; then
            kill "$pid" 2>/dev/null || true
        fi
    done
    for pid in "${started_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [[ $session_dir != "$outermost_session_dir" ]]; then
        # A session inside the test's own: a failure ends the test too, which keeps everything.
        [[ $status != 0 ]] || rm -rf "$session_dir"
    elif [[ $status == 0 ]]; then
        rm -rf "$session_dir"
        # What an earlier failed run kept no longer describes this test.
        [[ -z ${VORBELIO_TEST_LOG_DIR:-} ]] || rm -rf "$VORBELIO_TEST_LOG_DIR"
    else
        keep_session "${VORBELIO_TEST_LOG_DIR:-}"
    fi
}
trap stop_session EXIT

# keep_session [FOLDER]: moves the session's files (its sockets aside) into FOLDER, replacing what
# is there, or leaves them where they are when no folder is given, and says where they are.
keep_session() {
    local kept=${1:-$session_dir}
    if [[ $kept != "$session_dir" ]]; then
        if rm -rf "$kept" && mkdir -p "$kept" \
            && tar -C "$session_dir" --warning=no-file-ignored -cf - . | tar -C "$kept" -xf -; then
            rm -rf "$session_dir"
        else
            kept=$session_dir
        fi
    fi
    echo "The session's logs and pictures are kept in $kept" >&2
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Qt would otherwise leave a runtime directory of its own, or complain about a shared one.
export XDG_RUNTIME_DIR=$session_dir/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

# start_xvfb [Xvfb options...]: starts Xvfb on a free display and exports DISPLAY. Tests run side by
# side, and Xvfb's own choice of a free display races between servers starting at once, so a display
# number is tried at random: a server whose display is taken exits, one that got it says so on
# -displayfd once it accepts connections. With -noreset the server keeps its state when its last
# client disconnects, as a desktop's does, rather than starting over: between the helpers' short
# clients (xdotool, xprop) it would otherwise forget the settled keyboard map (settle_keyboard_map).
start_xvfb() {
    local display pid tries ready=$session_dir/xvfb-ready
    for display in $(shuf -i 100-999 -n 20); do
        rm -f "$ready"
        Xvfb ":$display" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" \
            3>"$ready" 2>>"$session_dir/xvfb.log" &
        pid=$!
        for tries in $(seq 400); do
            if [[ -s $ready ]]; then
                started_pids+=("$pid")
                export DISPLAY=:$display
                return 0
            fi
            still_running "$pid" || break
            sleep 0.05
        done
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    fail "Xvfb did not start: $(cat "$session_dir/xvfb.log")"
}

# settle_keyboard_map: presses and releases Shift, which nobody reads, and returns once the X server
# has handled it (xdotool ends with XCloseDisplay, which waits for the server to have handled every
# request it sent). The first key that xdotool sends through XTest switches the server's core
# keyboard over to XTest's own, which every client then hears as a new keyboard map
# (XkbNewKeyboardNotify, which Xlib hands on as MappingNotify). Openbox answers a new map by
# ungrabbing all its shortcuts and grabbing them again, and an Alt+F4 that reached the server in
# between went to the program as two key presses instead of closing its window. Settled before
# openbox starts, on a server that does not reset (start_xvfb), the map never changes under it:
# openbox's debug log then shows no "Keyboard map changed" all session long.
settle_keyboard_map() {
    xdotool key shift || fail "xdotool could not send a key to $DISPLAY"
}

# start_window_manager: starts openbox, which turns close requests (Alt+F4) into WM_DELETE_WINDOW,
# once the keyboard map is settled (above), and returns once openbox has started: it runs its
# --startup command after it has managed the windows already there, just before it starts reading
# events. A window mapped before that may never be managed: openbox 3.6 can take the MapRequest
# into a queue of its own during start-up and then wait for the connection to have more, which may
# never come. (Its name as the window manager, _NET_SUPPORTING_WM_CHECK, and its client list come
# too early to wait for.) Now and then openbox cannot open a display that Xvfb has just reported
# ready, and exits at once; it is then started again.
start_window_manager() {
    local attempt pid tries ready=$session_dir/openbox-started
    settle_keyboard_map
    for attempt in 1 2 3; do
        openbox --sm-disable --startup "touch '$ready'" >"$session_dir/openbox.log" 2>&1 &
        pid=$!
        started_pids+=("$pid")
        for tries in $(seq 400); do
            [[ -e $ready ]] && return 0
            still_running "$pid" || break
            sleep 0.05
        done
        sleep 0.2
    done
    fail "openbox did not start: $(<"$session_dir/openbox.log")"
}

bus_has_owner() {
    [[ $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null) == *'boolean true'* ]]
}

# start_accessibility_bus: starts the accessibility bus and turns accessibility on, as a desktop
# does when a screen reader runs. Started here rather than by D-Bus activation, so that the
# session's cleanup stops it.
start_accessibility_bus() {
    # Turned on from the start, so that a program that finds the bus as it appears reads it on.
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
    started_pids+=($!)
    local tries
    for tries in $(seq 400); do
        bus_has_owner org.a11y.Bus && break
        sleep 0.05
    done
    bus_has_owner org.a11y.Bus || fail "the accessibility bus did not start"
}

# hidden_windows_of PID: prints the ids of the unmapped top-level windows the process has made.
hidden_windows_of() {
    local window
    for window in $(xdotool search --pid "$1" 2>/dev/null); do
        xwininfo -id "$window" | grep -q IsUnMapped && echo "$window"
    done
    return 0
}

# close_window WINDOW: asks the window manager to close the window, as Alt+F4 does for a user.
close_window() {
    xdotool windowactivate --sync "$1" key alt+F4
}

# start_program COMMAND...: starts the program in the background, its output going to
# program.stdout and program.stderr; its pid is in $program_pid.
start_program() {
    "$@" >"$session_dir/program.stdout" 2>"$session_dir/program.stderr" &
    program_pid=$!
    started_pids+=("$program_pid")
}

# wait_for_window TITLE: prints the id of the visible window with exactly this title.
wait_for_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1 \
        || fail "no window titled '$1' appeared; the program said: $(cat "$session_dir/program.stderr" 2>/dev/null)"
}

# wait_for_no_window TITLE: waits until no visible window has exactly this title.
wait_for_no_window() {
    local tries
    for tries in $(seq 200); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    fail "the window titled '$1' did not go away"
}

# wait_for_exit PID SECONDS: waits for the program to end and sets exit_status. Call it directly,
# never in $(...): a subshell can neither wait for this shell's children nor fail the test.
wait_for_exit() {
    local pid=$1 limit=$2 tries
    for tries in $(seq $((limit * 20))); do
        still_running "$pid" || break
        sleep 0.05
    done
    still_running "$pid" && fail "the program did not end within $limit s"
    exit_status=0
    wait "$pid" || exit_status=$?
}

# close_and_expect_clean_exit WINDOW [SECONDS]: closes the window as a user would and expects the
# program to end within SECONDS (10 unless given) with status 0 and nothing on its standard error.
close_and_expect_clean_exit() {
    close_window "$1"
    wait_for_exit "$program_pid" "${2:-10}"
    [[ $exit_status == 0 ]] \
        || fail "closing the window ended the program with status $exit_status: $(<"$session_dir/program.stderr")"
    [[ ! -s $session_dir/program.stderr ]] \
        || fail "the program wrote to its standard error: $(<"$session_dir/program.stderr")"
}

# expect_whole_diagram IMAGE [LEFT TOP]: checks, in a picture of the window whose client area starts
# at LEFT,TOP (0,0 unless given), the diagram at 96 dpi: background at three far points, Line5 and
# each oval's leftmost point dark, the faces of the buttons at the diagram's far corners, and red
# text in each label's box.
expect_whole_diagram() {
    local image=$1 left=${2:-0} top=${3:-0}
    local dark='^[0-5]?[0-9],[0-5]?[0-9],[0-5]?[0-9]$' face='^2[0-9][0-9],2[0-9][0-9],2[0-9][0-9]$'
    local x y expected actual
    while read -r x y expected; do
        actual=$(pixel_at "$image" $((left + x)) $((top + y)))
        [[ $actual =~ $expected ]] || fail "pixel $x,$y of the window is $actual, expected $expected"
    done <<EOF_POINTS
5 5 ^255,255,0\$
600 60 ^255,255,0\$
992 408 ^255,255,0\$
264 350 $dark
128 292 $dark
624 264 $dark
30 150 $face
905 141 $face
240 373 $face
EOF_POINTS
    [[ $(red_in "$image" 137x25+$((left + 200))+$((top + 280))) == 1 ]] || fail "no red text in Label1's box"
    [[ $(red_in "$image" 153x33+$((left + 656))+$((top + 248))) == 1 ]] || fail "no red text in Label2's box"
}

# fx_image ARGS...: ImageMagick with ARGS that include -fx. ImageMagick 7 (Debian 13) keeps
# `convert` only as a legacy name, and there -fx prints a stray "list" line on standard output
# before the result; its own command is `magick`. ImageMagick 6 (Debian 12) has only `convert`.
fx_image() {
    if command -v magick >/dev/null; then
        magick "$@"
    else
        convert "$@"
    fi
}

# red_in IMAGE GEOMETRY: prints 1 if the part of the image has any red pixel, else 0.
red_in() {
    fx_image "$1" -crop "$2" -fx 'r>0.6 && g<0.45 && b<0.45 ? 1 : 0' -format '%[fx:mean>0]' info:
}

# pixel_at IMAGE X Y: prints the pixel's colour as "r,g,b" (0-255).
pixel_at() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
