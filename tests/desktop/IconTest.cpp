// SPDX-License-Identifier: MIT
// The program's icon as the program file carries it: three images compiled in, each at its size and
// within its palette. Pixels are either opaque or fully transparent, as in a classic icon's mask.

#include <QImage>
#include <QSet>
#include <QTest>

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void imageIsCompiledInAtItsSizeAndPalette_data();
    void imageIsCompiledInAtItsSizeAndPalette();
};

void IconTest::imageIsCompiledInAtItsSizeAndPalette_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("colourLimit");

    QTest::newRow("16x16, 16 colours") << ":/icon/vorbelio-16.xpm" << QSize(16, 16) << 16;
    QTest::newRow("32x32, 16 colours") << ":/icon/vorbelio-32.xpm" << QSize(32, 32) << 16;
    QTest::newRow("32x32, 2 colours") << ":/icon/vorbelio-32-mono.xpm" << QSize(32, 32) << 2;
}

void IconTest::imageIsCompiledInAtItsSizeAndPalette()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, colourLimit);

    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + " is not in the program's resources"));
    QCOMPARE(image.size(), size);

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

QTEST_MAIN(IconTest)
#include "IconTest.moc"
