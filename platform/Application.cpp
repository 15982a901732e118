// SPDX-License-Identifier: MIT
#include "Application.h"

#include "AccessibleWindows.h"
#include "DisplayWatch.h"
#include "ProgramIcon.h"
#include "QtConversions.h"
#include "StartupLevers.h"

#include <QApplication>
#include <QIcon>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace vorbelio {

namespace {

// The name the program's own messages begin with, and the words for what went wrong, given by the
// program.
std::string_view commandName;
WindowFailureWording wording = nullptr;
// Where the one line goes: the real standard error, set aside while the toolkit starts.
std::atomic<int> realStandardError = STDERR_FILENO;

DisplayKind displayKind(const QString& plugin)
{
    if (plugin == QLatin1String("xcb"))
        return DisplayKind::X11;
    return plugin.startsWith(QLatin1String("wayland")) ? DisplayKind::Wayland : DisplayKind::None;
}

// Qt's Wayland plugin reads the connection on a thread of its own, so a lost display may be
// reported from two threads at once. The first to get here says the line and ends the program; any
// other waits for that end rather than saying it again or cutting the line short.
[[noreturn]] void endWith(const WindowFailure& failure)
{
    static std::atomic_flag ending;
    if (ending.test_and_set()) {
        for (;;)
            pause();
    }
    std::string line(commandName);
    line.append(": ").append(wording(failure)).push_back('\n');
    [[maybe_unused]] const auto written = write(realStandardError, line.data(), line.size());
    std::_Exit(EXIT_FAILURE);
}

// Given before the first message handler is installed.
DisplayWatch* displays = nullptr;

// Written by whichever thread Qt speaks from.
std::mutex attemptsLock;
PlatformAttempts attempts;

// Without a usable display Qt reports the failure as fatal and aborts, leaving a core dump and
// several lines of advice about platform plugins. A desktop program should say one plain line and
// exit with a failure status instead, so while the connection is being opened the toolkit's
// messages are held back, read for the plugins Qt tried, and a fatal one ends the program. A
// compositor can also accept the socket and hang up on the program's first request, and Qt's
// Wayland plugin then says so and calls _exit(1) before it has finished starting.
void reportFailureToOpenWindow(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QRegularExpression quotedName(QStringLiteral("\"([^\"]+)\""));
    if (const auto hangUp = displays->hungUp())
        endWith(*hangUp);
    if (type != QtFatalMsg) {
        if (!context.category || std::strcmp(context.category, "qt.qpa.plugin") != 0)
            return;
        const auto match = quotedName.match(message);
        if (!match.hasMatch())
            return;
        const PlatformAttempts::Attempt attempt{match.captured(1).toStdString(), displayKind(match.captured(1))};
        const std::lock_guard lock(attemptsLock);
        const auto samePlugin = [&](const auto& earlier) { return earlier.plugin == attempt.plugin; };
        if (std::none_of(attempts.tried.begin(), attempts.tried.end(), samePlugin))
            attempts.tried.push_back(attempt);
        return;
    }
    PlatformAttempts seen;
    {
        const std::lock_guard lock(attemptsLock);
        seen = attempts;
    }
    const auto lastLine = message.trimmed().section(QLatin1Char('\n'), -1);
    for (const auto& plugin : lastLine.section(QLatin1Char(':'), -1).split(QLatin1Char(',')))
        seen.available.push_back(plugin.trimmed().remove(QLatin1Char('.')).toStdString());
    endWith(displays->whyNoWindow(seen));
}

QtMessageHandler toolkitHandler = nullptr;

// When the display server goes away under an open window Qt says so and ends the program: under
// X11 with exit(1), which runs static destructors while the toolkit still holds the dead
// connection, under Wayland with _exit(1). Whatever it says, a message while the display's socket
// is hung up is taken as the sign to end at once, with one line of our own.
void reportLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (displays->hungUp())
        endWith({WindowFailureKind::DisplayLost, {}, {}});
    if (toolkitHandler)
        toolkitHandler(type, context, message);
}

// Xlib and libxcb write a server's reason for refusing a connection straight to the standard error,
// beside whatever Qt says. While the connection is opened the standard error goes to /dev/null;
// the one line the program has to say goes to the real one.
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
        const int saved = realStandardError;
        if (saved == STDERR_FILENO)
            return;
        dup2(saved, STDERR_FILENO);
        realStandardError = STDERR_FILENO;
        close(saved);
    }
    StandardErrorSilenced(const StandardErrorSilenced&) = delete;
    StandardErrorSilenced& operator=(const StandardErrorSilenced&) = delete;
};

}  // namespace

Application::Application(const char* programPath, ApplicationIdentity identity, DisplayWatch& displayWatch,
                         WindowFailureWording failureWording)
    : argv{const_cast<char*>(programPath), nullptr}
{
    commandName = identity.commandName;
    displays = &displayWatch;
    wording = failureWording;
    applyStartupLevers();
    {
        const StandardErrorSilenced silenced;
        toolkitHandler = qInstallMessageHandler(reportFailureToOpenWindow);
        application = std::make_unique<QApplication>(argc, argv);
    }
    // A plugin such as linuxfb starts without any screen and would crash at the first window.
    if (!QGuiApplication::primaryScreen())
        endWith({WindowFailureKind::NoScreen, QGuiApplication::platformName().toStdString(), {}});
    displays->follow(displayKind(QGuiApplication::platformName()));
    // When the hang-up comes after Qt's Wayland plugin has started, with a screen it made up, only
    // the socket tells.
    if (const auto hangUp = displays->hungUp())
        endWith(*hangUp);
    qInstallMessageHandler(reportLostDisplay);

    QCoreApplication::setApplicationName(toQString(identity.name));
    QGuiApplication::setDesktopFileName(toQString(identity.desktopId));
    QCoreApplication::setApplicationVersion(toQString(identity.version));
    QGuiApplication::setWindowIcon(programIcon());
    presentPlainWidgetsAsWindows();
}

// The program's watch and words may be gone once the application is.
Application::~Application()
{
    application.reset();
    qInstallMessageHandler(toolkitHandler);
}

int Application::run()
{
    return QApplication::exec();
}

}  // namespace vorbelio
