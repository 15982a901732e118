# SPDX-License-Identifier: MIT
# What a screen reader finds in the running program through AT-SPI: the main window's name and
# description, the nine buttons by their captions, and, once a button is pressed through the
# accessibility action interface, the explanation box's title, its full text, the table that follows
# the text where there is one, and its OK button. The expected texts are written out here, not read
# from the program's sources, so that a fault in those shows. Run with Debian's python3, which has
# pyatspi. Usage: accessibility.py
import os
import sys

import pyatspi

# The shared helpers are imported from the source tree, which must stay free of compiled files.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from screen_reader import BOX_ROLES, descendants, fail, open_box, press, program_window, wait_for  # noqa: E402

VERB_TITLE = "IL VERBO"
VERB_BODY = (
    "I verbi in italiano si coniugano per persona e numero del soggetto, per tempo (presente, "
    "passato e futuro), per modo (indicativo, congiuntivo, condizionale, imperativo, infinito, "
    "gerundio e participio) e talvolta anche per genere, come nel participio passato (andato, "
    "andata).A differenza dell'inglese o del francese, il pronome soggetto può essere sottinteso, "
    "perché le desinenze raramente sono ambigue: Es. PARLO al posto di io parlo.I verbi si "
    "dividono in tre coniugazioni principali: -are (amare), -ere (temere) e -ire (dormire).I "
    "tempi possono essere semplici, formati da una sola parola (mangio), o composti, formati da "
    "un ausiliare, essere o avere, seguito dal participio passato (ho mangiato, sono "
    "arrivato).L'ausiliare avere si usa con i verbi transitivi e con gli intransitivi che "
    "descrivono un'attività (ho dormito, ho camminato), mentre essere si usa nella forma passiva, "
    "con i verbi riflessivi e per la maggior parte dei verbi intransitivi.")

PREPOSITIONS_TITLE = "LA PREPOSIZIONI"
PREPOSITIONS_OPENING = "Le preposizioni sono una parte del discorso invariabile"
# The articulated prepositions, row by row, as a screen reader should read them after the text.
PREPOSITIONS_FORMS = """
    del   dello  dell'  della  dei  degli  delle
    al    allo   all'   alla   ai   agli   alle
    dal   dallo  dall'  dalla  dai  dagli  dalle
    nel   nello  nell'  nella  nei  negli  nelle
    col   collo  coll'  colla  coi  cogli  colle
    sul   sullo  sull'  sulla  sui  sugli  sulle
    pel   pello  pell'  pella  pei  pegli  pelle
""".split()

CAPTIONS = ["Nome", "Articolo", "Aggettivo", "Pronome", "Verbo",
            "Interiezione", "Preposizione", "Avverbio", "Congiunzione"]


application, window = program_window()

if window.getRole() != pyatspi.ROLE_FRAME:
    fail(f"the main window is presented as {window.getRoleName()!r}, not as a frame")

missing = [part for part in CAPTIONS if part not in window.description]
if missing:
    fail(f"the window's description {window.description!r} does not name {missing}")

buttons = {b.name: b for b in descendants(window) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON}
if sorted(buttons) != sorted(CAPTIONS):
    fail(f"the window's push buttons are {sorted(buttons)}, not the nine parts of speech")

def open_titled_box(caption, title):
    """Presses the button and returns the box it opens and the texts of its labels, in order."""
    box = open_box(application, buttons[caption])
    if box.name != title:
        fail(f"the box is titled {box.name!r}, not {title!r}")
    return box, [c.name for c in descendants(box) if c.getRole() == pyatspi.ROLE_LABEL and c.name]


def dismiss(box):
    ok = next((c for c in descendants(box) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON), None)
    if ok is None or ok.name != "OK":
        fail("the box has no OK button")
    press(ok)
    wait_for("the box's closing",
             lambda: all(c is None or c.getRole() not in BOX_ROLES for c in application) or None)


box, texts = open_titled_box("Verbo", VERB_TITLE)
if VERB_BODY not in texts:
    shown = max(texts, key=len, default="")
    fail(f"the box does not read out the explanation of the verb ({len(VERB_BODY)} characters); "
         f"its longest text has {len(shown)}: {shown[:60]!r}...{shown[-45:]!r}")
dismiss(box)

box, texts = open_titled_box("Preposizione", PREPOSITIONS_TITLE)
paragraph = next((i for i, text in enumerate(texts) if text.startswith(PREPOSITIONS_OPENING)), None)
if paragraph is None:
    fail(f"the prepositions' box does not read out its explanation; it reads {texts!r}")
after = " ".join(texts[paragraph + 1:]).split()
forms = [word for word in after if word in PREPOSITIONS_FORMS]
if forms != PREPOSITIONS_FORMS:
    fail(f"after its text the prepositions' box reads {after!r}, not the 49 forms row by row")
if any("<" in word or ">" in word for word in after):
    fail(f"the prepositions' table is read out with its markup: {after!r}")
dismiss(box)

print(f"PASS: window, nine buttons, the box '{VERB_TITLE}' with its {len(VERB_BODY)} characters "
      f"and the box '{PREPOSITIONS_TITLE}' with its text and {len(PREPOSITIONS_FORMS)} forms")
