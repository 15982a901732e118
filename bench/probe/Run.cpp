// SPDX-License-Identifier: MIT
#include "Run.h"

#include "ProcessFigures.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace probe {

namespace {

constexpr double stepLimit = 10.0;        // seconds any one step may take
constexpr double quietPeriod = 0.15;      // seconds without a change that count as settled
constexpr long long idleCpu = 1'000'000;  // nanoseconds of CPU a settled program may still spend
constexpr unsigned long yellow = 0xFFFF00;

double milliseconds(double seconds) { return seconds * 1000.0; }

Damage damageOf(const XEvent& event) { return reinterpret_cast<const XDamageNotifyEvent&>(event).damage; }

// The program under measurement; killed if the run ends before it exits by itself.
class MeasuredProcess {
public:
    explicit MeasuredProcess(const std::string& program)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
        if (posix_spawn(&id, program.c_str(), &actions, nullptr, arguments, environ) != 0)
            id = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (id > 0)
            exitNotice = int(syscall(SYS_pidfd_open, id, 0));
    }
    ~MeasuredProcess()
    {
        if (id <= 0)
            return;
        if (!exited)
            kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
        close(exitNotice);
    }
    MeasuredProcess(const MeasuredProcess&) = delete;
    MeasuredProcess& operator=(const MeasuredProcess&) = delete;

    bool started() const { return id > 0 && exitNotice >= 0; }
    pid_t pid() const { return id; }

    bool waitForExit(double deadline)
    {
        pollfd notice{exitNotice, POLLIN, 0};
        exited = poll(&notice, 1, int(std::max(0.0, deadline - now()) * 1000)) == 1;
        return exited;
    }

private:
    pid_t id = -1;
    int exitNotice = -1;
    bool exited = false;
};

// Waits until the watched window has not changed for a quiet period and the program has spent
// almost no CPU in it either, so that timers the program set for itself have run. Returns the time
// of the last change, or NaN at the deadline.
double waitUntilSettled(XConnection& display, Damage watched, pid_t pid, double lastChange, double deadline)
{
    double quietFrom = now();
    long long cpuFrom = cpuNanoseconds(pid);
    while (now() < deadline) {
        if (const auto event = display.nextEvent(quietFrom + quietPeriod)) {
            if (display.isDamage(*event) && damageOf(*event) == watched) {
                display.acknowledgeDamage(watched);
                lastChange = quietFrom = now();
                cpuFrom = cpuNanoseconds(pid);
            }
            continue;
        }
        const long long cpu = cpuNanoseconds(pid);
        if (cpu < 0)
            return std::nan("");
        if (cpu - cpuFrom < idleCpu)
            return lastChange;
        quietFrom = now();
        cpuFrom = cpu;
    }
    return std::nan("");
}

void discardPendingEvents(XConnection& display)
{
    while (display.nextEvent(0))
        ;
}

}  // namespace

RunFigures measureRun(XConnection& display, const std::string& program, const RunSettings& settings)
{
    RunFigures figures;
    figures.fill(std::numeric_limits<double>::quiet_NaN());
    const auto record = [&figures](Figure figure, double value) { figures[std::size_t(figure)] = value; };

    display.parkPointer();
    discardPendingEvents(display);
    const double start = now();
    MeasuredProcess process(program);
    if (!process.started())
        return figures;
    const pid_t pid = process.pid();

    // Each time is taken when the event is read, before the requests that check what it is about.
    Window window = None;
    double mapped = 0;
    for (double deadline = start + stepLimit; window == None;) {
        const auto event = display.nextEvent(deadline);
        mapped = now();
        if (!event)
            return figures;
        if (event->type == MapNotify && display.windowProcess(event->xmap.window) == pid)
            window = event->xmap.window;
    }
    record(Figure::WindowMapped, milliseconds(mapped - start));

    const Damage content = display.watchDamage(window);
    for (double deadline = now() + stepLimit; display.pixel(window, settings.paintPoint) != yellow;) {
        const auto event = display.nextEvent(deadline);
        if (!event)
            return figures;
        if (display.isDamage(*event) && damageOf(*event) == content)
            display.acknowledgeDamage(content);
    }
    const double painted = now();
    const long long cpuAtPaint = cpuNanoseconds(pid);
    record(Figure::ResidentAtFirstPaint, double(residentKibibytes(pid)));
    record(Figure::SharedObjectsAtFirstPaint, sharedObjectsMapped(pid));
    record(Figure::FirstPaint, milliseconds(painted - start));
    record(Figure::CpuToFirstPaint, double(cpuAtPaint) / 1e6);

    const double settled = waitUntilSettled(display, content, pid, painted, painted + stepLimit);
    if (std::isnan(settled))
        return figures;
    record(Figure::ContentSettled, milliseconds(settled - start));

    // The pointer comes to rest on the button before the click, as a user's does.
    display.movePointer(window, settings.button);
    if (std::isnan(waitUntilSettled(display, content, pid, now(), now() + stepLimit)))
        return figures;
    const long long cpuAtClick = cpuNanoseconds(pid);
    const double clicked = now();
    display.click();

    Window box = None;
    double boxMapped = 0;
    for (double deadline = clicked + stepLimit; box == None;) {
        const auto event = display.nextEvent(deadline);
        boxMapped = now();
        if (!event)
            return figures;
        if (event->type == MapNotify && display.windowTitle(event->xmap.window) == settings.boxTitle)
            box = event->xmap.window;
    }
    record(Figure::BoxMapped, milliseconds(boxMapped - clicked));

    // The box counts as painted at its last change before it falls quiet, showing more than a blank.
    const Damage boxContent = display.watchDamage(box);
    double lastChange = boxMapped;
    long long cpuAtChange = cpuNanoseconds(pid);
    for (double deadline = boxMapped + stepLimit;;) {
        const auto event = display.nextEvent(std::min(deadline, lastChange + quietPeriod));
        if (event) {
            if (display.isDamage(*event) && damageOf(*event) == boxContent) {
                display.acknowledgeDamage(boxContent);
                lastChange = now();
                cpuAtChange = cpuNanoseconds(pid);
            }
            continue;
        }
        if (now() >= deadline)
            return figures;
        if (display.showsContent(box))
            break;
        lastChange = now();
    }
    record(Figure::BoxPainted, milliseconds(lastChange - clicked));
    record(Figure::CpuClickToBox, double(cpuAtChange - cpuAtClick) / 1e6);

    const double keyPressed = now();
    display.pressKey(XK_Return);
    for (double deadline = keyPressed + stepLimit;;) {
        const auto event = display.nextEvent(deadline);
        if (!event)
            return figures;
        if ((event->type == UnmapNotify && event->xunmap.window == box)
            || (event->type == DestroyNotify && event->xdestroywindow.window == box)) {
            record(Figure::BoxGone, milliseconds(now() - keyPressed));
            break;
        }
    }
    record(Figure::PeakResident, double(peakResidentKibibytes(pid)));
    display.stopDamage(boxContent);
    display.stopDamage(content);

    const double closeRequested = now();
    display.requestClose(window);
    if (!process.waitForExit(closeRequested + stepLimit))
        return figures;
    record(Figure::CloseToExit, milliseconds(now() - closeRequested));

    // The next run starts once the server has destroyed the window, so that it does not start while
    // the server is still cleaning up after this one.
    for (double deadline = now() + stepLimit;;) {
        const auto event = display.nextEvent(deadline);
        if (!event || (event->type == DestroyNotify && event->xdestroywindow.window == window))
            break;
    }
    return figures;
}

}  // namespace probe
