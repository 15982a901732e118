// SPDX-License-Identifier: MIT
#pragma once

class QIcon;

namespace vorbelio {

// The program's icon, from the three images in resources/icon. XPM is C source, so the images are
// compiled straight into the program: reading them through Qt's image reader instead would load
// every image-format plugin before the window's first paint.
QIcon programIcon();

}  // namespace vorbelio
