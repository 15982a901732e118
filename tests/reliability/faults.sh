#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The display failing under the program: the X server going away while the window or a box is open
# ends the program within 2 s with status 1 and one line; a server that refuses the connection is
# treated like no display at all. Never a signal, a core dump or a hang.
source "$(dirname "$0")/../e2e/xsession.sh"
program=$1
cd "$session_dir"

expect_ended_with() {
    local description=$1 line=$2
    [[ $exit_status == 1 ]] || fail "$description: exit status $exit_status, expected 1"
    [[ $(cat "$session_dir/program.stderr") == "$line" ]] \
        || fail "$description: stderr was: $(cat "$session_dir/program.stderr")"
    [[ -z $(find "$session_dir" -maxdepth 1 -name 'core*') ]] || fail "$description: left a core dump"
}

for moment in "window open" "box open"; do
    rm -f "$session_dir/display"
    start_xvfb
    server_pid=${started_pids[-1]}
    start_program "$program"
    window=$(wait_for_window Vorbelio)
    if [[ $moment == "box open" ]]; then
        # The centre of "Nome", the first button, at 96 dpi.
        xdotool mousemove --window "$window" 56 164 click 1
        wait_for_window "IL NOME" >/dev/null
    fi
    kill "$server_pid"
    wait_for_exit "$program_pid" 2
    expect_ended_with "server gone with the $moment" "vorbelio: the connection to the display was lost"
done

# A server that wants a cookie the program does not have.
rm -f "$session_dir/display"
xauth -q -f "$session_dir/server.auth" add :0 . "$(mcookie)"
start_xvfb -auth "$session_dir/server.auth"
: >"$session_dir/no-cookies"
start_program env XAUTHORITY="$session_dir/no-cookies" "$program"
wait_for_exit "$program_pid" 5
expect_ended_with "connection refused" "vorbelio: cannot open a window: no display available"
echo "faults: all checks passed"
