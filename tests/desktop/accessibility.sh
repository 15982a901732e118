# SPDX-License-Identifier: MIT
# Runs the program with the accessibility bus a desktop provides for screen readers, checks what
# they find in it (accessibility.py), then closes the window and expects a clean exit. With
# "later", the screen reader starts only once the program is up and idle: while nobody listens the
# program makes its boxes' windows ahead of their showing, hidden, and those must be gone before a
# screen reader lists the program's windows.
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

# wait_for_hidden_windows COUNT: waits up to 10 s for the program to have COUNT hidden windows, and
# prints how many it has.
wait_for_hidden_windows() {
    local tries count
    for tries in $(seq 200); do
        count=$(hidden_windows_of "$program_pid" | wc -l)
        [[ $count == "$1" ]] && break
        sleep 0.05
    done
    echo "$count"
}

if [[ $screen_reader_starts == later ]]; then
    hidden=$(wait_for_hidden_windows 9)
    [[ $hidden == 9 ]] || fail "with nobody listening, $hidden of the nine boxes had a window made ahead"
    start_accessibility_bus
    hidden=$(wait_for_hidden_windows 0)
    [[ $hidden == 0 ]] || fail "a screen reader started, and $hidden hidden box windows stayed"
fi

# Debian's python3 has pyatspi; a python3 earlier on PATH (pyenv, a virtual environment) may not.
/usr/bin/python3 "$source_dir/tests/desktop/accessibility.py"

close_and_expect_clean_exit "$window"
echo "PASS: closed with status 0"
