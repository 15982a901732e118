// SPDX-License-Identifier: MIT
#include "FailureMessages.h"

#include <string>
#include <string_view>

namespace vorbelio {

namespace {

// Wraps the text in plain double quotes without escaping anything inside, so an empty name prints
// as two quotes.
std::string inQuotes(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

std::string joined(const std::vector<std::string>& names)
{
    std::string list;
    // The separator goes before every name but the first: {"xcb", "wayland"} gives "xcb, wayland",
    // and an empty list gives an empty string.
    for (const auto& name : names)
        list.append(list.empty() ? "" : ", ").append(name);
    return list;
}

}  // namespace

std::string failureMessage(const WindowFailure& failure)
{
    const std::string cannotOpen = "cannot open a window: ";
    // Every kind but DisplayLost yields a line starting with cannotOpen; DisplayLost, and any
    // value outside the enumeration, falls through to the message after the switch.
    switch (failure.kind) {
    case WindowFailureKind::NoDisplay:
        return cannotOpen + "no display available";
    case WindowFailureKind::NoCompositor:
        return cannotOpen + "no Wayland compositor answers at " + inQuotes(failure.name);
    case WindowFailureKind::NobodyAnswers:
        return cannotOpen + "no display server answers at " + inQuotes(failure.name);
    case WindowFailureKind::Refused:
        return cannotOpen + "the display " + inQuotes(failure.name) + " refused the connection";
    case WindowFailureKind::PluginMissing:
        // Lists the plugins that were available, so the user sees what could be chosen instead.
        return cannotOpen + "the platform plugin " + inQuotes(failure.name) + " could not be loaded (available: "
            + joined(failure.available) + ")";
    case WindowFailureKind::PluginFailed:
        return cannotOpen + "the platform plugin " + inQuotes(failure.name) + " could not be started";
    case WindowFailureKind::NoScreen:
        return cannotOpen + "the platform plugin " + inQuotes(failure.name) + " found no screen";
    case WindowFailureKind::DisplayLost:
        break;
    }
    return "the connection to the display was lost";
}

}  // namespace vorbelio
