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

# Background, a point on Line1 and Line5, each oval's leftmost point, red in each label, and the
# faces of the buttons at the diagram's far corners.
expect_pixel() {
    local x=$1 y=$2 expected=$3 actual
    actual=$(pixel_at "$session_dir/shot.png" "$x" "$y")
    [[ $actual =~ $expected ]] || fail "pixel $x,$y is $actual, expected $expected"
}
dark='^[0-5]?[0-9],[0-5]?[0-9],[0-5]?[0-9]$'
expect_pixel 5 5 '^255,255,0$'
expect_pixel 600 60 '^255,255,0$'
expect_pixel 992 408 '^255,255,0$'
expect_pixel 264 350 "$dark"
expect_pixel 128 292 "$dark"
expect_pixel 624 264 "$dark"
expect_pixel 30 150 '^2[0-9][0-9],2[0-9][0-9],2[0-9][0-9]$'
expect_pixel 905 141 '^2[0-9][0-9],2[0-9][0-9],2[0-9][0-9]$'
expect_pixel 240 373 '^2[0-9][0-9],2[0-9][0-9],2[0-9][0-9]$'
red_in() {
    convert "$session_dir/shot.png" -crop "$1" -fx 'r>0.6 && g<0.45 && b<0.45 ? 1 : 0' \
        -format '%[fx:mean>0]' info:
}
[[ $(red_in 137x25+200+280) == 1 ]] || fail "no red text in Label1's box"
[[ $(red_in 153x33+656+248) == 1 ]] || fail "no red text in Label2's box"
cp "$session_dir/shot.png" "$session_dir/plain.png"

# Qt would obey these options; the program reads none of them.
close_and_expect_clean_exit "$window"
shot_of_window -reverse -style windows -platform offscreen -geometry 200x100+5+5 -qwindowtitle Other \
    -stylesheet /dev/null --anything
compare -metric AE "$session_dir/plain.png" "$session_dir/shot.png" null: 2>"$session_dir/difference" \
    || fail "options changed the window: $(cat "$session_dir/difference") pixels differ"

close_and_expect_clean_exit "$window"
echo "window: all checks passed"
