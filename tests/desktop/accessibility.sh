# SPDX-License-Identifier: MIT
# Runs the program with the accessibility bus a desktop provides for screen readers, checks what
# they find in it (accessibility.py), then closes the window and expects a clean exit.
# Usage: accessibility.sh PROGRAM
source "$(dirname "$0")/../e2e/xsession.sh"

program=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

bus_has_owner() {
    [[ $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null) == *'boolean true'* ]]
}

# start_accessibility_bus: starts the accessibility bus and turns accessibility on, as a desktop
# does when a screen reader runs. Started here rather than by D-Bus activation, so that the
# session's cleanup stops it.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    started_pids+=($!)
    local tries
    for tries in $(seq 100); do
        bus_has_owner org.a11y.Bus && break
        sleep 0.05
    done
    bus_has_owner org.a11y.Bus || fail "the accessibility bus did not start"
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null
}

start_xvfb
start_window_manager
start_accessibility_bus
start_program "$program"
window=$(wait_for_window Vorbelio)

# Debian's python3 has pyatspi; a python3 earlier on PATH (pyenv, a virtual environment) may not.
/usr/bin/python3 "$source_dir/tests/desktop/accessibility.py"

close_and_expect_clean_exit "$window"
echo "PASS: closed with status 0"
