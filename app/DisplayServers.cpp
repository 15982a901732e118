// SPDX-License-Identifier: MIT
#include "DisplayServers.h"

#include "XDisplayName.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <netdb.h>
#include <poll.h>
#include <sys/un.h>
#include <unistd.h>

namespace vorbelio {

namespace {

using SocketAddress = DisplayServers::SocketAddress;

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

// Compared as names: the kernel may or may not count a socket file's terminating zero.
bool sameAddress(const SocketAddress& address, const sockaddr_storage& other, socklen_t otherLength)
{
    if (address.length == 0 || other.ss_family != address.address.ss_family)
        return false;
    if (address.address.ss_family != AF_UNIX)
        return otherLength == address.length && std::memcmp(&other, &address.address, address.length) == 0;
    return unixName(address.address, address.length) == unixName(other, otherLength);
}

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

// In the order Xlib and xcb try them: the abstract socket and the socket file for a local display,
// the host's TCP port 6000 + N otherwise.
std::vector<SocketAddress> xDisplayAddresses(std::string_view display)
{
    const auto name = parseXDisplayName(display);
    if (!name)
        return {};
    if (name->host.empty()) {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(name->number);
        return {unixAddress(path, true), unixAddress(path, false)};
    }
    std::vector<SocketAddress> result;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string host(name->host);
    if (getaddrinfo(host.c_str(), std::to_string(6000 + name->number).c_str(), &hints, &found) != 0)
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

// In the runtime directory unless it is an absolute path, as libwayland-client resolves it.
std::vector<SocketAddress> waylandDisplayAddresses(const std::string& name)
{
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

// The open socket whose peer is one of these addresses, or -1: a display reached some other way,
// or not reached yet, has none.
int connectionTo(const std::vector<SocketAddress>& addresses)
{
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
            if (sameAddress(address, peer, peerLength))
                found = descriptor;
        }
    }
    closedir(descriptors);
    return found;
}

// Whether the server at the other end of the socket has hung up; false for -1.
bool hungUp(int connection)
{
    pollfd state{connection, POLLRDHUP, 0};
    return connection >= 0 && poll(&state, 1, 0) == 1 && (state.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
}

}  // namespace

DisplayServers::DisplayServers()
{
    x.name = environment("DISPLAY");
    x.addresses = xDisplayAddresses(x.name);
    wayland.name = environment("WAYLAND_DISPLAY");
    if (wayland.name.empty())
        wayland.name = "wayland-0";
    wayland.addresses = waylandDisplayAddresses(wayland.name);
}

const DisplayServers::Server& DisplayServers::server(DisplayKind display) const
{
    static const Server none;
    return display == DisplayKind::X11 ? x : display == DisplayKind::Wayland ? wayland : none;
}

std::optional<WindowFailure> DisplayServers::hungUp() const
{
    if (following.load(std::memory_order_acquire)) {
        if (vorbelio::hungUp(followedSocket))
            return WindowFailure{WindowFailureKind::Refused, followedName, {}};
        return std::nullopt;
    }
    for (const Server* candidate : {&wayland, &x}) {
        if (vorbelio::hungUp(connectionTo(candidate->addresses)))
            return WindowFailure{WindowFailureKind::Refused, candidate->name, {}};
    }
    return std::nullopt;
}

void DisplayServers::follow(DisplayKind display)
{
    followedSocket = connectionTo(server(display).addresses);
    followedName = server(display).name;
    following.store(true, std::memory_order_release);
}

// A plugin Qt does not have, a display that is there but would not let the program in, a plugin
// that would not start, a Wayland compositor that is not there when only Wayland was tried, or no
// display at all.
WindowFailure DisplayServers::whyNoWindow(const PlatformAttempts& attempts) const
{
    const auto& tried = attempts.tried;
    const auto& available = attempts.available;
    for (const auto& attempt : tried) {
        if (std::find(available.begin(), available.end(), attempt.plugin) == available.end())
            return {WindowFailureKind::PluginMissing, attempt.plugin, available};
    }
    auto furthest = Reachability::Absent;
    const Server* furthestServer = nullptr;
    for (const auto& attempt : tried) {
        if (attempt.display == DisplayKind::None)
            return {WindowFailureKind::PluginFailed, attempt.plugin, {}};
        if (const auto reached = reachability(server(attempt.display).addresses); reached > furthest) {
            furthest = reached;
            furthestServer = &server(attempt.display);
        }
    }
    switch (furthest) {
    case Reachability::Refusing:
        return {WindowFailureKind::Refused, furthestServer->name, {}};
    case Reachability::NobodyListening:
        return {WindowFailureKind::NobodyAnswers, furthestServer->name, {}};
    case Reachability::Absent:
        break;
    }
    const auto isWayland = [](const PlatformAttempts::Attempt& attempt) { return attempt.display == DisplayKind::Wayland; };
    if (!tried.empty() && std::all_of(tried.begin(), tried.end(), isWayland))
        return {WindowFailureKind::NoCompositor, wayland.name, {}};
    return {WindowFailureKind::NoDisplay, {}, {}};
}

}  // namespace vorbelio
