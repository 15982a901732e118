# SPDX-License-Identifier: MIT
# Runs the program with the accessibility bus a desktop provides for screen readers, checks what
# they find in it (accessibility.py), then closes the window and expects a clean exit.
# Usage: accessibility.sh PROGRAM
source "$(dirname "$0")/../e2e/xsession.sh"

program=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

start_xvfb
start_window_manager
start_accessibility_bus
start_program "$program"
window=$(wait_for_window Vorbelio)

# Debian's python3 has pyatspi; a python3 earlier on PATH (pyenv, a virtual environment) may not.
/usr/bin/python3 "$source_dir/tests/desktop/accessibility.py"

close_and_expect_clean_exit "$window"
echo "PASS: closed with status 0"
