// SPDX-License-Identifier: MIT
#pragma once

// The connection between a platform plugin and its display server, seen from outside the toolkit:
// where the servers the environment names listen, the socket a plugin talks to its server over,
// whether the server hung up on it, and why a window could not be opened at all. For the
// application's message handlers, which must tell what went wrong.

#include "core/WindowFailure.h"

#include <string>
#include <string_view>
#include <vector>

#include <sys/socket.h>

namespace vorbelio {

// A display server's listening address, as a connected socket's peer address names it.
struct SocketAddress {
    sockaddr_storage address{};
    socklen_t length = 0;
};

// The X display and the Wayland compositor the environment names, and the addresses they listen
// at. Looking a host's name up can take long or lock, so it is done once, before the toolkit
// connects, and never inside a message handler.
struct DisplayAddresses {
    std::string xName;        // as DISPLAY gives it
    std::string waylandName;  // as WAYLAND_DISPLAY gives it, or libwayland-client's default
    std::vector<SocketAddress> x;
    std::vector<SocketAddress> wayland;

    static DisplayAddresses fromEnvironment();
    const std::vector<SocketAddress>& of(std::string_view plugin) const;
    const std::string& nameFor(std::string_view plugin) const;
};

// What Qt said while it tried its platform plugins: the plugins it tried, in its own order, and
// the ones it has.
struct PlatformAttempts {
    std::vector<std::string> tried;
    std::vector<std::string> available;
};

// The open socket whose peer is one of these addresses, or -1 if there is none.
int connectionTo(const std::vector<SocketAddress>& addresses);

// Whether the server at the other end of the socket has hung up; false for -1.
bool hungUp(int connection);

// Which of the ways of failing to open a window this was.
WindowFailure failureToOpenWindow(const PlatformAttempts& attempts, const DisplayAddresses& displays);

}  // namespace vorbelio
