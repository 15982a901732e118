// SPDX-License-Identifier: MIT
#pragma once

#include "XConnection.h"

#include <array>
#include <cstddef>
#include <string>

namespace probe {

// The figures of one run, in the order the table shows them.
enum class Figure : std::size_t {
    WindowMapped,
    FirstPaint,
    ContentSettled,
    CpuToFirstPaint,
    ResidentAtFirstPaint,
    SharedObjectsAtFirstPaint,
    BoxMapped,
    BoxPainted,
    CpuClickToBox,
    BoxGone,
    PeakResident,
    CloseToExit,
    Count
};
constexpr std::size_t figureCount = std::size_t(Figure::Count);

// One value per figure; NaN where the run did not get that far.
using RunFigures = std::array<double, figureCount>;

struct RunSettings {
    Point paintPoint{5, 5};    // the client pixel that turns yellow when the window is first painted
    Point button{264, 384};    // the client point clicked to open a box
    std::string boxTitle = "IL VERBO";
};

// Starts the program, measures one start-up, click, box, dismissal and close, and stops it. A step
// that does not happen within ten seconds ends the run, with the program killed.
RunFigures measureRun(XConnection& display, const std::string& program, const RunSettings& settings);

}  // namespace probe
