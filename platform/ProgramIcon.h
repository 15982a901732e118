// SPDX-License-Identifier: MIT
#pragma once

class QIcon;

namespace vorbelio {

// The program's icon, from the three XPM images in resources/icon. Their pixels are decoded when
// the program is built (resources/icon/IconPixelWriter.cpp) and compiled in: reading the images
// through Qt's image reader instead would load every image-format plugin before the window's first
// paint, and even Qt's built-in XPM reader brings code into memory that nothing else needs before
// then.
QIcon programIcon();

}  // namespace vorbelio
