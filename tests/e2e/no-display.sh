#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without a display the program says so in one line and exits with status 1: no core dump, no
# signal, none of the toolkit's advice about platform plugins.
source "$(dirname "$0")/xsession.sh"
program=$1

expect_one_line_and_status_1() {
    local description=$1 status=0
    shift
    env "$@" "$program" >"$session_dir/stdout" 2>"$session_dir/stderr" || status=$?
    [[ $status == 1 ]] || fail "$description: exit status $status, expected 1"
    [[ $(cat "$session_dir/stderr") == "vorbelio: cannot open a window: no display available" ]] \
        || fail "$description: stderr was: $(cat "$session_dir/stderr")"
    [[ ! -s $session_dir/stdout ]] || fail "$description: wrote to stdout"
}

expect_one_line_and_status_1 "no DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
# A display number with no server behind it.
expect_one_line_and_status_1 "unreachable display" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4999
echo "no display: all checks passed"
