// SPDX-License-Identifier: MIT
#include "ProgramIcon.h"

#include "ProgramIconPixels.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace vorbelio {

namespace {

// The image is laid over the palette indices compiled into the program, as Qt's XPM reader would
// have laid them out; the pixmap makes its own copy in the screen's format. Indices take a quarter
// of the program's memory that ready ARGB32 pixels would. The colours go in one at a time: copying
// the palette into a list would inline an unfortified memcpy into the program, which the release
// build's hardening check rejects.
QPixmap pixmapOf(const iconImages::IconImage& image)
{
    QImage indexed(image.indices, image.width, image.height, image.bytesPerLine,
                   QImage::Format_Indexed8);
    indexed.setColorCount(image.colourCount);
    for (int index = 0; index < image.colourCount; ++index)
        indexed.setColor(index, image.palette[index]);
    return QPixmap::fromImage(indexed);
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
