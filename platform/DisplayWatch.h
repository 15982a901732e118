// SPDX-License-Identifier: MIT
#pragma once

#include "core/WindowFailure.h"

#include <optional>
#include <string>
#include <vector>

namespace vorbelio {

// The kind of display server a platform plugin connects to.
enum class DisplayKind { None, X11, Wayland };

// What Qt said while it tried its platform plugins: the plugins it tried, in its own order, and
// the ones it has.
struct PlatformAttempts {
    struct Attempt {
        std::string plugin;
        DisplayKind display;
    };
    std::vector<Attempt> tried;
    std::vector<std::string> available;
};

// The program's watch over the display servers, beside the toolkit's own connection to them. The
// application asks it from its message handlers, which run on whichever thread Qt speaks from, so
// no answer may look a name up.
class DisplayWatch {
public:
    // A server that accepted a connection and then hung up on it: while Qt starts any of them,
    // once it has started the one it connected to.
    virtual std::optional<WindowFailure> hungUp() const = 0;
    virtual WindowFailure whyNoWindow(const PlatformAttempts& attempts) const = 0;
    // Called once, when Qt has connected to a server of this kind, before any other thread asks.
    virtual void follow(DisplayKind display) = 0;

protected:
    ~DisplayWatch() = default;
};

}  // namespace vorbelio
