# SPDX-License-Identifier: MIT
# The window as the desktop identifies it under X11: its class matches the desktop entry's
# StartupWMClass, so docks and task bars put it under the entry's name and icon, and its icon
# property holds the 16 and 32 pixel images. The class must not depend on the name the program was
# started by, so it is checked again through a link with another name.
# Usage: window_identity.sh PROGRAM
source "$(dirname "$0")/../e2e/xsession.sh"

program=$1
desktop_file=$(dirname "$0")/../../resources/org.vorbelio.Vorbelio.desktop

startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[[ -n $startup_class ]] || fail "the desktop entry has no StartupWMClass"

start_xvfb
ln -s "$program" "$session_dir/vorbelio-renamed"

for path in "$program" "$session_dir/vorbelio-renamed"; do
    start_program "$path"
    window=$(wait_for_window Vorbelio)

    # WM_CLASS(STRING) = "instance", "class"
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
    [[ $class == "$startup_class" ]] \
        || fail "started as $(basename "$path"): window class '$class', desktop entry '$startup_class'"

    # xprop shows each image of the icon as "Icon (W x H):" followed by its pixels.
    sizes=$(xprop -id "$window" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*):' \
        | sed 's/Icon (\([0-9]*\) x \([0-9]*\)):/\1x\2/' | sort -n | xargs)
    [[ $sizes == "16x16 32x32" ]] || fail "the window icon holds '${sizes:-no image}', not 16x16 and 32x32"

    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
done

echo "PASS: window class '$startup_class' and icon images 16x16 and 32x32"
