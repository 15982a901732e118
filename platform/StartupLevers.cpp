// SPDX-License-Identifier: MIT
#include "StartupLevers.h"

#include <QByteArray>
#include <QtGlobal>

namespace vorbelio {

void applyStartupLevers()
{
    // No widget of the program takes text, so an input method has nothing to do for it, and keys
    // reach buttons and boxes the same without one; Qt would otherwise load the compose-key plugin
    // (or the one QT_IM_MODULE names, some of which connect to a daemon) before the first paint.
    qputenv("QT_IM_MODULE", QByteArrayLiteral("none"));
}

}  // namespace vorbelio
