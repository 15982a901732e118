// SPDX-License-Identifier: MIT
// Micro-benchmarks of the program's own work, on Qt's offscreen platform: painting the diagram,
// building the main window, and opening and dismissing an explanation box.
#include "app/DisplayServers.h"
#include "app/FailureMessages.h"
#include "app/VorbelioProgram.h"
#include "platform/Application.h"
#include "platform/QtCanvas.h"
#include "window/DiagramWindow.h"
#include "window/MainWindowForm.h"
#include "window/PaintDiagram.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QPushButton>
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
        VorbelioProgram program;
        benchmark::DoNotOptimize(&program);
    }
}
BENCHMARK(BuildWindow)->Unit(benchmark::kMicrosecond);

// Dismisses every box once it has been painted, so that each iteration opens the verb's box,
// shows and paints it, and returns.
class DismissOncePainted final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* box = qobject_cast<QDialog*>(watched))
                QMetaObject::invokeMethod(box, [box] { box->accept(); }, Qt::QueuedConnection);
        return false;
    }
};

// A click on "Verbo", the longest text: the box is built, laid out, shown, painted and dismissed.
void ShowAndDismissExplanation(benchmark::State& state)
{
    VorbelioProgram program;
    program.show();
    auto* verb = program.window().frame().widget().findChild<QPushButton*>(QStringLiteral("Command5"));
    DismissOncePainted dismisser;
    qApp->installEventFilter(&dismisser);
    for (auto _ : state)
        verb->click();
    qApp->removeEventFilter(&dismisser);
}
BENCHMARK(ShowAndDismissExplanation)->Unit(benchmark::kMillisecond);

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
