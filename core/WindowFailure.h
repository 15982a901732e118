// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace vorbelio {

// What kept the program from opening a window, or took the display away under one: told from what
// Qt said and what the display servers' sockets show, then put into the program's words.
enum class WindowFailureKind {
    NoDisplay,           // neither an X display nor a Wayland compositor to connect to
    NoCompositor,        // only Wayland was tried, and no compositor is at the socket `name`
    NobodyAnswers,       // a socket for the display `name` is there, with nobody listening on it
    Refused,             // the server of the display `name` accepted the connection and turned it away
    PluginMissing,       // Qt has no platform plugin `name`; it has those in `available`
    PluginFailed,        // the platform plugin `name`, which needs no display, would not start
    NoScreen,            // the platform plugin `name` started and found no screen
    DisplayLost,         // the display server went away under an open window
};

struct WindowFailure {
    WindowFailureKind kind;
    std::string name;
    std::vector<std::string> available;
};

// Turns a failure into the one line the program says for it.
using WindowFailureWording = std::string (*)(const WindowFailure& failure);

}  // namespace vorbelio
