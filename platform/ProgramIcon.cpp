// SPDX-License-Identifier: MIT
#include "ProgramIcon.h"

#include "ProgramIconPixels.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace vorbelio {

namespace {

// The image shares the pixels compiled into the program; the pixmap makes its own copy in the
// screen's format, so nothing is parsed or decoded at start-up.
QPixmap pixmapOf(const iconImages::IconImage& image)
{
    return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.argb), image.width,
                                     image.height, image.width * sizeof *image.argb,
                                     QImage::Format_ARGB32));
}

}  // namespace

// The sixteen-colour images at the sizes title bars and task switchers ask for. The two-colour
// image is the icon's look where colour is not wanted: Qt draws a disabled icon from it rather than
// greying the colour ones, and it never reaches window managers, which take the normal images.
QIcon programIcon()
{
    QIcon icon;
    icon.addPixmap(pixmapOf(iconImages::colour16));
    icon.addPixmap(pixmapOf(iconImages::colour32));
    icon.addPixmap(pixmapOf(iconImages::twoColour32), QIcon::Disabled);
    return icon;
}

}  // namespace vorbelio
