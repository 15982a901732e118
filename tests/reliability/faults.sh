#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every way of failing to open a window, or of losing the display under an open window or box, on
# X11 and on Wayland, ends the program with status 1 and one line on stderr that says which it was:
# nothing on stdout, never a signal, a core dump or a hang.
source "$(dirname "$0")/../e2e/xsession.sh"
source "$(dirname "$0")/../e2e/wayland-session.sh"
program=$1
cd "$session_dir"
ulimit -c unlimited
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
start_accessibility_bus

# Each case brings its failure about and starts the program into it, in the environment the
# session would give it.
no_display_at_all() {
    start_program "$program"
}
x_display_nobody_serves() {
    start_program env DISPLAY=:4999 "$program"
}
# A Wayland session whose compositor is gone, socket and all; Qt tries Wayland, then X11.
wayland_session_without_compositor() {
    start_program env XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=vorbelio-none "$program"
}
# The socket file a compositor killed outright leaves behind.
wayland_socket_nobody_listens_on() {
    /usr/bin/python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' \
        "$XDG_RUNTIME_DIR/vorbelio-dead"
    start_program env XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=vorbelio-dead "$program"
}
x_server_wanting_a_cookie() {
    # xauth remarks that it creates the file.
    xauth -q -f "$session_dir/server.auth" add :0 . "$(mcookie)" 2>/dev/null
    start_xvfb -auth "$session_dir/server.auth"
    : >"$session_dir/no-cookies"
    start_program env XAUTHORITY="$session_dir/no-cookies" "$program"
}
# A compositor that accepts each connection and hangs up at once.
compositor_hanging_up() {
    /usr/bin/python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen()
while True:
    server.accept()[0].close()' "$XDG_RUNTIME_DIR/vorbelio-rude" &
    started_pids+=($!)
    local tries
    for tries in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/vorbelio-rude ]] && break
        sleep 0.05
    done
    start_program env XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=vorbelio-rude "$program"
}
# Wayland asked for by name in an X session, with no compositor at the socket it defaults to.
wayland_forced_without_compositor() {
    start_xvfb
    start_program env QT_QPA_PLATFORM=wayland "$program"
}
unknown_platform_plugin() {
    start_xvfb
    start_program env QT_QPA_PLATFORM=bogus "$program"
}
# The display server dying under the program: Xvfb killed, weston killed outright.
x_server_gone_with_the_window_open() {
    start_xvfb
    local server_pid=${started_pids[-1]}
    start_program env QT_QPA_PLATFORM=xcb "$program"
    wait_for_window Vorbelio >/dev/null
    kill "$server_pid"
}
x_server_gone_with_a_box_open() {
    start_xvfb
    local server_pid=${started_pids[-1]} window
    start_program env QT_QPA_PLATFORM=xcb "$program"
    window=$(wait_for_window Vorbelio)
    # The centre of "Nome", the first button, at 96 dpi.
    xdotool mousemove --window "$window" 56 164 click 1
    wait_for_window "IL NOME" >/dev/null
    kill "$server_pid"
}
compositor_gone_with_the_window_open() {
    start_weston vorbelio-window
    start_program env QT_QPA_PLATFORM=wayland "$program"
    wait_for_wayland_window
    stop_weston
}
compositor_gone_with_a_box_open() {
    start_weston vorbelio-box
    start_program env QT_QPA_PLATFORM=wayland "$program"
    press_button Nome >/dev/null
    stop_weston
}

# wait_for_wayland_window: waits until the program's window shows on weston's output.
wait_for_wayland_window() {
    local tries area
    for tries in $(seq 100); do
        screenshot_of_weston "$session_dir/shot.png"
        area=$(yellow_area "$session_dir/shot.png") && return 0
        sleep 0.1
    done
    fail "the window never showed on weston's output"
}

refused='^vorbelio: cannot open a window: the display "[^"]+" refused the connection$'
lost='^vorbelio: the connection to the display was lost$'
# description | case | the line on stderr, as an extended regular expression
cases=(
    "no display at all|no_display_at_all|^vorbelio: cannot open a window: no display available$"
    "an X display nobody serves|x_display_nobody_serves|^vorbelio: cannot open a window: no display available$"
    "a Wayland session without its compositor|wayland_session_without_compositor|^vorbelio: cannot open a window: no display available$"
    "a Wayland socket nobody listens on|wayland_socket_nobody_listens_on|^vorbelio: cannot open a window: no display server answers at \"vorbelio-dead\"$"
    "an X server that wants a cookie|x_server_wanting_a_cookie|$refused"
    "a compositor that hangs up at once|compositor_hanging_up|$refused"
    "Wayland forced in an X session without a compositor|wayland_forced_without_compositor|^vorbelio: cannot open a window: no Wayland compositor answers at \"wayland-0\"$"
    "a platform plugin Qt does not have|unknown_platform_plugin|^vorbelio: cannot open a window: the platform plugin \"bogus\" could not be loaded \(available: [^)]*xcb[^)]*\)$"
    "the X server gone with the window open|x_server_gone_with_the_window_open|$lost"
    "the X server gone with a box open|x_server_gone_with_a_box_open|$lost"
    "the compositor gone with the window open|compositor_gone_with_the_window_open|$lost"
    "the compositor gone with a box open|compositor_gone_with_a_box_open|$lost"
)

for row in "${cases[@]}"; do
    IFS='|' read -r description setup expected <<<"$row"
    (
        # Each case in a private directory, where a core dump would land, and a session of its own.
        mkdir "$session_dir/$setup"
        cd "$session_dir/$setup"
        started_pids=()
        trap stop_session EXIT
        session_dir=$PWD
        $setup
        wait_for_exit "$program_pid" 2
        [[ $exit_status == 1 ]] || fail "$description: exit status $exit_status, expected 1"
        [[ $(<"$session_dir/program.stderr") =~ $expected ]] \
            || fail "$description: stderr was: $(<"$session_dir/program.stderr")"
        [[ ! -s $session_dir/program.stdout ]] || fail "$description: wrote to stdout"
        [[ -z $(find . -maxdepth 1 -name 'core*') ]] || fail "$description: left a core dump"
        echo "PASS: $description: $(<"$session_dir/program.stderr")"
    )
done
echo "faults: all checks passed"
