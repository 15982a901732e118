// SPDX-License-Identifier: MIT
#pragma once

// The connection between a platform plugin and its display server, seen from outside the toolkit:
// its socket, whether the server hung up on it, and why a window could not be opened at all. For
// the application's message handlers, which must say in one line what went wrong.

#include <QStringList>

#include <string>
#include <string_view>

class QString;

namespace vorbelio {

// What Qt said while it tried its platform plugins: the plugins it tried, in its own order, and
// the ones it has. Each attempt is named in a message of the "qt.qpa.plugin" category; the list of
// those it has ends the fatal message.
struct PlatformAttempts {
    QStringList tried;
    QStringList available;
};

std::string quoted(std::string_view text);

// The socket a platform plugin talks to its display over, or -1 if there is none.
int displayConnection(const QString& plugin);

// Whether the server at the other end of the socket has hung up; false for -1.
bool hungUp(int connection);

std::string refusedBy(const QString& plugin);

// Which of the ways of failing to open a window this was, in the program's own words.
std::string failureToOpenWindow(const PlatformAttempts& attempts);

}  // namespace vorbelio
