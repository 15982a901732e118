// SPDX-License-Identifier: MIT
#include "XConnection.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawnp below hands Xvfb the probe's own environment through this.
extern char** environ;

namespace probe {

namespace {

// Windows come and go under the probe's feet (a box closes while it is being read); a request about
// a window that is gone fails, and that failure is an answer, not a reason to stop.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// Each XGetImage result is released by XDestroyImage when the holding Image goes out of scope, so
// the early returns in pixel and showsContent free it too.
struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

}  // namespace

// Monotonic, so that changes to the wall clock never move a deadline; every deadline passed to
// nextEvent is measured on this clock.
double now()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

// Xvfb picks a free display itself and, given -displayfd, writes its number and a newline to the
// pipe's write end.
PrivateServer::PrivateServer()
{
    int displayPipe[2];
    if (pipe(displayPipe) != 0)
        throw std::runtime_error("cannot make a pipe");
    const std::string displayDescriptor = std::to_string(displayPipe[1]);
    const char* arguments[] = {"Xvfb", "-displayfd", displayDescriptor.c_str(), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the probe keeps the read end, so Xvfb holds nothing but the write end.
    posix_spawn_file_actions_addclose(&actions, displayPipe[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawnp(&server, "Xvfb", &actions, nullptr,
                                    const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the probe's copy of the write end closed, read returns 0 once Xvfb exits without
    // writing, rather than waiting for the poll timeout.
    close(displayPipe[1]);
    if (failed) {
        close(displayPipe[0]);
        throw std::runtime_error("cannot start Xvfb (package xvfb)");
    }
    std::string display;
    pollfd reader{displayPipe[0], POLLIN, 0};
    // The number is read one byte at a time, each wait lasting at most ten seconds; for "1\n" the
    // display becomes "1" and DISPLAY becomes ":1".
    char character = 0;
    while (poll(&reader, 1, 10000) == 1 && read(displayPipe[0], &character, 1) == 1 && character != '\n')
        display += character;
    close(displayPipe[0]);
    // Anything other than a non-empty number ending in a newline counts as failure, including end
    // of file or a timeout partway through the number.
    if (display.empty() || character != '\n') {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        throw std::runtime_error("Xvfb did not start");
    }
    // XOpenDisplay(nullptr) and every program started later read DISPLAY, so this server must
    // exist before the XConnection and the measured programs.
    setenv("DISPLAY", (":" + display).c_str(), 1);
}

PrivateServer::~PrivateServer()
{
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

XConnection::XConnection()
    : connection(XOpenDisplay(nullptr))
{
    if (!connection)
        throw std::runtime_error("cannot open the display");
    // The handler applies to the whole process, so a failed request about a window that has gone
    // leaves its default result instead of ending the probe.
    XSetErrorHandler(ignoreError);
    root = DefaultRootWindow(connection);
    int damageErrorBase = 0;
    int ignored = 0;
    if (!XDamageQueryExtension(connection, &damageEventBase, &damageErrorBase)
        || !XTestQueryExtension(connection, &ignored, &ignored, &ignored, &ignored))
        throw std::runtime_error("the X server lacks the DAMAGE or XTEST extension");
    // Substructure events on the root report the mapping, unmapping and destruction of every
    // top-level window. XSync ensures the selection is in force before the first program starts.
    XSelectInput(connection, root, SubstructureNotifyMask);
    XSync(connection, False);
}

XConnection::~XConnection() { XCloseDisplay(connection); }

// Events already queued are returned even after the deadline has passed, which is why nextEvent(0)
// drains the queue. XPending also flushes requests still waiting to be sent.
std::optional<XEvent> XConnection::nextEvent(double deadline)
{
    XEvent event;
    while (!XPending(connection)) {
        const double left = deadline - now();
        if (left <= 0)
            return std::nullopt;
        pollfd server{ConnectionNumber(connection), POLLIN, 0};
        // The added millisecond keeps the loop from spinning: with 0.4 ms left, int(0.4) is 0, so
        // poll would return at once without it.
        poll(&server, 1, int(left * 1000) + 1);
    }
    XNextEvent(connection, &event);
    return event;
}

Damage XConnection::watchDamage(Window window)
{
    // ReportNonEmpty sends one event when the damage region goes from empty to non-empty, and no
    // more until acknowledgeDamage empties the region again.
    const Damage damage = XDamageCreate(connection, window, XDamageReportNonEmpty);
    XFlush(connection);
    return damage;
}

void XConnection::acknowledgeDamage(Damage damage)
{
    // Passing None as the repair region clears all of the damage, so the next change sends a new
    // event.
    XDamageSubtract(connection, damage, None, None);
    XFlush(connection);
}

void XConnection::stopDamage(Damage damage)
{
    XDamageDestroy(connection, damage);
    XFlush(connection);
}

pid_t XConnection::windowProcess(Window window)
{
    // Gives -1 unless the property holds exactly one 32-bit CARDINAL, so a window without it never
    // matches a pid. Xlib returns 32-bit data as longs, hence the read through unsigned long.
    const Atom property = XInternAtom(connection, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t process = -1;
    if (XGetWindowProperty(connection, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success && data && count == 1 && format == 32)
        process = pid_t(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return process;
}

std::string XConnection::windowTitle(Window window)
{
    // Reads at most 1024 32-bit units of UTF-8 and falls back to WM_NAME through XFetchName when
    // nothing is found.
    const Atom property = XInternAtom(connection, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(connection, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(connection, window, property, 0, 1024, False, utf8, &type, &format,
                           &count, &after, &data) == Success && data && format == 8)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(connection, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

std::optional<unsigned long> XConnection::pixel(Window window, Point point)
{
    const Image image(XGetImage(connection, window, point.x, point.y, 1, 1, AllPlanes, ZPixmap));
    if (!image)
        return std::nullopt;
    const unsigned long value = XGetPixel(image.get(), 0, 0);
    // Shifts each masked field down and scales it to 0–255; in a 5-6-5 format, green 63 of 63
    // gives 63*255/63 = 255. A zero mask gives 0, which also keeps the shift loop from running
    // forever.
    const auto channel = [value](unsigned long mask) {
        if (!mask)
            return 0ul;
        unsigned long shifted = value & mask;
        while (!(mask & 1)) {
            mask >>= 1;
            shifted >>= 1;
        }
        return shifted * 255 / mask;
    };
    return channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
}

bool XConnection::showsContent(Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection, window, &attributes))
        return false;
    const Image image(XGetImage(connection, window, 0, 0, unsigned(attributes.width),
                                unsigned(attributes.height), AllPlanes, ZPixmap));
    if (!image)
        return false;
    // A window drawn in a single colour, such as a blank background, gives false, and so does one
    // whose attributes or image cannot be read.
    const unsigned long first = XGetPixel(image.get(), 0, 0);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            if (XGetPixel(image.get(), x, y) != first)
                return true;
        }
    }
    return false;
}

void XConnection::movePointer(Window window, Point point)
{
    int x = 0;
    int y = 0;
    Window child = None;
    // XTestFakeMotionEvent takes root coordinates, so the client point is translated to the root
    // first.
    XTranslateCoordinates(connection, window, root, point.x, point.y, &x, &y, &child);
    XTestFakeMotionEvent(connection, -1, x, y, CurrentTime);
    XFlush(connection);
}

// Out of the way of any window the programs open, so that no run starts with a button under it.
void XConnection::parkPointer()
{
    const Screen* screen = DefaultScreenOfDisplay(connection);
    // The bottom-right pixel of the screen.
    XTestFakeMotionEvent(connection, -1, screen->width - 1, screen->height - 1, CurrentTime);
    XFlush(connection);
}

void XConnection::click()
{
    // A press and release of button 1 at wherever the pointer is; CurrentTime makes both happen
    // without delay.
    XTestFakeButtonEvent(connection, 1, True, CurrentTime);
    XTestFakeButtonEvent(connection, 1, False, CurrentTime);
    XFlush(connection);
}

void XConnection::pressKey(unsigned long keysym)
{
    const KeyCode key = XKeysymToKeycode(connection, keysym);
    XTestFakeKeyEvent(connection, key, True, CurrentTime);
    XTestFakeKeyEvent(connection, key, False, CurrentTime);
    XFlush(connection);
}

// What a window manager sends when the user closes a window (ICCCM WM_DELETE_WINDOW).
void XConnection::requestClose(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the event goes only to the client that created the window.
    XSendEvent(connection, window, False, NoEventMask, &event);
    XFlush(connection);
}

}  // namespace probe
