// SPDX-License-Identifier: MIT
#pragma once

#include "ExplanationTable.h"
#include "platform/TopLevelWindow.h"

namespace vorbelio {

// Shows the entry's body in a modal box titled with its title, over the owner; returns once the
// user dismisses the box.
void ShowExplanation(TopLevelWindow& owner, const ExplanationEntry& entry);

}  // namespace vorbelio
