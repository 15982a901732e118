// SPDX-License-Identifier: MIT
// The main window as a user sees it: where each control lands, what the diagram paints, how focus
// moves and what resizing does, with light and dark colour schemes and small and large fonts. Runs
// at a device pixel ratio of 1 and, in a second run, of 2; the expected positions are logical
// pixels at 96 dpi, worked out by hand from the layout's twips. A third run, on a screen smaller
// than the diagram (VORBELIO_SMALL_SCREEN set), checks only the size the window opens at, and a
// fourth, on a 1366 x 768 screen, only the sizes of the texts.

#include "core/Contrast.h"
#include "platform/FittedPushButton.h"
#include "platform/TextFitting.h"
#include "window/DiagramWindow.h"
#include "window/MainWindowForm.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

using namespace vorbelio;

namespace {

constexpr QSize DiagramSize(993, 409);

struct LineInPixels {
    const char* name;
    QPoint from;
    QPoint to;
};

// Every line, end to end, in logical pixels.
constexpr LineInPixels Lines[] = {
    {"Line1", {88, 176}, {184, 264}},  {"Line2", {80, 360}, {160, 312}},
    {"Line3", {336, 264}, {416, 160}}, {"Line4", {352, 312}, {448, 368}},
    {"Line5", {264, 328}, {264, 368}}, {"Line6", {656, 224}, {600, 176}},
    {"Line7", {640, 296}, {592, 344}}, {"Line8", {824, 224}, {912, 168}},
    {"Line9", {824, 304}, {880, 344}},
};

const QRect Label1Box(200, 280, 137, 25);
const QRect Label2Box(656, 248, 153, 33);

struct LabelInPixels {
    const char* text;
    QRect box;
};

const LabelInPixels Labels[] = {
    {"Parti del discorso variabili", Label1Box},
    {"Parte del discorso invariabile", Label2Box},
};

struct OvalInPixels {
    const char* name;
    QRect box;
};

const OvalInPixels Ovals[] = {{"Shape1", {128, 256, 257, 73}}, {"Shape2", {624, 208, 233, 113}}};

// A dark scheme of the kind GNOME's Adwaita dark gives Qt: light text on dark windows and buttons.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    return dark;
}

std::uint32_t toBgr(QRgb pixel)
{
    return static_cast<std::uint32_t>(qRed(pixel)) | static_cast<std::uint32_t>(qGreen(pixel)) << 8
        | static_cast<std::uint32_t>(qBlue(pixel)) << 16;
}

const std::uint32_t YellowBgr = 0x0000FFFF;

bool isYellow(QRgb pixel)
{
    return pixel == qRgb(255, 255, 0);
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 160 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

bool isDark(QRgb pixel, QColor expected)
{
    return std::abs(qRed(pixel) - expected.red()) < 40 && std::abs(qGreen(pixel) - expected.green()) < 40
        && std::abs(qBlue(pixel) - expected.blue()) < 40;
}

// The height of the ink of the first letter of the first line of red text in the box, in device
// pixels: from the first column with red to the next without, and in those columns from the first
// row with red to the next without. Both labels begin with a capital.
int capitalHeight(const QImage& image, const QRect& box)
{
    const auto redInColumn = [&](int x) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (isRed(image.pixel(x, y)))
                return true;
        return false;
    };
    int first = box.left();
    while (first <= box.right() && !redInColumn(first))
        ++first;
    if (first > box.right())
        return 0;
    int last = first;
    while (last < box.right() && redInColumn(last + 1))
        ++last;
    const auto redInRow = [&](int y) {
        for (int x = first; x <= last; ++x)
            if (isRed(image.pixel(x, y)))
                return true;
        return false;
    };
    int top = box.top();
    while (!redInRow(top))
        ++top;
    int bottom = top;
    while (bottom < box.bottom() && redInRow(bottom + 1))
        ++bottom;
    return bottom - top + 1;
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensLargeEnoughForTheWholeDiagram();
    void buttonsSitAtTheirBoxes_data();
    void buttonsSitAtTheirBoxes();
    void buttonEdgesFallOnDevicePixels_data();
    void buttonEdgesFallOnDevicePixels();
    void backgroundIsYellowWhereNothingIsDrawn();
    void linesAreDrawnAlongTheirLength_data();
    void linesAreDrawnAlongTheirLength();
    void linesAreOneCrispDevicePixelWide();
    void line1IsBlackWhateverTheWindowTextColour();
    void ovalsAreOutlinesInscribedInTheirBoxes_data();
    void ovalsAreOutlinesInscribedInTheirBoxes();
    void redAppearsOnlyInsideTheLabels();
    void buttonsCoverTheLineEndsInsideThem();
    void focusStartsOnCommand1AndTabVisitsTheButtonsInOrder();
    void resizingNeverMovesTheDiagram();
    void diagramStaysWholeAndLegible_data();
    void diagramStaysWholeAndLegible();
    void followsAColourSchemeChangeAtOnce();
    void oneSizePerKindOfText_data();
    void oneSizePerKindOfText();
    void allCaptionsShrinkWithTheOneThatMustShrink();

private:
    QWidget& window() { return diagram->frame().widget(); }
    QImage grab() { return window().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The pixel under a logical point, in an image grabbed at the window's device pixel ratio.
    QRgb at(const QImage& image, QPoint logical) const
    {
        return image.pixel(logical * ratio);
    }
    // A dark pixel of the colour within one logical pixel of the point: aliased lines may round
    // either way.
    bool darkNear(const QImage& image, QPoint logical, QColor colour) const;
    // The highest contrast with the yellow within one logical pixel of the point.
    double contrastNear(const QImage& image, QPointF logical) const;
    QPushButton* button(const char* name) { return window().findChild<QPushButton*>(name); }
    QList<FittedPushButton*> fittedButtons() { return window().findChildren<FittedPushButton*>(); }

    std::unique_ptr<DiagramWindow> diagram;
    int ratio = 1;
    bool smallScreen = false;
    QPalette originalPalette;
    QFont originalFont;
};

void WindowTest::initTestCase()
{
    smallScreen = qEnvironmentVariableIsSet("VORBELIO_SMALL_SCREEN");
    originalPalette = QApplication::palette();
    originalFont = QApplication::font();
}

void WindowTest::init()
{
    // Every other case expects the whole diagram on screen.
    if (smallScreen && QTest::currentTestFunction() != QByteArrayLiteral("opensLargeEnoughForTheWholeDiagram"))
        QSKIP("the screen is smaller than the diagram");

    diagram = std::make_unique<DiagramWindow>(forms::w);
    diagram->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    ratio = qRound(window().devicePixelRatioF());
    // The diagram is checked whole; on a screen too small for it the window opens smaller.
    window().resize(DiagramSize);
}

void WindowTest::cleanup()
{
    diagram.reset();
    QApplication::setPalette(originalPalette);
    QApplication::setFont(originalFont);
}

bool WindowTest::darkNear(const QImage& image, QPoint logical, QColor colour) const
{
    const QPoint centre = logical * ratio;
    for (int dy = -ratio; dy <= ratio; ++dy)
        for (int dx = -ratio; dx <= ratio; ++dx)
            if (isDark(image.pixel(centre + QPoint(dx, dy)), colour))
                return true;
    return false;
}

double WindowTest::contrastNear(const QImage& image, QPointF logical) const
{
    const QPoint centre = (logical * ratio).toPoint();
    double best = 1.0;
    for (int dy = -ratio; dy <= ratio; ++dy)
        for (int dx = -ratio; dx <= ratio; ++dx)
            best = std::max(best, contrastRatio(toBgr(image.pixel(centre + QPoint(dx, dy))), YellowBgr));
    return best;
}

void WindowTest::opensLargeEnoughForTheWholeDiagram()
{
    diagram = std::make_unique<DiagramWindow>(forms::w);
    const QSize available = window().screen()->availableSize();
    if (smallScreen)
        QVERIFY2(available.width() < DiagramSize.width(), "the small-screen run got a screen as wide as the diagram");
    QCOMPARE(window().size(), DiagramSize.boundedTo(available));
    QCOMPARE(window().windowTitle(), QStringLiteral("Vorbelio"));
    QVERIFY(!(window().windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)));
}

void WindowTest::buttonsSitAtTheirBoxes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("box");
    QTest::newRow("Command1") << "Nome" << QRect(16, 144, 81, 41);
    QTest::newRow("Command2") << "Articolo" << QRect(8, 360, 73, 41);
    QTest::newRow("Command3") << "Aggettivo" << QRect(400, 144, 81, 33);
    QTest::newRow("Command4") << "Pronome" << QRect(424, 352, 89, 33);
    QTest::newRow("Command5") << "Verbo" << QRect(224, 368, 81, 33);
    QTest::newRow("Command6") << "Interiezione" << QRect(536, 144, 105, 33);
    QTest::newRow("Command7") << "Preposizione" << QRect(536, 344, 97, 33);
    QTest::newRow("Command8") << "Avverbio" << QRect(896, 136, 89, 33);
    QTest::newRow("Command9") << "Congiunzione" << QRect(880, 344, 97, 33);
}

void WindowTest::buttonsSitAtTheirBoxes()
{
    QFETCH(QString, caption);
    QFETCH(QRect, box);
    QPushButton* pushButton = button(QTest::currentDataTag());
    QVERIFY(pushButton);
    QCOMPARE(pushButton->text(), caption);
    QCOMPARE(pushButton->geometry(), box);
    QVERIFY(pushButton->isVisible());
    QVERIFY(pushButton->focusPolicy() & Qt::TabFocus);
}

void WindowTest::buttonEdgesFallOnDevicePixels_data()
{
    buttonsSitAtTheirBoxes_data();
}

// At any device pixel ratio a button's edge is exactly at its logical edge times the ratio: the
// pixel just inside belongs to the button, the one just outside is background.
void WindowTest::buttonEdgesFallOnDevicePixels()
{
    QFETCH(QRect, box);
    const QImage image = grab();
    const QRect device(box.topLeft() * ratio, box.size() * ratio);
    const QPoint centre = device.center();
    QVERIFY(!isYellow(image.pixel(device.left(), centre.y())));
    QVERIFY(isYellow(image.pixel(device.left() - 1, centre.y())));
    QVERIFY(!isYellow(image.pixel(device.right(), centre.y())));
    QVERIFY(isYellow(image.pixel(device.right() + 1, centre.y())));
    // A quarter of the way along: the lines meet the buttons' top and bottom edges at their middles.
    const int quarter = device.left() + device.width() / 4;
    QVERIFY(!isYellow(image.pixel(quarter, device.top())));
    QVERIFY(isYellow(image.pixel(quarter, device.top() - 1)));
    QVERIFY(!isYellow(image.pixel(quarter, device.bottom())));
    QVERIFY(isYellow(image.pixel(quarter, device.bottom() + 1)));
}

void WindowTest::backgroundIsYellowWhereNothingIsDrawn()
{
    const QImage image = grab();
    QCOMPARE(image.size(), DiagramSize * ratio);
    const QPoint emptyPoints[] = {
        {0, 0},     {5, 5},     {500, 60},  {992, 0},   {992, 408}, {0, 408},   {150, 200},
        {256, 300}, {160, 292}, {740, 300}, {500, 250}, {700, 400}, {870, 250}, {40, 300},
    };
    for (QPoint point : emptyPoints)
        QVERIFY2(isYellow(at(image, point)), qPrintable(QStringLiteral("at %1,%2").arg(point.x()).arg(point.y())));
}

void WindowTest::linesAreDrawnAlongTheirLength_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    for (const LineInPixels& line : Lines)
        QTest::newRow(line.name) << line.from << line.to;
}

// Sampled away from the ends, which lie inside buttons or near the ovals' outlines.
void WindowTest::linesAreDrawnAlongTheirLength()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const QImage image = grab();
    const QColor colour = QTest::currentDataTag() == QByteArrayLiteral("Line1")
        ? QColor(Qt::black)
        : window().palette().color(QPalette::WindowText);
    for (double along : {0.4, 0.5, 0.6}) {
        const QPoint point = from + (to - from) * along;
        QVERIFY2(darkNear(image, point, colour),
                 qPrintable(QStringLiteral("at %1,%2").arg(point.x()).arg(point.y())));
    }
}

// Line5 is vertical at x = 264: one column of device pixels in the line's colour, with background
// on either side and no blended shades.
void WindowTest::linesAreOneCrispDevicePixelWide()
{
    const QImage image = grab();
    const QColor windowText = window().palette().color(QPalette::WindowText);
    int column = -1;
    for (int x = 262 * ratio; x <= 266 * ratio; ++x)
        if (!isYellow(image.pixel(x, 350 * ratio)))
            column = column == -1 ? x : -2;
    QVERIFY2(column >= 0, "Line5 is not exactly one device pixel wide");
    for (int y = 335 * ratio; y <= 360 * ratio; ++y) {
        QCOMPARE(QColor(image.pixel(column, y)), windowText);
        QVERIFY(isYellow(image.pixel(column - 1, y)));
        QVERIFY(isYellow(image.pixel(column + 1, y)));
    }
}

// Line1's colour is fixed, the other lines and the ovals follow the window system's text colour.
// Mid grey is as light as that colour can be and still show on the yellow, so it is kept, and a
// Line1 that followed it would be told from black.
void WindowTest::line1IsBlackWhateverTheWindowTextColour()
{
    const QColor midGrey(128, 128, 128);
    QPalette greyText = window().palette();
    greyText.setColor(QPalette::WindowText, midGrey);
    window().setPalette(greyText);
    const QImage image = grab();

    QVERIFY(darkNear(image, {136, 220}, Qt::black));
    QVERIFY(!darkNear(image, {136, 220}, midGrey));
    QVERIFY(darkNear(image, {120, 336}, midGrey));
    QVERIFY(darkNear(image, {128, 292}, midGrey));
    QVERIFY(darkNear(image, {624, 264}, midGrey));
}

void WindowTest::ovalsAreOutlinesInscribedInTheirBoxes_data()
{
    QTest::addColumn<QRect>("box");
    for (const OvalInPixels& oval : Ovals)
        QTest::newRow(oval.name) << oval.box;
}

// The outline touches the box at the middle of each side and stays inside it; the inside is not
// filled, so the background shows through away from the label.
void WindowTest::ovalsAreOutlinesInscribedInTheirBoxes()
{
    QFETCH(QRect, box);
    const QImage image = grab();
    const QColor windowText = window().palette().color(QPalette::WindowText);
    const QPoint centre = box.center();
    const QPoint extremes[] = {{box.left(), centre.y()}, {box.right(), centre.y()},
                               {centre.x(), box.top()}, {centre.x(), box.bottom()}};
    for (QPoint extreme : extremes)
        QVERIFY2(darkNear(image, extreme, windowText),
                 qPrintable(QStringLiteral("at %1,%2").arg(extreme.x()).arg(extreme.y())));

    QVERIFY(isYellow(at(image, {box.left() - 1, centre.y()})));
    QVERIFY(isYellow(at(image, {box.right() + 1, centre.y()})));
    QVERIFY(isYellow(at(image, {centre.x(), box.top() - 1})));
    QVERIFY(isYellow(at(image, {centre.x(), box.bottom() + 1})));
    QVERIFY(isYellow(at(image, {box.left() + 10, centre.y()})));
    QVERIFY(isYellow(at(image, {box.right() - 10, centre.y()})));
    QVERIFY(isYellow(at(image, {centre.x(), box.bottom() - 6})));
}

// Each label's text is red and drawn from its box's top-left corner; no red reaches outside the
// boxes, which also shows that the text is clipped to them.
void WindowTest::redAppearsOnlyInsideTheLabels()
{
    const QImage image = grab();
    const QRect label1(Label1Box.topLeft() * ratio, Label1Box.size() * ratio);
    const QRect label2(Label2Box.topLeft() * ratio, Label2Box.size() * ratio);
    int redInLabel1 = 0;
    int redInLabel2 = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isRed(image.pixel(x, y)))
                continue;
            QVERIFY2(label1.contains(x, y) || label2.contains(x, y),
                     qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
            ++(label1.contains(x, y) ? redInLabel1 : redInLabel2);
        }
    }
    QVERIFY(redInLabel1 > 100);
    QVERIFY(redInLabel2 > 100);

    const QRect label1StartOfText(label1.topLeft(), QSize(10, 14) * ratio);
    bool redNearTopLeft = false;
    for (int y = label1StartOfText.top(); y <= label1StartOfText.bottom(); ++y)
        for (int x = label1StartOfText.left(); x <= label1StartOfText.right(); ++x)
            redNearTopLeft = redNearTopLeft || isRed(image.pixel(x, y));
    QVERIFY(redNearTopLeft);
}

// Line1 starts inside Command1 at (88, 176): the button is drawn above it, so the line's first
// pixels look like the rest of the button's face on the same rows (give or take the face's shading).
void WindowTest::buttonsCoverTheLineEndsInsideThem()
{
    const QImage image = grab();
    for (int step = 0; step < 5; ++step) {
        const QRgb underButton = at(image, {88 + step, 176 + step});
        const QRgb face = at(image, {40, 176 + step});
        QVERIFY(std::abs(qGray(underButton) - qGray(face)) < 16);
    }
}

void WindowTest::focusStartsOnCommand1AndTabVisitsTheButtonsInOrder()
{
    QTRY_COMPARE(QApplication::focusWidget(), button("Command1"));
    const char* order[] = {"Command2", "Command3", "Command4", "Command5", "Command6",
                           "Command7", "Command8", "Command9", "Command1"};
    for (const char* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(next));
    }
    for (int step = 7; step >= 0; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), button(order[step]));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), button("Command1"));
}

// Nothing moves or scales with the window: a smaller window shows the same pixels cut off, a
// larger one adds only background, and restoring the size restores the picture.
void WindowTest::resizingNeverMovesTheDiagram()
{
    const QImage original = grab();

    window().resize(300, 200);
    const QImage shrunk = grab();
    QCOMPARE(shrunk, original.copy(0, 0, 300 * ratio, 200 * ratio));

    window().resize(1200, 600);
    const QImage enlarged = grab();
    QCOMPARE(enlarged.copy(0, 0, original.width(), original.height()), original);
    for (int y = 0; y < enlarged.height(); y += 7)
        for (int x = original.width(); x < enlarged.width(); x += 7)
            QVERIFY(isYellow(enlarged.pixel(x, y)));
    for (int y = original.height(); y < enlarged.height(); y += 7)
        for (int x = 0; x < enlarged.width(); x += 7)
            QVERIFY(isYellow(enlarged.pixel(x, y)));

    window().resize(DiagramSize);
    QCOMPARE(grab(), original);
}

void WindowTest::diagramStaysWholeAndLegible_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("pointSize");  // 0: the platform's default font
    QTest::newRow("light scheme, default font") << false << 0;
    QTest::newRow("dark scheme, default font") << true << 0;
    QTest::newRow("light scheme, 16 pt") << false << 16;
    QTest::newRow("dark scheme, 16 pt") << true << 16;
    QTest::newRow("dark scheme, 7 pt") << true << 7;
}

// The scheme and the font change while the window is shown, as when the user changes the
// desktop's. Every line and outline must then contrast at least 3:1 with the yellow all along,
// and every caption and label must be drawn whole inside its box.
void WindowTest::diagramStaysWholeAndLegible()
{
    QFETCH(bool, dark);
    QFETCH(int, pointSize);
    if (dark)
        QApplication::setPalette(darkPalette());
    if (pointSize != 0) {
        QFont font = QApplication::font();
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    // The application hands its palette and font on to the widgets through events.
    QTRY_COMPARE(window().palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
    QTRY_COMPARE(button("Command9")->font().pointSize(), QApplication::font().pointSize());
    const QImage image = grab();

    // Lines are sampled from end to end except where a button covers them.
    const auto coveredByAButton = [this](QPointF point) {
        for (const QPushButton* pushButton : window().findChildren<QPushButton*>())
            if (pushButton->geometry().adjusted(-1, -1, 1, 1).contains(point.toPoint()))
                return true;
        return false;
    };
    for (const LineInPixels& line : Lines) {
        for (double along = 0.05; along < 0.96; along += 0.05) {
            const QPointF point = QPointF(line.from) + QPointF(line.to - line.from) * along;
            if (coveredByAButton(point))
                continue;
            const double contrast = contrastNear(image, point);
            QVERIFY2(contrast >= NonTextContrast,
                     qPrintable(QStringLiteral("%1 at %2,%3: %4:1").arg(line.name).arg(point.x()).arg(point.y()).arg(contrast)));
        }
    }
    for (const OvalInPixels& oval : Ovals) {
        const QRectF box(oval.box);
        for (int degrees = 0; degrees < 360; degrees += 10) {
            const double angle = degrees * std::numbers::pi / 180;
            const QPointF point(box.center().x() + (box.width() - 1) / 2 * std::cos(angle),
                                box.center().y() + (box.height() - 1) / 2 * std::sin(angle));
            const double contrast = contrastNear(image, point);
            QVERIFY2(contrast >= NonTextContrast,
                     qPrintable(QStringLiteral("%1 at %2 degrees: %3:1").arg(oval.name).arg(degrees).arg(contrast)));
        }
    }

    // A label is whole when its box holds all the red the same text leaves when drawn unclipped,
    // in the font the window draws it in, on a canvas with room all round.
    // Neither is ever drawn larger than the window's font, which also shows that both follow it.
    const auto notLarger = [](const QFont& font, const QFont& than, const QWidget& widget) {
        return QFontMetrics(font, &widget).height() <= QFontMetrics(than, &widget).height();
    };
    for (const LabelInPixels& label : Labels) {
        const QFont font = FittedTexts::of(window())->textFont();
        QVERIFY2(notLarger(font, window().font(), window()), label.text);
        const int room = 100;
        QImage unclipped((label.box.size() + QSize(2 * room, 2 * room)) * ratio, QImage::Format_RGB32);
        unclipped.setDevicePixelRatio(ratio);
        unclipped.fill(QColor(Qt::yellow));
        {
            QPainter painter(&unclipped);
            painter.setFont(font);
            painter.setPen(QColor(255, 0, 0));
            painter.drawText(QRect(QPoint(room, room), label.box.size()),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip,
                             QString::fromUtf8(label.text));
        }
        int redOfWholeText = 0;
        for (int y = 0; y < unclipped.height(); ++y)
            for (int x = 0; x < unclipped.width(); ++x)
                redOfWholeText += isRed(unclipped.pixel(x, y)) ? 1 : 0;
        int redInBox = 0;
        const QRect device(label.box.topLeft() * ratio, label.box.size() * ratio);
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                redInBox += isRed(image.pixel(x, y)) ? 1 : 0;
        QVERIFY2(redOfWholeText > 100, label.text);
        QVERIFY2(redInBox == redOfWholeText,
                 qPrintable(QStringLiteral("%1: %2 red pixels in the box, %3 in the whole text")
                                .arg(label.text).arg(redInBox).arg(redOfWholeText)));
    }

    // A caption is whole when, in the font it is drawn in, it fits where the style puts it.
    for (auto* pushButton : window().findChildren<FittedPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(pushButton);
        option.text = pushButton->text();
        const QRect contents = pushButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, pushButton);
        QVERIFY2(notLarger(pushButton->captionFont(), pushButton->font(), *pushButton), qPrintable(pushButton->text()));
        const QSize caption = QFontMetrics(pushButton->captionFont(), pushButton).size(0, pushButton->text());
        QVERIFY2(caption.width() <= contents.width() && caption.height() <= contents.height(),
                 qPrintable(QStringLiteral("%1: caption %2x%3 in %4x%5").arg(pushButton->text()).arg(caption.width())
                                .arg(caption.height()).arg(contents.width()).arg(contents.height())));
    }
    QCOMPARE(window().findChildren<FittedPushButton*>().size(), 9);
}

// The window repaints itself when the scheme changes: what is on screen, not a fresh rendering,
// shows Line5 first in the new text colour and then, when that would vanish, in black.
void WindowTest::followsAColourSchemeChangeAtOnce()
{
    // The screen's own copy of the window's area: grabbing the window by its id returns only a
    // quarter of it at a ratio of 2 on the offscreen platform.
    const auto line5OnScreenIs = [this](QColor colour) {
        const QPoint origin = window().mapToGlobal(QPoint(0, 0));
        const QImage shown =
            window().screen()->grabWindow(0, origin.x(), origin.y(), window().width(), window().height()).toImage();
        for (int x = 263 * ratio; x <= 265 * ratio; ++x)
            if (QColor(shown.pixel(x, 350 * ratio)) == colour)
                return true;
        return false;
    };
    QPalette greyText = QApplication::palette();
    greyText.setColor(QPalette::WindowText, QColor(128, 128, 128));
    QApplication::setPalette(greyText);
    QTRY_VERIFY(line5OnScreenIs(QColor(128, 128, 128)));
    QApplication::setPalette(darkPalette());
    QTRY_VERIFY(line5OnScreenIs(Qt::black));
}

void WindowTest::oneSizePerKindOfText_data()
{
    QTest::addColumn<int>("pointSize");
    for (int pointSize : {12, 16, 20, 24})
        QTest::addRow("%d pt", pointSize) << pointSize;
}

// Desktop fonts too large for some boxes: whichever captions would need a smaller font, all nine are
// drawn at one size, the largest at which every one fits; and both labels at one size. The labels
// are measured in the pixels drawn: the capitals of their first letters are as high.
void WindowTest::oneSizePerKindOfText()
{
    QFETCH(int, pointSize);
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    QApplication::setFont(font);
    QTRY_COMPARE(button("Command9")->font().pointSize(), pointSize);
    const QImage image = grab();

    const QList<FittedPushButton*> buttons = fittedButtons();
    QCOMPARE(buttons.size(), 9);
    const QFont caption = buttons.front()->captionFont();
    for (const FittedPushButton* pushButton : buttons)
        QVERIFY2(pushButton->captionFont() == caption,
                 qPrintable(QStringLiteral("%1 is drawn at %2 px, %3 at %4 px").arg(pushButton->text())
                                .arg(QFontInfo(pushButton->captionFont()).pixelSize())
                                .arg(buttons.front()->text()).arg(QFontInfo(caption).pixelSize())));
    // Smaller than the font only as far as it must: one size larger, some caption would not fit.
    if (caption != buttons.front()->font()) {
        QFont larger = caption;
        larger.setPixelSize(caption.pixelSize() + 1);
        QVERIFY(std::ranges::any_of(buttons, [&](const FittedPushButton* pushButton) {
            return !pushButton->captionFits(larger);
        }));
    }

    const int label1 = capitalHeight(image, QRect(Label1Box.topLeft() * ratio, Label1Box.size() * ratio));
    const int label2 = capitalHeight(image, QRect(Label2Box.topLeft() * ratio, Label2Box.size() * ratio));
    qInfo("on a %dx%d screen: captions %d px, labels' capitals %d and %d device pixels high",
          window().screen()->size().width(), window().screen()->size().height(), QFontInfo(caption).pixelSize(),
          label1, label2);
    QVERIFY(label1 > 0 && label2 > 0);
    QVERIFY2(std::abs(label1 - label2) <= ratio,
             qPrintable(QStringLiteral("capitals %1 and %2 device pixels high").arg(label1).arg(label2)));
}

// The window never resizes its buttons; the test narrows one, so that its caption alone needs a
// smaller font whatever fonts the machine has. All nine then take that size, and take their font's
// own again once it fits.
void WindowTest::allCaptionsShrinkWithTheOneThatMustShrink()
{
    QPushButton* verbo = button("Command5");
    const QList<FittedPushButton*> buttons = fittedButtons();
    const QRect box = verbo->geometry();
    verbo->resize(box.width() / 2, box.height());
    for (const FittedPushButton* pushButton : buttons)
        QVERIFY2(pushButton->captionFits(pushButton->font()) == (pushButton != verbo), qPrintable(pushButton->text()));

    const QFont caption = buttons.front()->captionFont();
    QVERIFY(QFontInfo(caption).pixelSize() < QFontInfo(buttons.front()->font()).pixelSize());
    for (const FittedPushButton* pushButton : buttons)
        QVERIFY2(pushButton->captionFont() == caption, qPrintable(pushButton->text()));

    verbo->setGeometry(box);
    for (const FittedPushButton* pushButton : buttons)
        QVERIFY2(pushButton->captionFont() == pushButton->font(), qPrintable(pushButton->text()));
}

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
