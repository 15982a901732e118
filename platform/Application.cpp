// SPDX-License-Identifier: MIT
#include "Application.h"

#include "AccessibleWindows.h"
#include "QtConversions.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace vorbelio {

namespace {

// Without a reachable display Qt reports the failure as fatal and aborts, leaving a core dump and
// several lines of advice about platform plugins. A desktop program should say one plain line and
// exit with a failure status instead, so while the connection is being opened the toolkit's
// messages are held back and a fatal one ends the program with status 1.
void reportFailureToOpenWindow(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fputs("vorbelio: cannot open a window: no display available\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

// The sixteen-colour images, at the sizes title bars and task switchers ask for. The two-colour
// image compiled in beside them is not offered: Qt hands window managers colour images only.
QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/vorbelio-16.xpm"));
    icon.addFile(QStringLiteral(":/icon/vorbelio-32.xpm"));
    return icon;
}

}  // namespace

Application::Application(const char* programPath, ApplicationIdentity identity)
    : argv{const_cast<char*>(programPath), nullptr}
{
    const QtMessageHandler usualHandler = qInstallMessageHandler(reportFailureToOpenWindow);
    application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(usualHandler);

    QCoreApplication::setApplicationName(toQString(identity.name));
    QGuiApplication::setDesktopFileName(toQString(identity.desktopId));
    QCoreApplication::setApplicationVersion(toQString(identity.version));
    QGuiApplication::setWindowIcon(programIcon());
    presentPlainWidgetsAsWindows();
}

Application::~Application() = default;

int Application::run()
{
    return QApplication::exec();
}

}  // namespace vorbelio
