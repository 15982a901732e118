# SPDX-License-Identifier: MIT
# Runs the program with the accessibility bus a desktop provides for screen readers, checks what
# they find in it (accessibility.py), then closes the window and expects a clean exit. With
# "later", the screen reader starts only once the program is up and a box has been opened and
# dismissed: the program keeps its boxes built, hidden, but no hidden window of theirs may be left for
# a screen reader to list among the program's windows.
# Usage: accessibility.sh PROGRAM [later]
source "$(dirname "$0")/../e2e/xsession.sh"

program=$1
screen_reader_starts=${2:-first}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

start_xvfb
start_window_manager
[[ $screen_reader_starts == later ]] || start_accessibility_bus
start_program "$program"
window=$(wait_for_window Vorbelio)

if [[ $screen_reader_starts == later ]]; then
    xdotool mousemove --window "$window" 264 384 click 1
    box=$(wait_for_window "IL VERBO")
    xdotool windowactivate --sync "$box" key Return
    wait_for_no_window "IL VERBO"
    hidden=$(hidden_windows_of "$program_pid" | wc -l)
    [[ $hidden == 0 ]] || fail "with nobody listening, $hidden hidden windows stayed after a box was dismissed"
    start_accessibility_bus
fi

# Debian's python3 has pyatspi; a python3 earlier on PATH (pyenv, a virtual environment) may not.
/usr/bin/python3 "$source_dir/tests/desktop/accessibility.py"

close_and_expect_clean_exit "$window"
echo "PASS: closed with status 0"
