// SPDX-License-Identifier: MIT
#pragma once

namespace vorbelio {

// Trims and overlaps the toolkit's start-up without changing anything a user sees, hears or types:
// called once, before the application object is created. bench/README.md measures each lever.
void applyStartupLevers();

}  // namespace vorbelio
