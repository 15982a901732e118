// SPDX-License-Identifier: MIT
// Random use of the main window: thousands of clicks anywhere, Tab, Shift+Tab, Space, Return,
// Escape, resizes and box dismissals in a reproducible order, with the program's invariants checked
// after every step. Set VORBELIO_RANDOM_SEED to replay a failure; the seed is in every message.

#include "ModalBoxes.h"
#include "explanations/BindExplanations.h"
#include "explanations/ExplanationTable.h"
#include "window/DiagramWindow.h"
#include "window/MainWindowForm.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <optional>

using namespace vorbelio;
using testing::Dismissal;

namespace {

// The loop runs at most this many steps and stops after the first step that records a failure.
constexpr int Steps = 5000;
// Used whenever VORBELIO_RANDOM_SEED is unset or does not read as an unsigned number.
constexpr quint32 DefaultSeed = 20261211;

// Each action is drawn by its weight below and named in messages through actionName.
enum class Action { ClickAnywhere, ClickButton, Tab, ShiftTab, Space, Return, Escape, Resize };

// How often each action is drawn, out of the sum of the weights. Half the clicks aim at a button so
// that boxes open often; the others land anywhere in the window, buttons included.
constexpr std::array<std::pair<Action, int>, 8> ActionWeights{{
    {Action::ClickAnywhere, 20}, {Action::ClickButton, 15}, {Action::Tab, 15},
    {Action::ShiftTab, 10},      {Action::Space, 15},       {Action::Return, 5},
    {Action::Escape, 5},         {Action::Resize, 15},
}};

// One way of dismissing is drawn every step, even when the action opens no box, so a replayed seed
// makes the same draws.
constexpr std::array<Dismissal, 5> Dismissals{Dismissal::ClickOk, Dismissal::PressReturn,
                                             Dismissal::PressSpace, Dismissal::PressEscape,
                                             Dismissal::CloseWindow};

// Names the step's action for where(), so a failure message says what was done.
const char* actionName(Action action)
{
    switch (action) {
    case Action::ClickAnywhere: return "click anywhere";
    case Action::ClickButton: return "click a button";
    case Action::Tab: return "Tab";
    case Action::ShiftTab: return "Shift+Tab";
    case Action::Space: return "Space";
    case Action::Return: return "Return";
    case Action::Escape: return "Escape";
    case Action::Resize: return "resize";
    }
    return "?";
}

// toUInt clears ok for an empty or non-numeric value, so "abc" or an unset variable gives
// DefaultSeed, while "42" gives 42.
quint32 seedFromEnvironment()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("VORBELIO_RANDOM_SEED").toUInt(&ok);
    return ok ? seed : DefaultSeed;
}

// Counts shown top-level dialogs; the bool adds 0 or 1, and boxes that exist but are hidden do not
// count.
int visibleMessageBoxes()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<QDialog*>(widget) && widget->isVisible();
    return count;
}

}  // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void randomUseKeepsTheInvariants();

private:
    Action drawAction();
    void perform(Action action);
    void checkOpenBox(QDialog& box);
    void checkAfterStep();
    bool diagramUnchangedSince(const QImage& before) const;
    QString where() const;

    // Held in optionals so init can build a fresh window for each test function and cleanup can
    // destroy it in a set order.
    std::optional<DiagramWindow> window;
    std::optional<ExplanationBoxes> boxes;  // goes before the window it shows its boxes over
    QWidget* frame = nullptr;
    // Filled in table order by init, so a button's index here is its entry's index in
    // ExplanationTable.
    std::array<QPushButton*, ExplanationTable.size()> buttons{};
    QRandomGenerator random;
    // Kept as members so that where() can put them in every message.
    quint32 seed = 0;
    int step = 0;
    // A member so that the queued action and where() both see the step's action.
    Action currentAction = Action::ClickAnywhere;
    // Index into ExplanationTable of the button whose click signal fired last in this step.
    std::optional<std::size_t> activated;
    // Collected here rather than checked with QVERIFY, since a QVERIFY inside a callback returns
    // only from that callback and not from the test.
    QStringList failures;
};

void RandomUseTest::init()
{
    window.emplace(forms::w);
    frame = &window->frame().widget();
    for (std::size_t entry = 0; entry < ExplanationTable.size(); ++entry) {
        buttons[entry] = frame->findChild<QPushButton*>(QString::fromUtf8(ExplanationTable[entry].button));
        QVERIFY(buttons[entry]);
        // Records which entry's button fired, so checkOpenBox and the step's counts can match a
        // box to its button.
        connect(buttons[entry], &QPushButton::clicked, this, [this, entry] { activated = entry; });
    }
    // Bound after the test's own connections, which so run before the box blocks in its loop.
    boxes.emplace(window->frame());
    bindExplanations(*window, *boxes);
    window->show();
    // The window must be active, or the keys sent to its window handle would reach no focus
    // widget.
    QVERIFY(QTest::qWaitForWindowActive(frame));
}

void RandomUseTest::cleanup()
{
    // The boxes were built on the window's frame, so they are destroyed before the window.
    boxes.reset();
    window.reset();
    frame = nullptr;
}

QString RandomUseTest::where() const
{
    return QStringLiteral("seed %1 (VORBELIO_RANDOM_SEED), step %2, %3")
        .arg(seed).arg(step).arg(QLatin1String(actionName(currentAction)));
}

// Sums the weights, then subtracts them in order until the draw falls inside one. The weights sum
// to 100; a draw of 37 passes ClickAnywhere (37-20=17) and ClickButton (17-15=2), then 2 < 15
// gives Tab.
Action RandomUseTest::drawAction()
{
    int total = 0;
    for (const auto& [action, weight] : ActionWeights)
        total += weight;
    int draw = random.bounded(total);
    for (const auto& [action, weight] : ActionWeights) {
        if (draw < weight)
            return action;
        draw -= weight;
    }
    // Not reached, since every draw is below the sum of the weights.
    return Action::Tab;
}

void RandomUseTest::perform(Action action)
{
    switch (action) {
    case Action::ClickAnywhere: {
        const QPoint point(random.bounded(frame->width()), random.bounded(frame->height()));
        // childAt gives no widget over the frame's bare background, so that click goes to the
        // frame itself.
        QWidget* target = frame->childAt(point);
        if (!target)
            target = frame;
        // The point is in frame coordinates and is mapped into the target's own before the click.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(frame, point));
        break;
    }
    case Action::ClickButton:
        QTest::mouseClick(buttons[random.bounded(int(buttons.size()))], Qt::LeftButton);
        break;
    case Action::Tab:
        // Keys go through the window handle, so they reach whatever has the focus, as the window
        // system would deliver them.
        QTest::keyClick(frame->windowHandle(), Qt::Key_Tab);
        break;
    case Action::ShiftTab:
        QTest::keyClick(frame->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Action::Space:
        QTest::keyClick(frame->windowHandle(), Qt::Key_Space);
        break;
    case Action::Return:
        QTest::keyClick(frame->windowHandle(), Qt::Key_Return);
        break;
    case Action::Escape:
        QTest::keyClick(frame->windowHandle(), Qt::Key_Escape);
        break;
    case Action::Resize:
        // Widths range from 160 to 1159 and heights from 120 to 719.
        frame->resize(160 + random.bounded(1000), 120 + random.bounded(600));
        break;
    }
}

// Runs while the box is open, before its dismissal: exactly one dialog may be visible, a button
// must have fired, and the box must show that entry's title and body.
void RandomUseTest::checkOpenBox(QDialog& box)
{
    if (visibleMessageBoxes() != 1)
        failures << where() + QStringLiteral(": %1 boxes open at once").arg(visibleMessageBoxes());
    if (!activated) {
        // Without an activated entry there is nothing to compare the box with.
        failures << where() + QStringLiteral(": a box opened with no button activated");
        return;
    }
    const ExplanationEntry& entry = ExplanationTable[*activated];
    if (box.windowTitle() != QString::fromUtf8(entry.title)
        || testing::describe(box).text != QString::fromUtf8(entry.body))
        failures << where() + QStringLiteral(": the box shows \"%1\", not the explanation of %2")
                                  .arg(box.windowTitle(), QString::fromUtf8(entry.button));
}

// Grabs the frame after the box has closed and compares, pixel by pixel, every part outside the
// buttons with the grab taken before the action; a changed size counts as changed.
bool RandomUseTest::diagramUnchangedSince(const QImage& before) const
{
    const QImage after = frame->grab().toImage();
    if (after.size() != before.size())
        return false;
    // Buttons change their look with focus and hover; the diagram is everything around them.
    QRegion diagram(frame->rect());
    for (const QPushButton* button : buttons)
        diagram -= button->geometry();
    // The region is in logical pixels and the grab in device pixels; at ratio 2, a 10x10 rect at
    // 5,5 covers pixels 10,10 to 29,29.
    const qreal ratio = after.devicePixelRatio();
    for (const QRect& rect : diagram) {
        const QRect pixels(rect.topLeft() * ratio, rect.size() * ratio);
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    return false;
    }
    return true;
}

void RandomUseTest::checkAfterStep()
{
    // The window system hands the keyboard back to the window in events of its own.
    const auto focusOnAButton = [this] { return std::ranges::count(buttons, QApplication::focusWidget()) == 1; };
    // Waits up to five seconds for every dialog to be hidden.
    if (!QTest::qWaitFor([] { return visibleMessageBoxes() == 0; }, 5000))
        failures << where() + QStringLiteral(": a box is still open after its dismissal");
    // Exactly one of the explanation buttons must hold the focus once no box is open.
    if (!QTest::qWaitFor(focusOnAButton, 5000))
        failures << where() + QStringLiteral(": with no box open, the focus is on %1, not on a button")
                                  .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                   : QStringLiteral("nothing"));
}

void RandomUseTest::randomUseKeepsTheInvariants()
{
    seed = seedFromEnvironment();
    random.seed(seed);
    for (step = 1; step <= Steps && failures.isEmpty(); ++step) {
        currentAction = drawAction();
        // Cleared so that a click from an earlier step is not credited to this one.
        activated.reset();
        const Dismissal dismissal = Dismissals[random.bounded(int(Dismissals.size()))];
        // Taken before the action, to be compared after the box has been dismissed.
        const QImage before = frame->grab().toImage();
        const std::vector<testing::SeenBox> seen = testing::runWithModalBoxes(
            [this] { perform(currentAction); }, dismissal,
            [this](QDialog& box) { checkOpenBox(box); });
        // One activation must give exactly one box, and a box with no activation is a fault.
        if (activated && seen.size() != 1)
            failures << where() + QStringLiteral(": %1 boxes opened for one activation").arg(seen.size());
        if (!activated && !seen.empty())
            failures << where() + QStringLiteral(": a box opened with no button activated");
        checkAfterStep();
        // Compared only when a box opened, since steps without one, such as resizes, are free to
        // change the pixels.
        if (!seen.empty() && !diagramUnchangedSince(before))
            failures << where() + QStringLiteral(": the diagram's pixels changed while the box was open");
    }
    // Reports every failure together with its seed and step, so the run can be replayed.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

QTEST_MAIN(RandomUseTest)
#include "RandomUseTest.moc"
