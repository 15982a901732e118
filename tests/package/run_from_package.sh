#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as the Debian package delivers it, unpacked into a private folder and run under a
# real X server and window manager: it shows the diagram, a click on "Nome" opens the noun's box,
# Return dismisses it, and a close request ends the program with status 0.
# Usage: run_from_package.sh PACKAGE_DIR   (where package_build left the package)
source "$(dirname "$0")/../e2e/xsession.sh"

package_dir=$1
packages=("$package_dir"/vorbelio_*.deb)
[[ ${#packages[@]} == 1 && -f ${packages[0]} ]] || fail "no single package in $package_dir"
dpkg-deb --extract "${packages[0]}" "$session_dir/root"
program=$session_dir/root/usr/bin/vorbelio

start_xvfb
start_window_manager
start_program "$program"
window=$(wait_for_window Vorbelio)

# The first paint may follow the map by a moment; the corner turns yellow once it has happened.
for tries in $(seq 100); do
    import -window "$window" "$session_dir/shot.png"
    [[ $(pixel_at "$session_dir/shot.png" 5 5) == 255,255,0 ]] && break
    sleep 0.05
done
[[ $(pixel_at "$session_dir/shot.png" 5 5) == 255,255,0 ]] || fail "the window was never painted yellow"
expect_whole_diagram "$session_dir/shot.png"

xdotool mousemove --window "$window" 56 164 click 1
box=$(wait_for_window "IL NOME")
xdotool windowactivate --sync "$box" key Return
wait_for_no_window "IL NOME"

close_and_expect_clean_exit "$window"
echo "PASS: the packaged program shows the diagram, opens and dismisses a box, and exits with 0"
