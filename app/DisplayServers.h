// SPDX-License-Identifier: MIT
#pragma once

#include "platform/DisplayWatch.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>

namespace vorbelio {

// The X display and the Wayland compositor the environment names, where they listen, and how far
// a connection to each gets: why no window could be opened, or whether the display went away under
// one.
class DisplayServers final : public DisplayWatch {
public:
    // Reads DISPLAY, WAYLAND_DISPLAY and XDG_RUNTIME_DIR and looks the X display's host up, which
    // can take long: so it is done here, before the toolkit connects, and never in a message handler.
    DisplayServers();

    std::optional<WindowFailure> hungUp() const override;
    WindowFailure whyNoWindow(const PlatformAttempts& attempts) const override;
    void follow(DisplayKind display) override;

    // A server's listening address, as a connected socket's peer address names it.
    struct SocketAddress {
        sockaddr_storage address{};
        socklen_t length = 0;
    };

private:
    struct Server {
        std::string name;  // as the environment gives it, or as the toolkit names it by default
        std::vector<SocketAddress> addresses;
    };
    const Server& server(DisplayKind display) const;

    Server x;
    Server wayland;
    // Set once, by the thread Qt starts on, while another may be asking about every server.
    int followedSocket = -1;
    std::string followedName;
    std::atomic<bool> following = false;
};

}  // namespace vorbelio
