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

if [[ $screen_reader_starts == later ]]; then
    for tries in $(seq 200); do
        [[ $(hidden_windows_of "$program_pid" | wc -l) == 9 ]] && break
        sleep 0.05
    done
    hidden=$(hidden_windows_of "$program_pid" | wc -l)
    [[ $hidden == 9 ]] || fail "with nobody listening, $hidden of the nine boxes had a window made ahead"
    start_accessibility_bus
    for tries in $(seq 200); do
        [[ -z $(hidden_windows_of "$program_pid") ]] && break
        sleep 0.05
    done
    [[ -z $(hidden_windows_of "$program_pid") ]] \
        || fail "a screen reader started, and hidden box windows stayed: $(hidden_windows_of "$program_pid" | xargs)"
fi

# Debian's python3 has pyatspi; a python3 earlier on PATH (pyenv, a virtual environment) may not.
/usr/bin/python3 "$source_dir/tests/desktop/accessibility.py"

close_and_expect_clean_exit "$window"
echo "PASS: closed with status 0"
