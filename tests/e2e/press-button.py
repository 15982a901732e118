# SPDX-License-Identifier: MIT
# Presses one of the main window's buttons through AT-SPI, as a screen reader's user would, waits
# for the box it opens and prints the box's title. Usage: press-button.py CAPTION
import sys
import time

import pyatspi


def wait_for(what, find, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    print(f"FAIL: {what} did not appear within {seconds} s", file=sys.stderr)
    sys.exit(1)


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


desktop = pyatspi.Registry.getDesktop(0)
application = wait_for("the application 'Vorbelio'",
                       lambda: next((a for a in desktop if a is not None and a.name == "Vorbelio"), None))
window = wait_for("the window 'Vorbelio'",
                  lambda: next((c for c in application if c is not None and c.name == "Vorbelio"), None))
button = wait_for(f"the button '{sys.argv[1]}'",
                  lambda: next((b for b in descendants(window)
                                if b.getRole() == pyatspi.ROLE_PUSH_BUTTON and b.name == sys.argv[1]), None))
action = button.queryAction()
action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
box_roles = (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
box = wait_for("a box", lambda: next((c for c in application if c is not None and c.getRole() in box_roles), None))
print(box.name)
