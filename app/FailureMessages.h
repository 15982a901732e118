// SPDX-License-Identifier: MIT
#pragma once

#include "core/WindowFailure.h"

#include <string>

namespace vorbelio {

// The line the program says when it cannot open its window or loses the display, after its
// command's name; the manual page lists each one.
std::string failureMessage(const WindowFailure& failure);

}  // namespace vorbelio
