// SPDX-License-Identifier: MIT
#include "DisplayConnection.h"

#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vorbelio {

namespace {

std::string_view unixName(const sockaddr_storage& address, socklen_t length)
{
    const auto& unixSocket = reinterpret_cast<const sockaddr_un&>(address);
    if (length <= offsetof(sockaddr_un, sun_path))
        return {};
    std::string_view name(unixSocket.sun_path, length - offsetof(sockaddr_un, sun_path));
    while (!name.empty() && name.back() == '\0')
        name.remove_suffix(1);
    return name;
}

// A display server's listening address, as a connected socket's peer address names it.
struct SocketAddress {
    sockaddr_storage address{};
    socklen_t length = 0;

    // Compared as names: the kernel may or may not count a socket file's terminating zero.
    bool sameAs(const sockaddr_storage& other, socklen_t otherLength) const
    {
        if (length == 0 || other.ss_family != address.ss_family)
            return false;
        if (address.ss_family != AF_UNIX)
            return otherLength == length && std::memcmp(&other, &address, length) == 0;
        return unixName(address, length) == unixName(other, otherLength);
    }
};

SocketAddress unixAddress(std::string_view path, bool abstract)
{
    SocketAddress result;
    auto& unixSocket = reinterpret_cast<sockaddr_un&>(result.address);
    unixSocket.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof unixSocket.sun_path)
        return {};
    std::memcpy(unixSocket.sun_path + offset, path.data(), path.size());
    // An abstract name is exactly as long as it is; a path's length counts its terminating zero.
    result.length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return result;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The addresses an X display name such as ":0", "unix:0.0" or "localhost:10.0" is served at, in
// the order Xlib and xcb try them: the abstract socket and the socket file for a local display,
// the host's TCP port 6000 + N otherwise.
std::vector<SocketAddress> xDisplayAddresses(const std::string& display)
{
    const auto colon = display.rfind(':');
    if (colon == std::string::npos || colon + 1 == display.size())
        return {};
    std::string host = display.substr(0, colon);
    if (const auto slash = host.rfind('/'); slash != std::string::npos)
        host.erase(0, slash + 1);
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    // X display numbers are small; a longer one names no display and would not fit a port.
    if (number.empty() || number.size() > 4 || number.find_first_not_of("0123456789") != std::string::npos)
        return {};
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + number;
        return {unixAddress(path, true), unixAddress(path, false)};
    }
    std::vector<SocketAddress> result;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(6000 + std::stoi(number));
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0)
        return {};
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        SocketAddress address;
        std::memcpy(&address.address, entry->ai_addr, entry->ai_addrlen);
        address.length = entry->ai_addrlen;
        result.push_back(address);
    }
    freeaddrinfo(found);
    return result;
}

// The socket a Wayland compositor listens on: WAYLAND_DISPLAY, "wayland-0" when it is unset, in
// the runtime directory unless it is an absolute path, as libwayland-client resolves it.
std::vector<SocketAddress> waylandDisplayAddresses(const std::string& display)
{
    const std::string name = display.empty() ? "wayland-0" : display;
    if (name.front() == '/')
        return {unixAddress(name, false)};
    const std::string runtimeDirectory = environment("XDG_RUNTIME_DIR");
    if (runtimeDirectory.empty())
        return {};
    return {unixAddress(runtimeDirectory + "/" + name, false)};
}

// How far a connection to a display gets: no server is there (a missing socket file, an unbound
// abstract name), a socket is there with no server listening (left behind by one that died, or a
// TCP port nobody serves), or a server accepts the socket and then turns the program away, as an X
// server does without the right cookie.
enum class Reachability { Absent, NobodyListening, Refusing };

Reachability reachability(const std::vector<SocketAddress>& addresses)
{
    auto furthest = Reachability::Absent;
    for (const auto& address : addresses) {
        const int probe = socket(address.address.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (probe < 0)
            continue;
        int error = 0;
        if (connect(probe, reinterpret_cast<const sockaddr*>(&address.address), address.length) != 0) {
            error = errno;
            pollfd connection{probe, POLLOUT, 0};
            socklen_t errorLength = sizeof error;
            if (error == EINPROGRESS && poll(&connection, 1, 500) == 1)
                getsockopt(probe, SOL_SOCKET, SO_ERROR, &error, &errorLength);
        }
        close(probe);
        const bool abstractName = address.address.ss_family == AF_UNIX
            && reinterpret_cast<const sockaddr_un&>(address.address).sun_path[0] == '\0';
        if (error == 0)
            return Reachability::Refusing;
        if (error == ECONNREFUSED && !abstractName)
            furthest = Reachability::NobodyListening;
    }
    return furthest;
}


bool connectsToX(const QString& plugin)
{
    return plugin == QLatin1String("xcb");
}

bool connectsToWayland(const QString& plugin)
{
    return plugin.startsWith(QLatin1String("wayland"));
}

std::vector<SocketAddress> displayAddresses(const QString& plugin)
{
    if (connectsToX(plugin))
        return xDisplayAddresses(environment("DISPLAY"));
    if (connectsToWayland(plugin))
        return waylandDisplayAddresses(environment("WAYLAND_DISPLAY"));
    return {};
}

// The display as the user named it, or as libwayland-client names it by default.
std::string displayName(const QString& plugin)
{
    if (connectsToX(plugin))
        return environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    return wayland.empty() ? "wayland-0" : wayland;
}

}  // namespace

std::string quoted(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

// The socket a platform plugin talks to its display over: the open socket whose peer is the
// display's address, or -1 if there is none (a display reached some other way, or none yet).
int displayConnection(const QString& plugin)
{
    const auto addresses = displayAddresses(plugin);
    DIR* descriptors = opendir("/proc/self/fd");
    if (!descriptors)
        return -1;
    int found = -1;
    while (const dirent* entry = readdir(descriptors)) {
        const int descriptor = std::atoi(entry->d_name);
        sockaddr_storage peer{};
        socklen_t peerLength = sizeof peer;
        if (entry->d_name[0] == '.' || getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0)
            continue;
        for (const auto& address : addresses) {
            if (address.sameAs(peer, peerLength))
                found = descriptor;
        }
    }
    closedir(descriptors);
    return found;
}

bool hungUp(int connection)
{
    pollfd state{connection, POLLRDHUP, 0};
    return connection >= 0 && poll(&state, 1, 0) == 1 && (state.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
}

std::string refusedBy(const QString& plugin)
{
    return "cannot open a window: the display " + quoted(displayName(plugin)) + " refused the connection";
}

// Which of the ways of failing to open a window this was, in the program's own words: a plugin Qt
// does not have, a display that is there but would not let the program in, a plugin that would
// not start, or no display at all.
std::string failureToOpenWindow(const PlatformAttempts& attempts)
{
    for (const auto& plugin : attempts.tried) {
        if (!attempts.available.contains(plugin))
            return "cannot open a window: the platform plugin " + quoted(plugin.toStdString())
                + " could not be loaded (available: " + attempts.available.join(QLatin1String(", ")).toStdString() + ")";
    }
    auto furthest = Reachability::Absent;
    QString furthestPlugin;
    for (const auto& plugin : attempts.tried) {
        if (!connectsToX(plugin) && !connectsToWayland(plugin))
            return "cannot open a window: the platform plugin " + quoted(plugin.toStdString()) + " could not be started";
        if (const auto reached = reachability(displayAddresses(plugin)); reached > furthest) {
            furthest = reached;
            furthestPlugin = plugin;
        }
    }
    switch (furthest) {
    case Reachability::Refusing:
        return refusedBy(furthestPlugin);
    case Reachability::NobodyListening:
        return "cannot open a window: no display server answers at " + quoted(displayName(furthestPlugin));
    case Reachability::Absent:
        break;
    }
    return "cannot open a window: no display available";
}

}  // namespace vorbelio
