// SPDX-License-Identifier: MIT
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <optional>
#include <string>
#include <sys/types.h>

namespace probe {

// Seconds on the monotonic clock.
double now();

// A private Xvfb on a free display, stopped when this goes away. DISPLAY names it afterwards.
class PrivateServer {
public:
    PrivateServer();
    ~PrivateServer();
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

private:
    pid_t server = -1;
};

struct Point {
    int x = 0;
    int y = 0;
};

// The probe's own connection to the server: it watches top-level windows appear and go through the
// root window's substructure events, watches their content through the damage extension, and acts
// as the user through the XTest extension.
class XConnection {
public:
    XConnection();
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    // The next event, or nothing once the deadline (seconds on the monotonic clock) has passed.
    std::optional<XEvent> nextEvent(double deadline);
    bool isDamage(const XEvent& event) const { return event.type == damageEventBase + XDamageNotify; }

    // Starts reporting the window's content changes as damage events; stopDamage ends it.
    Damage watchDamage(Window window);
    void acknowledgeDamage(Damage damage);
    void stopDamage(Damage damage);

    pid_t windowProcess(Window window);
    std::string windowTitle(Window window);
    // The colour of one pixel as 0xRRGGBB, or nothing when the window cannot be read.
    std::optional<unsigned long> pixel(Window window, Point point);
    // Whether the window shows more than one colour.
    bool showsContent(Window window);

    void movePointer(Window window, Point point);
    void parkPointer();
    void click();
    void pressKey(unsigned long keysym);
    void requestClose(Window window);

private:
    Display* connection;
    Window root;
    int damageEventBase = 0;
};

}  // namespace probe
