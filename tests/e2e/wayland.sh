#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program natively under a Wayland compositor (a headless weston): the window shows the
# whole diagram as under X11 at 96 dpi, carries its title, icon and app id, a button opens its box
# over the window, nothing alarming is written to stderr, and the compositor dying under the open
# box ends the program with one line and status 1.
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/wayland-session.sh"
program=$1
cd "$session_dir"
ulimit -c unlimited
unset DISPLAY
export QT_QPA_PLATFORM=wayland

start_weston vorbelio-test
start_accessibility_bus
# The protocol log names the toplevels, their titles, app ids and parents.
start_program env WAYLAND_DEBUG=1 "$program"

# What the program itself says, without the protocol log, which starts every line with a timestamp.
program_messages() {
    grep -v '^\[' "$session_dir/program.stderr" || true
}

# Once weston has placed the window and the program has painted it, the yellow area is whole.
for tries in $(seq 100); do
    screenshot_of_weston "$session_dir/shot.png"
    area=$(yellow_area "$session_dir/shot.png") || area="0 0 0 0"
    read -r left top width height <<<"$area"
    [[ $width -ge 993 && $height -ge 409 ]] && break
    sleep 0.1
done
[[ $width -ge 993 && $height -ge 409 ]] \
    || fail "no window of at least 993x409 appeared; the largest yellow area is ${width}x${height}"

# The points tests/e2e/window.sh samples under X11, moved to where weston placed the window.
expect_whole_diagram "$session_dir/shot.png" "$left" "$top"
# Qt draws the title bar itself under weston, with the window's icon at its left end.
[[ $(red_in "$session_dir/shot.png" 40x30+"$left"+$((top - 30))) == 1 ]] || fail "no icon with its red ovals in the title bar"

# The log names an object interface@id with libwayland 1.21 (Debian 12), interface#id with 1.23
# (Debian 13).
protocol=$(grep '^\[' "$session_dir/program.stderr")
main=$(sed -n 's/.*-> xdg_toplevel[@#]\([0-9]*\)\.set_title("Vorbelio")$/\1/p' <<<"$protocol" | head -n 1)
[[ -n $main ]] || fail "no toplevel was titled Vorbelio"
grep -q "xdg_toplevel[@#]$main\.set_app_id(\"org\.vorbelio\.Vorbelio\")" <<<"$protocol" \
    || fail "the window's app id is not org.vorbelio.Vorbelio"

[[ $(press_button Nome) == "IL NOME" ]] || fail "pressing Nome did not open the box IL NOME"
protocol=$(grep '^\[' "$session_dir/program.stderr")
box=$(sed -n 's/.*-> xdg_toplevel[@#]\([0-9]*\)\.set_title("IL NOME")$/\1/p' <<<"$protocol" | head -n 1)
[[ -n $box ]] || fail "the box is no toplevel of its own"
# Wayland leaves modality to the program; the compositor learns that the box belongs to the
# window and keeps it above the window.
grep -q "xdg_toplevel[@#]$box\.set_parent(xdg_toplevel[@#]$main)" <<<"$protocol" \
    || fail "the box was not made a child of the main window"
screenshot_of_weston "$session_dir/box.png"
[[ -z $(program_messages) ]] || fail "the program wrote to stderr: $(program_messages)"

stop_weston
wait_for_exit "$program_pid" 2
[[ $exit_status == 1 ]] || fail "the compositor's end left the program with status $exit_status, expected 1"
[[ $(program_messages) == "vorbelio: the connection to the display was lost" ]] \
    || fail "the compositor's end was reported as: $(program_messages)"
[[ -z $(find "$session_dir" -maxdepth 1 -name 'core*') ]] || fail "the program left a core dump"
echo "wayland: all checks passed"
