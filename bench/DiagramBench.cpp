// SPDX-License-Identifier: MIT
// Micro-benchmarks of the program's own work, on Qt's offscreen platform: painting the diagram,
// building the main window, and opening and dismissing an explanation box.
#include "app/DisplayServers.h"
#include "app/FailureMessages.h"
#include "explanations/BindExplanations.h"
#include "explanations/ExplanationTable.h"
#include "explanations/ShowExplanation.h"
#include "platform/Application.h"
#include "platform/QtCanvas.h"
#include "window/DiagramWindow.h"
#include "window/MainWindowForm.h"
#include "window/PaintDiagram.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QMetaObject>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace vorbelio;

// A full repaint of the diagram, as the window's paint event does it, into an image of the
// window's size at 96 dpi (device pixel ratio 1) or 192 dpi (ratio 2).
void RepaintDiagram(benchmark::State& state)
{
    DiagramWindow window(forms::w);
    QWidget& widget = window.frame().widget();
    const int ratio = static_cast<int>(state.range(0));
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter painter(&image);
        QtCanvas canvas(painter, widget);
        paintDiagram(forms::w, canvas);
    }
    state.SetLabel(std::to_string(96 * ratio) + " dpi");
}
BENCHMARK(RepaintDiagram)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BuildWindow(benchmark::State& state)
{
    for (auto _ : state) {
        DiagramWindow window(forms::w);
        bindExplanations(window);
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BuildWindow)->Unit(benchmark::kMicrosecond);

// Dismisses every message box once it has been painted, so that each iteration opens the verb's
// box, shows and paints it, and returns.
class DismissOncePainted final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                QMetaObject::invokeMethod(box, [box] { box->done(QMessageBox::Ok); },
                                          Qt::QueuedConnection);
        return false;
    }
};

void ShowAndDismissExplanation(benchmark::State& state)
{
    DiagramWindow window(forms::w);
    bindExplanations(window);
    window.show();
    DismissOncePainted dismisser;
    qApp->installEventFilter(&dismisser);
    const ExplanationEntry& verb = ExplanationTable[4];  // the longest text
    const bool prepared = state.range(0) != 0;
    ExplanationBoxes boxes(window.frame());
    if (prepared)
        boxes.prepareFrom(4);
    for (auto _ : state) {
        if (prepared) {
            ShowExplanation(boxes, verb);
        } else {
            ExplanationBoxes fresh(window.frame());
            ShowExplanation(fresh, verb);
        }
    }
    qApp->removeEventFilter(&dismisser);
}
// 0: a box built, laid out and shown at each click; 1: a box prepared beforehand and only shown.
BENCHMARK(ShowAndDismissExplanation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The offscreen platform warns at every box that it cannot pass size hints to a window manager.
QtMessageHandler usualHandler = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        usualHandler(type, context, message);
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    DisplayServers displays;
    Application application(argv[0], {.name = "Vorbelio", .desktopId = "vorbelio-bench", .version = "0",
                                      .commandName = "vorbelio-bench"},
                            displays, failureMessage);
    usualHandler = qInstallMessageHandler(dropSizeHintWarnings);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
