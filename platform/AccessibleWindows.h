// SPDX-License-Identifier: MIT
#pragma once

namespace vorbelio {

// Makes screen readers present plain top-level widgets as windows (an AT-SPI frame with its
// title), not as the nameless filler Qt reports for a bare widget. Call before any window exists.
void presentPlainWidgetsAsWindows();

}  // namespace vorbelio
