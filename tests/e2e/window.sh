#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a real X server and window manager: its window opens titled "Vorbelio"
# and shows the whole diagram, command-line options change nothing, and a close request ends the
# program with status 0.
source "$(dirname "$0")/xsession.sh"
program=$1

start_xvfb
start_window_manager

# shot_of_window ARGS...: starts the program with ARGS, screenshots its window into shot.png, and
# leaves it running.
shot_of_window() {
    start_program "$program" "$@"
    window=$(wait_for_window Vorbelio)
    # The first paint may follow the map by a moment; the corner turns yellow once it has happened.
    local tries
    for tries in $(seq 100); do
        import -window "$window" "$session_dir/shot.png"
        [[ $(pixel_at "$session_dir/shot.png" 5 5) == 255,255,0 ]] && return 0
        sleep 0.05
    done
    fail "the window was never painted yellow"
}

shot_of_window
size=$(convert "$session_dir/shot.png" -format '%w %h' info:)
width=${size% *} height=${size#* }
[[ $width -ge 993 && $height -ge 409 ]] || fail "the window opened at ${width}x${height}, too small for the diagram"

expect_whole_diagram "$session_dir/shot.png"
cp "$session_dir/shot.png" "$session_dir/plain.png"

# Qt would obey these options; the program reads none of them.
close_and_expect_clean_exit "$window"
shot_of_window -reverse -style windows -platform offscreen -geometry 200x100+5+5 -qwindowtitle Other \
    -stylesheet /dev/null --anything
compare -metric AE "$session_dir/plain.png" "$session_dir/shot.png" null: 2>"$session_dir/difference" \
    || fail "options changed the window: $(cat "$session_dir/difference") pixels differ"

close_and_expect_clean_exit "$window"
echo "window: all checks passed"
