// SPDX-License-Identifier: MIT
#include "Application.h"

#include "AccessibleWindows.h"
#include "ProgramIcon.h"
#include "QtConversions.h"
#include "StartupLevers.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace vorbelio {

namespace {

int realStandardError = STDERR_FILENO;

void writeLine(int descriptor, std::string_view line)
{
    [[maybe_unused]] const auto written = write(descriptor, line.data(), line.size());
}

// Without a reachable display Qt reports the failure as fatal and aborts, leaving a core dump and
// several lines of advice about platform plugins. A desktop program should say one plain line and
// exit with a failure status instead, so while the connection is being opened the toolkit's
// messages are held back and a fatal one ends the program with status 1.
void reportFailureToOpenWindow(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    writeLine(realStandardError, "vorbelio: cannot open a window: no display available\n");
    std::_Exit(EXIT_FAILURE);
}

// When the X server goes away under an open window, Qt warns and calls exit(1) from inside its
// event processing, so static destructors would run while the toolkit's objects still hold the dead
// connection. Its warning is taken as the signal to end at once, with one line of our own.
QtMessageHandler toolkitHandler = nullptr;

void reportLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("The X11 connection broke"))) {
        writeLine(STDERR_FILENO, "vorbelio: the connection to the display was lost\n");
        std::_Exit(EXIT_FAILURE);
    }
    if (toolkitHandler)
        toolkitHandler(type, context, message);
}

// Xlib writes a server's reason for refusing a connection straight to the standard error, beside
// whatever Qt says. While the connection is opened the standard error goes to /dev/null; the one
// line the program has to say goes to the real one.
class StandardErrorSilenced {
public:
    StandardErrorSilenced()
    {
        std::fflush(stderr);
        const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && null >= 0 && dup2(null, STDERR_FILENO) >= 0)
            realStandardError = saved;
        else if (saved >= 0)
            close(saved);
        if (null >= 0)
            close(null);
    }
    ~StandardErrorSilenced()
    {
        if (realStandardError == STDERR_FILENO)
            return;
        dup2(realStandardError, STDERR_FILENO);
        close(realStandardError);
        realStandardError = STDERR_FILENO;
    }
    StandardErrorSilenced(const StandardErrorSilenced&) = delete;
    StandardErrorSilenced& operator=(const StandardErrorSilenced&) = delete;
};

}  // namespace

Application::Application(const char* programPath, ApplicationIdentity identity)
    : argv{const_cast<char*>(programPath), nullptr}
{
    applyStartupLevers();
    {
        const StandardErrorSilenced silenced;
        toolkitHandler = qInstallMessageHandler(reportFailureToOpenWindow);
        application = std::make_unique<QApplication>(argc, argv);
    }
    qInstallMessageHandler(reportLostDisplay);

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
