// SPDX-License-Identifier: MIT
// The nine explanations: the texts themselves, and the modal box each button opens, driven with
// the mouse and the keyboard as a student would.

#include "app/VorbelioProgram.h"
#include "explanations/ExplanationTable.h"

#include "ModalBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace vorbelio;
using testing::Dismissal;
using testing::runWithModalBoxes;
using testing::SeenBox;

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString titleOf(int entry)
{
    return toQString(ExplanationTable.at(static_cast<std::size_t>(entry)).title);
}

QString bodyOf(int entry)
{
    return toQString(ExplanationTable.at(static_cast<std::size_t>(entry)).body);
}

// QApplication tells its windows of a new font only once its own event loop has run, which a
// test's main does not start; this tells them as it would.
void setApplicationFont(const QFont& font)
{
    QApplication::setFont(font);
    QEvent change(QEvent::ApplicationFontChange);
    for (QWidget* window : QApplication::topLevelWidgets())
        QCoreApplication::sendEvent(window, &change);
}

// Written out here rather than read from the table, so that a fault in the table shows.
const QString PrepositionsParagraph = QStringLiteral(
    "Le preposizioni sono una parte del discorso invariabile che serve a chiarire la natura di un "
    "complemento o di una proposizione subordinata.Le preposizioni proprie sono di, a, da, in, con, "
    "su, per, tra, fra (Es. Vado A Roma CON Luca).Anche alcuni avverbi, come sopra e sotto, possono "
    "fare da preposizioni (il gatto è sotto il tavolo).Unendosi agli articoli determinativi, le "
    "preposizioni formano le preposizioni articolate (del, allo, dai, nella, sugli); quelle senza "
    "articolo si dicono semplici.Non tutte le combinazioni esistono: tra e fra non si uniscono mai "
    "all'articolo; con e per di norma restano separate (con il, per la).Le forme sono riportate nella "
    "tabella seguente (le forme in corsivo sono di uso raro).");

// The prepositions' table as the box shows it; forms in italics are between asterisks.
const QList<QStringList> PrepositionsTable{
    {"",    "il",    "lo",      "l'",      "la",      "i",     "gli",     "le"},
    {"di",  "del",   "dello",   "dell'",   "della",   "dei",   "degli",   "delle"},
    {"a",   "al",    "allo",    "all'",    "alla",    "ai",    "agli",    "alle"},
    {"da",  "dal",   "dallo",   "dall'",   "dalla",   "dai",   "dagli",   "dalle"},
    {"in",  "nel",   "nello",   "nell'",   "nella",   "nei",   "negli",   "nelle"},
    {"con", "col",   "*collo*", "*coll'*", "*colla*", "coi",   "*cogli*", "*colle*"},
    {"su",  "sul",   "sullo",   "sull'",   "sulla",   "sui",   "sugli",   "sulle"},
    {"per", "*pel*", "*pello*", "*pell'*", "*pella*", "*pei*", "*pegli*", "*pelle*"},
};

}  // namespace

class ExplanationsTest : public QObject {
    Q_OBJECT

private slots:
    void entriesReadAsTheProgramShowsThem_data();
    void entriesReadAsTheProgramShowsThem();

    void init();
    void cleanup();

    void eachButtonOpensItsOwnBox_data();
    void eachButtonOpensItsOwnBox();
    void everyWayOfDismissingReturnsToTheWindow_data();
    void everyWayOfDismissingReturnsToTheWindow();
    void spaceRightAfterStartShowsTheNoun();
    void theWindowTakesNoInputWhileABoxIsOpen();
    void aBoxOpenedAgainLooksNew();
    void theLongestBoxesAreShownWhole_data();
    void theLongestBoxesAreShownWhole();
    void anOpenBoxFollowsAChangeOfFont_data();
    void anOpenBoxFollowsAChangeOfFont();
    void theTextCanBeSelectedAndCopied_data();
    void theTextCanBeSelectedAndCopied();
    void boxWindowsAreMadeAheadAndGivenBack();
    void aPlaceBeyondTheTableShowsNoBox();

private:
    QWidget& window() { return program->window().frame().widget(); }
    QPushButton* button(int entry)
    {
        return window().findChild<QPushButton*>(QStringLiteral("Command%1").arg(entry + 1));
    }
    // Input goes through the window, as the window system delivers it: it reaches whatever control
    // lies under the point or has the focus, and nothing while a modal box blocks the window.
    void clickOn(int entry)
    {
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, button(entry)->geometry().center());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window().windowHandle(), key, modifiers);
    }

    std::unique_ptr<VorbelioProgram> program;
};

void ExplanationsTest::entriesReadAsTheProgramShowsThem_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("body");
    QTest::newRow("Command1") << 0 << "IL NOME" << 469
                              << "Il nome è la parte variabile del discorso"
                              << "Es.CARLO gioca."
                              << QStringLiteral(
                                     "Il nome è la parte variabile del discorso che serve a indicare "
                                     "una persona, un luogo, una cosa o qualsiasi entità, animata o "
                                     "inanimata, concreta o astratta.Ciascun nome ha un genere, "
                                     "maschile o femminile, e un numero, singolare o plurale.Alcuni "
                                     "nomi mancano di una delle due forme del numero e si dicono "
                                     "difettivi (la parola nozze si usa solo al plurale).I nomi che "
                                     "hanno la stessa forma al singolare e al plurale (la città, le "
                                     "città) si dicono invariabili.Es.CARLO gioca.");
    QTest::newRow("Command2") << 1 << "L'ARTICOLO" << 416
                              << "Si distingue soprattutto tra due tipi: indeterminativi e determinativi."
                              << "Es. LA palla rimbalza"
                              << QStringLiteral(
                                     "Si distingue soprattutto tra due tipi: indeterminativi e "
                                     "determinativi.L'articolo indeterminativo (un, uno, una, un') "
                                     "indica un elemento generico di un insieme e introduce "
                                     "un'informazione nuova, non ancora nota a chi ascolta (nel bosco "
                                     "ho visto un cerbiatto).L'articolo determinativo (il, lo, la, "
                                     "l', i, gli, le) indica invece un elemento preciso, già "
                                     "conosciuto o appena nominato (il cerbiatto è scappato).Es. LA "
                                     "palla rimbalza");
    QTest::newRow("Command3") << 2 << "L' AGGETTIVO" << 407
                              << "Gli aggettivi sono le parti del discorso"
                              << "Es.Mario è BELLO"
                              << QStringLiteral(
                                     "Gli aggettivi sono le parti del discorso che si aggiungono a un "
                                     "nome per modificarne o precisarne il significato.Il tipo più "
                                     "comune è l'aggettivo qualificativo, che attribuisce al nome una "
                                     "qualità.Gli aggettivi hanno due generi e due numeri e "
                                     "concordano in genere e numero con il nome a cui si riferiscono; "
                                     "molti, però, hanno una sola forma per il maschile e il "
                                     "femminile (un libro grande, una casa grande).Es.Mario è BELLO");
    QTest::newRow("Command4") << 3 << "IL PRONOME" << 455
                              << "Il pronome sostituisce un sostantivo"
                              << "Mi piace questa musica e A me piace questa musica"
                              << QStringLiteral(
                                     "Il pronome sostituisce un sostantivo per evitarne la "
                                     "ripetizione, oppure indica qualcuno o qualcosa che si riconosce "
                                     "dal contesto: è l'uso deittico (Es. IO indica chi sta "
                                     "parlando).I più noti sono i pronomi personali soggetto (io, tu, "
                                     "lui/egli, lei, noi, voi, loro).I pronomi personali complemento "
                                     "sono atoni (mi, ti, ci, vi; lo, la, li, le; gli e le, cioè a "
                                     "lui, a lei) oppure tonici (me, te, lui, lei, noi, voi, loro), "
                                     "come mostrano le frasi: Mi piace questa musica e A me piace "
                                     "questa musica");
    QTest::newRow("Command5") << 4 << "IL VERBO" << 911
                              << "I verbi in italiano si coniugano per persona"
                              << "per la maggior parte dei verbi intransitivi."
                              << QStringLiteral(
                                     "I verbi in italiano si coniugano per persona e numero del "
                                     "soggetto, per tempo (presente, passato e futuro), per modo "
                                     "(indicativo, congiuntivo, condizionale, imperativo, infinito, "
                                     "gerundio e participio) e talvolta anche per genere, come nel "
                                     "participio passato (andato, andata).A differenza dell'inglese o "
                                     "del francese, il pronome soggetto può essere sottinteso, perché "
                                     "le desinenze raramente sono ambigue: Es. PARLO al posto di io "
                                     "parlo.I verbi si dividono in tre coniugazioni principali: -are "
                                     "(amare), -ere (temere) e -ire (dormire).I tempi possono essere "
                                     "semplici, formati da una sola parola (mangio), o composti, "
                                     "formati da un ausiliare, essere o avere, seguito dal participio "
                                     "passato (ho mangiato, sono arrivato).L'ausiliare avere si usa "
                                     "con i verbi transitivi e con gli intransitivi che descrivono "
                                     "un'attività (ho dormito, ho camminato), mentre essere si usa "
                                     "nella forma passiva, con i verbi riflessivi e per la maggior "
                                     "parte dei verbi intransitivi.");
    QTest::newRow("Command6") << 5 << "L' INTERIEZIONE" << 317
                              << "Le interiezioni, che denotano l'espressione affettiva del parlante"
                              << "(povero me!)."
                              << QStringLiteral(
                                     "Le interiezioni, che denotano l'espressione affettiva del "
                                     "parlante, sono invariabili e possono avere più sfumature di "
                                     "significato.Non hanno legami sintattici con il resto della "
                                     "frase (ah, oh, ahi, ehi): Es.AHI, che male! Spesso derivano da "
                                     "altre parti del discorso: nomi (coraggio!), verbi (basta!) o "
                                     "aggettivi (povero me!).");
    QTest::newRow("Command7") << 6 << "LA PREPOSIZIONI" << 650
                              << "Le preposizioni sono una parte del discorso"
                              << "(le forme in corsivo sono di uso raro)."
                              << PrepositionsParagraph;
    QTest::newRow("Command8") << 7 << "GLI AVVERBI" << 587
                              << "Gli avverbi hanno la stessa funzione degli aggettivi"
                              << "prima di pranzo)."
                              << QStringLiteral(
                                     "Gli avverbi hanno la stessa funzione degli aggettivi, però non "
                                     "si riferiscono ai nomi: modificano soprattutto i verbi, ma "
                                     "anche aggettivi o altri avverbi (Es. corre VELOCEMENTE; è MOLTO "
                                     "bello).Sono invariabili nel genere e nel numero (presto, prima, "
                                     "male).Molti derivano dagli aggettivi aggiungendo -mente alla "
                                     "forma femminile (strano, stranamente), ma quelli in -le e -re "
                                     "perdono la -e (facile, facilmente); altri sono parole a sé "
                                     "stanti (presto, qui, adesso, avanti, poco, forse).Alcuni, come "
                                     "davanti e prima, quando reggono un nome, funzionano da "
                                     "preposizioni, al pari di durante (durante la cena; davanti "
                                     "all'automobile; prima di pranzo).");
    QTest::newRow("Command9") << 8 << "LA CONGIUNZIONE" << 509
                              << "In grammatica, la congiunzione è la parte del discorso"
                              << "si distinguono in coordinanti e subordinanti"
                              << QStringLiteral(
                                     "In grammatica, la congiunzione è la parte del discorso "
                                     "invariabile che unisce due sintagmi in una proposizione o due "
                                     "proposizioni in un periodo (Es. Luca E Marta; resto a casa "
                                     "PERCHÉ piove).Secondo la forma, le congiunzioni si dividono in "
                                     "semplici, formate da una sola parola (e, ma, pure); composte, "
                                     "nate dall'unione di più parole (affinché, oppure, sebbene); e "
                                     "locuzioni congiuntive, formate da più parole separate (anche "
                                     "se, dal momento che).Secondo la funzione, invece, si "
                                     "distinguono in coordinanti e subordinanti");
}

// Each entry belongs to its button, has its title and shows exactly its written-out body. The body
// keeps the opening and closing words of its paragraph, and the final full stop only where the
// paragraph has always had one (not in entries 2, 3, 4 and 9); its length may stray from the one it is
// meant to have by a tenth either way, counted in characters, not bytes: the accented letters are one
// character each.
void ExplanationsTest::entriesReadAsTheProgramShowsThem()
{
    QFETCH(int, entry);
    QFETCH(QString, title);
    QFETCH(int, length);
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    QFETCH(QString, body);

    QCOMPARE(toQString(ExplanationTable[static_cast<std::size_t>(entry)].button),
             QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(titleOf(entry), title);
    QCOMPARE(bodyOf(entry), body);

    QVERIFY2(body.startsWith(opening), qPrintable(body.left(opening.size())));
    QVERIFY2(body.endsWith(closing), qPrintable(body.right(closing.size())));
    const bool endsWithoutFullStop = entry == 1 || entry == 2 || entry == 3 || entry == 8;
    QCOMPARE(body.endsWith(QLatin1Char('.')), !endsWithoutFullStop);
    const auto characters = body.toUcs4().size();
    QVERIFY2(characters >= length * 0.9 && characters <= length * 1.1,
             qPrintable(QStringLiteral("%1 characters").arg(characters)));
}

void ExplanationsTest::init()
{
    program = std::make_unique<VorbelioProgram>();
    program->show();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void ExplanationsTest::cleanup()
{
    program.reset();
}

void ExplanationsTest::eachButtonOpensItsOwnBox_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("bySpace");
    QTest::addColumn<QList<QStringList>>("table");
    for (int entry = 0; entry < 9; ++entry) {
        const QByteArray name = QByteArrayLiteral("Command") + QByteArray::number(entry + 1);
        const QList<QStringList> table = entry == 6 ? PrepositionsTable : QList<QStringList>{};
        QTest::newRow(name + " clicked") << entry << false << table;
        QTest::newRow(name + " by Space") << entry << true << table;
    }
}

// One application-modal box with the entry's title and text, the prepositions' table below the
// text of theirs only, a single button and no icon; once it is dismissed the activated button has
// the focus again.
void ExplanationsTest::eachButtonOpensItsOwnBox()
{
    QFETCH(int, entry);
    QFETCH(bool, bySpace);
    QFETCH(QList<QStringList>, table);
    QPushButton* pushButton = button(entry);
    QVERIFY(pushButton);

    const std::vector<SeenBox> seen = runWithModalBoxes([&] {
        if (bySpace) {
            pushButton->setFocus();
            press(Qt::Key_Space);
        } else {
            clickOn(entry);
        }
    });

    QCOMPARE(seen.size(), 1u);
    QCOMPARE(seen[0].title, titleOf(entry));
    QCOMPARE(seen[0].text, entry == 6 ? PrepositionsParagraph : bodyOf(entry));
    QCOMPARE(seen[0].table, table);
    QVERIFY(table.isEmpty() || seen[0].tableColumnsAligned);
    QCOMPARE(seen[0].buttonCount, 1);
    QVERIFY(!seen[0].iconShown);
    QCOMPARE(seen[0].modality, Qt::ApplicationModal);
    QVERIFY(seen[0].okHasFocus);
    QTRY_COMPARE(QApplication::focusWidget(), pushButton);
}

void ExplanationsTest::everyWayOfDismissingReturnsToTheWindow_data()
{
    QTest::addColumn<Dismissal>("dismissal");
    QTest::newRow("OK clicked") << Dismissal::ClickOk;
    QTest::newRow("Return") << Dismissal::PressReturn;
    QTest::newRow("Space on OK") << Dismissal::PressSpace;
    QTest::newRow("Escape") << Dismissal::PressEscape;
    QTest::newRow("close button") << Dismissal::CloseWindow;
}

void ExplanationsTest::everyWayOfDismissingReturnsToTheWindow()
{
    QFETCH(Dismissal, dismissal);
    QPushButton* verb = button(4);
    const auto seen = runWithModalBoxes([&] { clickOn(4); }, dismissal);
    QCOMPARE(seen.size(), 1u);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), verb);
}

void ExplanationsTest::spaceRightAfterStartShowsTheNoun()
{
    QTRY_COMPARE(QApplication::focusWidget(), button(0));
    const auto seen = runWithModalBoxes([&] { press(Qt::Key_Space); });
    QCOMPARE(seen.size(), 1u);
    QCOMPARE(seen[0].title, QStringLiteral("IL NOME"));
}

// Counts the paint events the watched widget receives.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// While the verb's box is open, clicks and keys meant for the window reach nothing: no second box
// opens and focus does not move. The window still repaints when asked to.
void ExplanationsTest::theWindowTakesNoInputWhileABoxIsOpen()
{
    bool repaintedWhileOpen = false;
    PaintCounter counter;
    window().installEventFilter(&counter);
    const auto seen = runWithModalBoxes([&] { clickOn(4); }, Dismissal::ClickOk, [&](QDialog&) {
        clickOn(6);
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
        counter.paints = 0;
        window().update();
        repaintedWhileOpen = QTest::qWaitFor([&] { return counter.paints > 0; }, 2000);
    });
    QCOMPARE(seen.size(), 1u);
    QCOMPARE(seen[0].title, QStringLiteral("IL VERBO"));
    QVERIFY(repaintedWhileOpen);
    QTRY_COMPARE(QApplication::focusWidget(), button(4));
}

// Whatever the user did in a box last time, selecting text, moving the focus into it or moving the
// box itself, it opens again as a new box would: OK focused, nothing selected, centred on the
// window, with its own entry's text whatever box was open before it.
void ExplanationsTest::aBoxOpenedAgainLooksNew()
{
    bool selectedInUse = false;
    const auto used = runWithModalBoxes([&] { clickOn(6); }, Dismissal::PressEscape, [&](QDialog& box) {
        for (QLabel* label : box.findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                label->setFocus();
                QTest::keyClick(box.windowHandle(), Qt::Key_A, Qt::ControlModifier);
            }
        }
        selectedInUse = testing::describe(box).textSelected;
        box.move(box.pos() + QPoint(-40, 30));
    });
    const auto between = runWithModalBoxes([&] { clickOn(4); });
    window().move(window().pos() + QPoint(20, 10));
    QPoint boxCentre;
    const auto again = runWithModalBoxes([&] { clickOn(6); }, Dismissal::ClickOk,
                                         [&](QDialog& box) { boxCentre = box.geometry().center(); });

    QCOMPARE(used.size(), 1u);
    QVERIFY(!used[0].textSelected);
    QVERIFY(selectedInUse);
    QCOMPARE(between.size(), 1u);
    QCOMPARE(between[0].title, titleOf(4));
    QCOMPARE(between[0].text, bodyOf(4));
    QCOMPARE(again.size(), 1u);
    QCOMPARE(again[0].title, titleOf(6));
    QCOMPARE(again[0].text, PrepositionsParagraph);
    QCOMPARE(again[0].table, PrepositionsTable);
    QVERIFY(again[0].okHasFocus);
    QVERIFY(!again[0].textSelected);
    QCOMPARE(again[0].modality, Qt::ApplicationModal);
    QVERIFY2((boxCentre - window().geometry().center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box centred at %1,%2, window at %3,%4")
                            .arg(boxCentre.x()).arg(boxCentre.y())
                            .arg(window().geometry().center().x()).arg(window().geometry().center().y())));
    QTRY_COMPARE(QApplication::focusWidget(), button(6));
}

void ExplanationsTest::theLongestBoxesAreShownWhole_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("Command5, the longest text") << 4;
    QTest::newRow("Command7, text and table") << 6;
}

// The verb's 911 characters, and the prepositions' text with their table, fit in their boxes whole
// on a 1024 x 768 screen.
void ExplanationsTest::theLongestBoxesAreShownWhole()
{
    QFETCH(int, entry);
    QRect boxGeometry;
    const auto seen = runWithModalBoxes([&] { clickOn(entry); }, Dismissal::ClickOk,
                                        [&](QDialog& box) { boxGeometry = box.frameGeometry(); });
    QCOMPARE(seen.size(), 1u);
    QVERIFY(seen[0].textFitsInBox);
    QVERIFY(QRect(0, 0, 1024, 768).contains(boxGeometry));
}

void ExplanationsTest::anOpenBoxFollowsAChangeOfFont_data()
{
    theLongestBoxesAreShownWhole_data();
}

// With the application's font made much larger while the box is open, the box lays itself out
// again: it grows, its text and table still fit in it, the table's columns still line up, and it
// stays on the screen even where the user had moved it to the screen's edge.
void ExplanationsTest::anOpenBoxFollowsAChangeOfFont()
{
    QFETCH(int, entry);
    const QFont usual = QApplication::font();
    QSize before;
    QSize after;
    bool fitsAfter = false;
    bool alignedAfter = false;
    bool onScreenAfter = false;
    const auto seen = runWithModalBoxes([&] { clickOn(entry); }, Dismissal::ClickOk, [&](QDialog& box) {
        before = box.size();
        // Moved by the user as low as the screen allows, so that growing would take it past the edge.
        const QRect area = box.screen()->availableGeometry();
        box.move(box.x(), area.bottom() + 1 - box.frameGeometry().height());
        QFont larger = usual;
        larger.setPointSizeF(usual.pointSizeF() * 1.6);
        setApplicationFont(larger);
        fitsAfter = QTest::qWaitFor([&] { return testing::describe(box).textFitsInBox; }, 2000);
        const SeenBox seenAfter = testing::describe(box);
        alignedAfter = seenAfter.table.isEmpty() || seenAfter.tableColumnsAligned;
        after = box.size();
        onScreenAfter = box.screen()->availableGeometry().contains(box.frameGeometry());
    });
    setApplicationFont(usual);
    QCOMPARE(seen.size(), 1u);
    QVERIFY(seen[0].textFitsInBox);
    QVERIFY(fitsAfter);
    QVERIFY(alignedAfter);
    QVERIFY(onScreenAfter);
    QVERIFY2(after.height() > before.height(),
             qPrintable(QStringLiteral("%1 px high before, %2 after").arg(before.height()).arg(after.height())));
}

void ExplanationsTest::theTextCanBeSelectedAndCopied_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("table");
    QTest::addColumn<QString>("copied");
    QTest::newRow("Command8's text") << 7 << false << bodyOf(7);
    QStringList rows;
    for (const QStringList& row : PrepositionsTable)
        rows << row.join(QLatin1Char('\t')).remove(QLatin1Char('*'));
    QTest::newRow("Command7's table") << 6 << true << rows.join(QLatin1Char('\n'));
}

// Select all and copy in the text's label, or the table's, copies all of it as plain text: the
// table one row to a line, its cells apart by tabs.
void ExplanationsTest::theTextCanBeSelectedAndCopied()
{
    QFETCH(int, entry);
    QFETCH(bool, table);
    QFETCH(QString, copied);
    QApplication::clipboard()->clear();
    const auto seen = runWithModalBoxes([&] { clickOn(entry); }, Dismissal::ClickOk, [&](QDialog& box) {
        for (QLabel* label : box.findChildren<QLabel*>()) {
            const bool isText = label->textFormat() == Qt::PlainText;
            if (label->isVisible() && !label->text().isEmpty() && isText != table) {
                label->setFocus();
                QTest::keyClick(box.windowHandle(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box.windowHandle(), Qt::Key_C, Qt::ControlModifier);
            }
        }
    });
    QCOMPARE(seen.size(), 1u);
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

// Once the program is idle, each box has its window made, hidden, ready to be shown; making them
// leaves the window's own buttons as they were, drawn in the window rather than given native windows
// of their own. A dismissed box gives its window back and has a new one made once the program is
// idle again.
void ExplanationsTest::boxWindowsAreMadeAheadAndGivenBack()
{
    const auto boxes = [&] { return window().findChildren<QDialog*>(Qt::FindDirectChildrenOnly); };
    const auto windowMade = [](const QWidget* box) { return box->testAttribute(Qt::WA_WState_Created); };
    QTRY_COMPARE(boxes().size(), 9);
    QTRY_VERIFY(std::ranges::all_of(boxes(), windowMade));
    QVERIFY(std::ranges::none_of(boxes(), &QWidget::isVisible));
    for (int entry = 0; entry < 9; ++entry)
        QVERIFY2(!button(entry)->windowHandle(), qPrintable(button(entry)->objectName()));

    QDialog* shown = nullptr;
    QPointer<QWindow> windowShown;
    runWithModalBoxes([&] { clickOn(4); }, Dismissal::ClickOk, [&](QDialog& box) {
        shown = &box;
        windowShown = box.windowHandle();
    });
    QVERIFY(shown);
    QVERIFY(!windowShown);
    QTRY_VERIFY(windowMade(shown));
    QVERIFY(!shown->isVisible());
}

// Boxes are addressed by their entry's place in the table; a place beyond it is refused, not read
// past the table's end.
void ExplanationsTest::aPlaceBeyondTheTableShowsNoBox()
{
    ExplanationBoxes boxes(program->window().frame());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, boxes.show(ExplanationTable.size()));
}

QTEST_MAIN(ExplanationsTest)
#include "ExplanationsTest.moc"
