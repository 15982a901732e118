# SPDX-License-Identifier: MIT
# What the tests that drive the program as a screen reader does share: finding the program's window
# on the accessibility bus, walking its tree, pressing buttons and waiting for boxes. Run with
# Debian's python3, which has pyatspi.
import sys
import time

import pyatspi

BOX_ROLES = (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail(f"{what} did not appear within {seconds} s")


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def program_window():
    """The application 'Vorbelio' on the accessibility bus and its main window, once they appear."""
    desktop = pyatspi.Registry.getDesktop(0)
    application = wait_for("the application 'Vorbelio' on the accessibility bus",
                           lambda: next((a for a in desktop if a is not None and a.name == "Vorbelio"), None))
    window = wait_for("the window 'Vorbelio'",
                      lambda: next((c for c in application if c is not None and c.name == "Vorbelio"), None))
    return application, window


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"'{accessible.name}' offers no Press action, only {names}")
    action.doAction(names.index("Press"))


def open_box(application, button):
    """Presses the button and returns the box it opens."""
    press(button)
    return wait_for(f"a message box after pressing '{button.name}'",
                    lambda: next((c for c in application if c is not None and c.getRole() in BOX_ROLES), None))
