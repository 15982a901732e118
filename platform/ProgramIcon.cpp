// SPDX-License-Identifier: MIT
#include "ProgramIcon.h"

#include "resources/icon/vorbelio-16.xpm"
#include "resources/icon/vorbelio-32-mono.xpm"
#include "resources/icon/vorbelio-32.xpm"

#include <QIcon>
#include <QPixmap>

namespace vorbelio {

// The sixteen-colour images at the sizes title bars and task switchers ask for. The two-colour
// image is the icon's look where colour is not wanted: Qt draws a disabled icon from it rather than
// greying the colour ones, and it never reaches window managers, which take the normal images.
QIcon programIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap(vorbelio_16));
    icon.addPixmap(QPixmap(vorbelio_32));
    icon.addPixmap(QPixmap(vorbelio_32_mono), QIcon::Disabled);
    return icon;
}

}  // namespace vorbelio
