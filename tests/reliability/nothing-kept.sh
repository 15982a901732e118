#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program keeps nothing: with an empty home and empty XDG folders, opening and closing a box and
# quitting creates no file of the program's own under any of them. Font caches written by
# fontconfig on the program's behalf are the system's, not the program's.
source "$(dirname "$0")/../e2e/xsession.sh"
program=$1
start_xvfb
start_window_manager
home=$session_dir/home
folders=("$home" "$session_dir/config" "$session_dir/data" "$session_dir/cache" "$session_dir/state")
mkdir -p "${folders[@]}"
start_program env HOME="$home" XDG_CONFIG_HOME="${folders[1]}" XDG_DATA_HOME="${folders[2]}" \
    XDG_CACHE_HOME="${folders[3]}" XDG_STATE_HOME="${folders[4]}" "$program"
window=$(wait_for_window Vorbelio)
xdotool mousemove --window "$window" 56 164 click 1
box=$(wait_for_window "IL NOME")
xdotool windowactivate --sync "$box" key Return
wait_for_no_window "IL NOME"
close_and_expect_clean_exit "$window" 5
kept=$(find "${folders[@]}" -mindepth 1 -not -path '*/fontconfig*' -not -type d)
[[ -z $kept ]] || fail "the program left files behind: $kept"
echo "nothing kept: all checks passed"
