// SPDX-License-Identifier: MIT
// The program's icon as the program file carries it: the two sixteen-colour images that window
// managers are given, and the two-colour image for where colour is not wanted, each at its size and
// within its palette. Pixels are either opaque or fully transparent, as in a classic icon's mask.

#include "platform/ProgramIcon.h"
#include "resources/icon/vorbelio-16.xpm"
#include "resources/icon/vorbelio-32-mono.xpm"
#include "resources/icon/vorbelio-32.xpm"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

namespace {

// Whether any of Qt's image-format plugins is mapped into this process.
bool imageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void buildingTheIconLoadsNoImagePlugin();
    void windowManagersAreOfferedTheColourImages();
    void imageHasItsSizeAndPalette_data();
    void imageHasItsSizeAndPalette();
    void imageIsItsXpmAsQtReadsIt_data();
    void imageIsItsXpmAsQtReadsIt();
};

// The icon is built before the window's first paint; going through Qt's image reader would load
// every image-format plugin there is at that point.
void IconTest::buildingTheIconLoadsNoImagePlugin()
{
    QVERIFY(!imageFormatPluginLoaded());
    const QIcon icon = vorbelio::programIcon();
    QVERIFY(!icon.pixmap(32).isNull());
    QVERIFY(!imageFormatPluginLoaded());
}

// Qt hands a window manager every size the icon has in its normal mode.
void IconTest::windowManagersAreOfferedTheColourImages()
{
    const QList<QSize> sizes = vorbelio::programIcon().availableSizes(QIcon::Normal);
    QCOMPARE(sizes.size(), 2);
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
}

void IconTest::imageHasItsSizeAndPalette_data()
{
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colourLimit");

    QTest::newRow("16x16, 16 colours") << QIcon::Normal << 16 << 16;
    QTest::newRow("32x32, 16 colours") << QIcon::Normal << 32 << 16;
    QTest::newRow("32x32, 2 colours") << QIcon::Disabled << 32 << 2;
}

void IconTest::imageHasItsSizeAndPalette()
{
    QFETCH(QIcon::Mode, mode);
    QFETCH(int, size);
    QFETCH(int, colourLimit);

    const QImage image = vorbelio::programIcon().pixmap(QSize(size, size), 1.0, mode).toImage();
    QCOMPARE(image.size(), QSize(size, size));

    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            QVERIFY2(qAlpha(pixel) == 255,
                     qPrintable(QString("translucent pixel at %1,%2").arg(x).arg(y)));
            colours.insert(pixel);
        }
    }
    // At least two colours, or the image would show nothing but a blot.
    QVERIFY2(colours.size() >= 2 && colours.size() <= colourLimit,
             qPrintable(QString("%1 colours").arg(colours.size())));
}

// The program takes the icon's pixels from its XPM images at build time; each must come out as Qt's
// own XPM reader gives it, every pixel, transparent ones included.
void IconTest::imageIsItsXpmAsQtReadsIt_data()
{
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::addColumn<int>("size");
    QTest::addColumn<QImage>("readByQt");

    QTest::newRow("vorbelio-16.xpm") << QIcon::Normal << 16 << QPixmap(vorbelio_16).toImage();
    QTest::newRow("vorbelio-32.xpm") << QIcon::Normal << 32 << QPixmap(vorbelio_32).toImage();
    QTest::newRow("vorbelio-32-mono.xpm")
        << QIcon::Disabled << 32 << QPixmap(vorbelio_32_mono).toImage();
}

void IconTest::imageIsItsXpmAsQtReadsIt()
{
    QFETCH(QIcon::Mode, mode);
    QFETCH(int, size);
    QFETCH(QImage, readByQt);

    const QImage image = vorbelio::programIcon().pixmap(QSize(size, size), 1.0, mode).toImage();
    QCOMPARE(image.size(), readByQt.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QVERIFY2(image.pixel(x, y) == readByQt.pixel(x, y),
                     qPrintable(QString("pixel %1,%2 is #%3, Qt reads #%4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(image.pixel(x, y), 8, 16, QChar('0'))
                                    .arg(readByQt.pixel(x, y), 8, 16, QChar('0'))));
        }
    }
}

QTEST_MAIN(IconTest)
#include "IconTest.moc"
