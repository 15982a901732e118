// SPDX-License-Identifier: MIT
#include "ShowExplanation.h"

#include "platform/MessageBox.h"

namespace vorbelio {

void ShowExplanation(TopLevelWindow& owner, const ExplanationEntry& entry)
{
    showMessageBox(owner, entry.title, entry.body, entry.table);
}

}  // namespace vorbelio
