#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A student's round trip under a real X server and window manager: a click on "Verbo" opens the
# verb's box, Return dismisses it, and Tab then Space opens the next part of speech's box.
source "$(dirname "$0")/xsession.sh"
program=$1

start_xvfb
start_window_manager
start_program "$program"
window=$(wait_for_window Vorbelio)

xdotool mousemove --window "$window" 264 384 click 1
box=$(wait_for_window "IL VERBO")
[[ $(xdotool search --onlyvisible --name '^Vorbelio$' | wc -l) == 1 ]] || fail "a second main window appeared"
xdotool windowactivate --sync "$box" key Return
wait_for_no_window "IL VERBO"

xdotool windowactivate --sync "$window" key Tab space
wait_for_window "L' INTERIEZIONE" >/dev/null
xdotool key Escape
wait_for_no_window "L' INTERIEZIONE"

close_and_expect_clean_exit "$window"
echo "explanations: all checks passed"
