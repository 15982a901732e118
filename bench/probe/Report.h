// SPDX-License-Identifier: MIT
#pragma once

#include "Run.h"

#include <ostream>
#include <string>
#include <vector>

namespace probe {

struct ProgramRuns {
    std::string program;
    std::vector<RunFigures> runs;
};

// A Markdown table: one row per figure, the median (min–max) of each program's runs, then each
// program's median as a ratio to the first program's; and a line for any run that did not finish.
void printTable(std::ostream& out, const std::vector<ProgramRuns>& programs);

}  // namespace probe
