// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace vorbelio {

// The server an X display name such as ":0", "unix:0.0", "localhost:10.0" or "tcp/[::1]:2" names.
struct XDisplayName {
    std::string_view host;  // empty for a server on this machine, reached over its local socket
    int number;

    constexpr bool operator==(const XDisplayName&) const = default;
};

// Read as Xlib and libxcb read it: an optional protocol up to a slash, the host up to the last
// colon ("unix" or nothing for the local socket, an IPv6 address possibly in brackets), then the
// display number and an optional screen after a dot, which names no other server. Nothing for a
// name that names no server.
constexpr std::optional<XDisplayName> parseXDisplayName(std::string_view name)
{
    const auto colon = name.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    auto host = name.substr(0, colon);
    if (const auto slash = host.rfind('/'); slash != std::string_view::npos)
        host.remove_prefix(slash + 1);
    if (host == "unix")
        host = {};
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    auto digits = name.substr(colon + 1);
    digits = digits.substr(0, digits.find('.'));
    // X display numbers are small; a longer one names no display and would not fit a TCP port.
    if (digits.empty() || digits.size() > 4)
        return std::nullopt;
    int number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    return XDisplayName{host, number};
}

}  // namespace vorbelio
