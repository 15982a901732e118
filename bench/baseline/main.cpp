// SPDX-License-Identifier: MIT
// The yardstick for the program's speed: the same diagram, buttons and boxes written the plain way
// a Qt Widgets program usually is, with no adapter layer, no caching and no tuning. It shares only
// the constant layout and texts, so both programs draw and show exactly the same things.
#include "bench/QuitAfterFirstPaint.h"
#include "explanations/ExplanationTable.h"
#include "window/MainWindowForm.h"
#include "window/OpeningSize.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

using namespace vorbelio;

int px(Twips twips) { return twips * 96 / 1440; }
QRect px(TwipsBox box) { return {px(box.left), px(box.top), px(box.width), px(box.height)}; }
QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
QColor colour(Colour c)
{
    if (c.role == Colour::Role::WindowText)
        return Qt::black;
    return QColor(c.bgr & 0xFF, (c.bgr >> 8) & 0xFF, (c.bgr >> 16) & 0xFF);
}

class Diagram : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), colour(forms::w.background));
        for (const ControlSpec& control : forms::w.controls) {
            if (control.kind == ControlKind::Line) {
                painter.setPen(colour(*control.colour));
                painter.drawLine(px(control.ends.from.x), px(control.ends.from.y),
                                 px(control.ends.to.x), px(control.ends.to.y));
            } else if (control.kind == ControlKind::Label) {
                painter.setPen(colour(*control.colour));
                painter.drawText(px(control.box), Qt::TextWordWrap, text(control.caption));
            } else if (control.kind == ControlKind::Oval) {
                painter.setPen(Qt::black);
                painter.drawEllipse(px(control.box));
            }
        }
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Diagram w;
    w.setWindowTitle(text(forms::w.caption));
    const TwipsSize size = openingClientSize(forms::w);
    w.resize(px(size.width), px(size.height));
    for (const ExplanationEntry& entry : ExplanationTable) {
        const ControlSpec& control = forms::w.controls[forms::w.buttonRow(entry.button)];
        auto* button = new QPushButton(text(control.caption), &w);
        button->setGeometry(px(control.box));
        QObject::connect(button, &QPushButton::clicked, [&w, &entry] {
            QMessageBox::information(&w, text(entry.title), text(entry.body));
        });
    }
#ifdef BASELINE_QUITS_AFTER_FIRST_PAINT
    QuitAfterFirstPaint quitter;
    w.installEventFilter(&quitter);
#endif
    w.show();
    return app.exec();
}
