# SPDX-License-Identifier: MIT
# What a screen reader finds in the running program through AT-SPI: the main window's name and
# description, the nine buttons by their captions, and, once "Verbo" is pressed through the
# accessibility action interface, the explanation box's title and full text and its OK button.
# Run with Debian's python3, which has pyatspi. Usage: accessibility.py EXPLANATION_TABLE_HEADER
import re
import sys
import time

import pyatspi

CAPTIONS = ["Nome", "Articolo", "Aggettivo", "Pronome", "Verbo",
            "Interiezione", "Preposizione", "Avverbio", "Congiunzione"]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def explanation(header_path, button):
    """The title and body of a button's entry, read from the explanation table's source."""
    source = open(header_path, encoding="utf-8").read()
    literal = r'"((?:[^"\\]|\\.)*)"'
    entry = re.search(r'\{"' + button + r'",\s*' + literal + r',((?:\s*' + literal + r')+)\s*\}', source)
    if not entry:
        fail(f"no entry for {button} in {header_path}")
    if "\\" in entry.group(0):
        fail(f"the entry for {button} has escapes this test does not decode")
    return entry.group(1), "".join(re.findall(literal, entry.group(2)))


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


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"'{accessible.name}' offers no Press action, only {names}")
    action.doAction(names.index("Press"))


title, body = explanation(sys.argv[1], "Command5")
# Guards against reading the wrong entry or a truncated one out of the source.
if not (body.startswith("I verbi in italiano si coniugano per persona")
        and body.endswith("per la maggior parte dei verbi intransitivi.")):
    fail(f"read an unexpected body for Command5 from the table: {body[:60]!r}...")

desktop = pyatspi.Registry.getDesktop(0)
application = wait_for("the application 'Vorbelio' on the accessibility bus",
                       lambda: next((a for a in desktop if a is not None and a.name == "Vorbelio"), None))
window = wait_for("the window 'Vorbelio'",
                  lambda: next((c for c in application if c is not None and c.name == "Vorbelio"), None))

if window.getRole() != pyatspi.ROLE_FRAME:
    fail(f"the main window is presented as {window.getRoleName()!r}, not as a frame")

missing = [part for part in CAPTIONS if part not in window.description]
if missing:
    fail(f"the window's description {window.description!r} does not name {missing}")

buttons = {b.name: b for b in descendants(window) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON}
if sorted(buttons) != sorted(CAPTIONS):
    fail(f"the window's push buttons are {sorted(buttons)}, not the nine parts of speech")

press(buttons["Verbo"])
box_roles = (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
box = wait_for("a message box after pressing 'Verbo'",
               lambda: next((c for c in application if c is not None and c.getRole() in box_roles), None))
if box.name != title:
    fail(f"the box is titled {box.name!r}, not {title!r}")

texts = [c.name for c in descendants(box) if c.getRole() == pyatspi.ROLE_LABEL and c.name]
if body not in texts:
    shown = max(texts, key=len, default="")
    fail(f"the box does not read out the explanation of the verb ({len(body)} characters); "
         f"its longest text has {len(shown)}: {shown[:60]!r}...{shown[-45:]!r}")

ok = next((c for c in descendants(box) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON), None)
if ok is None or ok.name != "OK":
    fail("the box has no OK button")
press(ok)
wait_for("the box's closing",
         lambda: all(c is None or c.getRole() not in box_roles for c in application) or None)

print(f"PASS: window, nine buttons and the box '{title}' with its {len(body)} characters")
