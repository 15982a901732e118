# SPDX-License-Identifier: MIT
# Presses one of the main window's buttons through AT-SPI, as a screen reader's user would, waits
# for the box it opens and prints the box's title. Usage: press-button.py CAPTION
import os
import sys

import pyatspi

# The shared helpers are imported from the source tree, which must stay free of compiled files.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from screen_reader import descendants, open_box, program_window, wait_for  # noqa: E402

application, window = program_window()
button = wait_for(f"the button '{sys.argv[1]}'",
                  lambda: next((b for b in descendants(window)
                                if b.getRole() == pyatspi.ROLE_PUSH_BUTTON and b.name == sys.argv[1]), None))
print(open_box(application, button).name)
