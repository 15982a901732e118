// SPDX-License-Identifier: MIT
// Every explanation box stays on the screen it opens on at large desktop fonts: its frame within
// the screen's available area, its OK button in view, its text wider before it scrolls, and
// scrolling with the keyboard from the text. Run with two screens, 1024 x 768 and 1366 x 768.

#include "app/VorbelioProgram.h"
#include "explanations/ExplanationTable.h"

#include "ModalBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace vorbelio;
using testing::Dismissal;
using testing::runWithModalBoxes;

namespace {

QString rect(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// What one box showed about its place on the screen.
struct Placement {
    QString problem;  // empty if the box kept to the screen
    bool scrolls = false;
};

// The box's frame lies within its screen's available area and OK wholly in view inside the box;
// the text and table are either wholly in view or scroll, and where they scroll the box first grew
// to about two thirds of the area's width, and Page Down in the text scrolls them.
Placement placementOf(QDialog& box)
{
    Placement placement;
    const QRect available = box.screen()->availableGeometry();
    const QRect frame = box.frameGeometry();
    QPushButton* ok = testing::okButton(box);
    if (!available.contains(frame))
        placement.problem = QStringLiteral("frame %1 outside the available %2").arg(rect(frame), rect(available));
    else if (!ok || !box.rect().contains(QRect(ok->mapTo(&box, QPoint()), ok->size()))
             || ok->visibleRegion().boundingRect() != ok->rect())
        placement.problem = QStringLiteral("OK is not wholly in view");

    auto* text = box.findChild<QLabel*>();
    QScrollBar* scrollBar = nullptr;
    for (QScrollBar* bar : box.findChildren<QScrollBar*>()) {
        if (bar->orientation() == Qt::Vertical && bar->isVisible())
            scrollBar = bar;
    }
    placement.scrolls = scrollBar;
    if (!scrollBar && !testing::describe(box).textFitsInBox && placement.problem.isEmpty())
        placement.problem = QStringLiteral("the text is cut off and does not scroll");
    if (scrollBar && placement.problem.isEmpty()) {
        if (box.frameGeometry().width() < available.width() * 2 / 3 - 1)
            placement.problem = QStringLiteral("the text scrolls in a box %1 px wide").arg(box.width());
        text->setFocus();
        QTest::keyClick(box.windowHandle(), Qt::Key_PageDown);
        if (scrollBar->value() == 0)
            placement.problem = QStringLiteral("Page Down in the text does not scroll it");
    }
    return placement;
}

}  // namespace

class BoxFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyBoxKeepsToItsScreen_data();
    void everyBoxKeepsToItsScreen();

private:
    QWidget& window() { return program->window().frame().widget(); }
    std::unique_ptr<VorbelioProgram> program;
};

void BoxFitTest::everyBoxKeepsToItsScreen_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("screen");
    for (const int points : {12, 16, 20, 24}) {
        for (int screen = 0; screen < 2; ++screen) {
            const QByteArray name = QByteArray::number(points) + " pt on "
                + QGuiApplication::screens().value(screen)->name().toLatin1();
            QTest::newRow(name.constData()) << points << screen;
        }
    }
}

void BoxFitTest::everyBoxKeepsToItsScreen()
{
    QFETCH(int, points);
    QFETCH(int, screen);
    QFont font = QApplication::font();
    font.setPointSize(points);
    QApplication::setFont(font);
    program = std::make_unique<VorbelioProgram>();
    QScreen* target = QGuiApplication::screens().at(screen);
    window().setScreen(target);
    window().move(target->availableGeometry().topLeft() + QPoint(10, 10));
    program->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));

    QStringList problems;
    int scrolling = 0;
    for (std::size_t entry = 0; entry < ExplanationTable.size(); ++entry) {
        auto* button = window().findChild<QPushButton*>(QString::fromUtf8(ExplanationTable[entry].button));
        Placement placement;
        const auto seen = runWithModalBoxes([&] { button->click(); }, Dismissal::ClickOk,
                                            [&](QDialog& box) { placement = placementOf(box); });
        if (seen.size() != 1)
            problems << QStringLiteral("%1: %2 boxes").arg(button->objectName()).arg(seen.size());
        else if (!placement.problem.isEmpty())
            problems << button->objectName() + QStringLiteral(": ") + placement.problem;
        else if (!seen[0].table.isEmpty() && !seen[0].tableColumnsAligned)
            problems << button->objectName() + QStringLiteral(": the table's columns do not line up");
        scrolling += placement.scrolls ? 1 : 0;
    }
    program.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // At the usual sizes nothing scrolls.
    if (points <= 12)
        QCOMPARE(scrolling, 0);
}

QTEST_MAIN(BoxFitTest)
#include "BoxFitTest.moc"
