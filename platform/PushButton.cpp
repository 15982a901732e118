// SPDX-License-Identifier: MIT
#include "PushButton.h"

#include <QPushButton>

namespace vorbelio {

void PushButton::onClick(std::function<void()> action)
{
    // Each call adds another connection, so earlier actions keep running too; the connection ends
    // when the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, std::move(action));
}

}  // namespace vorbelio
