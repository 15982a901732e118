// SPDX-License-Identifier: MIT
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace probe {

namespace {

// Picks both the number of decimals in format and the suffix from unitName.
enum class Unit { Milliseconds, Kibibytes, Count };

struct FigureRow {
    Figure figure;
    const char* name;
    Unit unit;
};

// One row per figure, in the order of the Figure enumeration.
constexpr FigureRow figureRows[] = {
    {Figure::WindowMapped,              "exec → window mapped",                 Unit::Milliseconds},
    {Figure::FirstPaint,                "exec → first paint",                   Unit::Milliseconds},
    {Figure::ContentSettled,            "exec → content settled",               Unit::Milliseconds},
    {Figure::CpuToFirstPaint,           "CPU to first paint",                   Unit::Milliseconds},
    {Figure::ResidentAtFirstPaint,      "RSS at first paint",                   Unit::Kibibytes},
    {Figure::SharedObjectsAtFirstPaint, "shared objects mapped at first paint", Unit::Count},
    {Figure::BoxMapped,                 "click → box mapped",                   Unit::Milliseconds},
    {Figure::BoxPainted,                "click → box painted",                  Unit::Milliseconds},
    {Figure::CpuClickToBox,             "CPU, click → box painted",             Unit::Milliseconds},
    {Figure::BoxGone,                   "Return → box gone",                    Unit::Milliseconds},
    {Figure::PeakResident,              "peak RSS after the box",               Unit::Kibibytes},
    {Figure::CloseToExit,               "close request → exit",                 Unit::Milliseconds},
};
// Together with the next check, ties the table to the Figure enumeration: printTable walks the
// rows in table order while spreadOf indexes each run by the figure's value, so a figure added
// without its row, or a row out of place, stops the build.
static_assert(std::size(figureRows) == figureCount);
static_assert([] {
    for (std::size_t row = 0; row < figureCount; ++row) {
        if (std::size_t(figureRows[row].figure) != row)
            return false;
    }
    return true;
}());

// NaN stands for a figure no run produced; printTable prints it as a dash.
struct Spread {
    double median = std::nan("");
    double least = std::nan("");
    double most = std::nan("");
};

Spread spreadOf(const std::vector<RunFigures>& runs, Figure figure)
{
    std::vector<double> values;
    for (const RunFigures& run : runs) {
        // Runs that never reached a figure hold NaN for it and are left out of its spread.
        if (!std::isnan(run[std::size_t(figure)]))
            values.push_back(run[std::size_t(figure)]);
    }
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For {3, 1, 2} sorted to {1, 2, 3}, middle is 1 and the median 2; for {1, 2, 3, 4}, middle is
    // 2 and the median (2 + 3) / 2 = 2.5.
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {median, values.front(), values.back()};
}

// Milliseconds keep one decimal, as in 12.3; kibibytes and counts are rounded to whole numbers.
std::string format(double value, Unit unit)
{
    char text[32];
    if (unit == Unit::Milliseconds)
        std::snprintf(text, sizeof text, "%.1f", value);
    else
        std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

const char* unitName(Unit unit)
{
    switch (unit) {
    case Unit::Milliseconds: return " ms";
    case Unit::Kibibytes: return " KiB";
    case Unit::Count: return "";
    }
    return "";
}

// Programs are named by their file name, or by the path as given when two file names are the same.
std::vector<std::string> columnNames(const std::vector<ProgramRuns>& programs)
{
    std::vector<std::string> names;
    for (const ProgramRuns& program : programs)
        names.push_back(std::filesystem::path(program.program).filename());
    // If any file name appears twice, every column switches to the path as given, not just the
    // clashing ones: "a/vorbelio" and "b/vorbelio" both print in full.
    for (std::size_t column = 0; column < names.size(); ++column) {
        if (std::count(names.begin(), names.end(), names[column]) > 1) {
            for (std::size_t each = 0; each < names.size(); ++each)
                names[each] = programs[each].program;
            break;
        }
    }
    return names;
}

}  // namespace

// Writes a Markdown table: a row per figure with each program's median and range, then one column
// per program after the first giving its median divided by the first's.
void printTable(std::ostream& out, const std::vector<ProgramRuns>& programs)
{
    const std::vector<std::string> names = columnNames(programs);
    out << "| figure: median (min–max) |";
    for (const std::string& name : names)
        out << ' ' << name << " |";
    for (std::size_t other = 1; other < names.size(); ++other)
        out << ' ' << names[other] << " / " << names[0] << " |";
    out << "\n|---|";
    // The figure column, one column per program and one ratio per program but the first make 2n
    // columns; the "|---|" written above covers the first.
    for (std::size_t column = 1; column < 2 * programs.size(); ++column)
        out << "---|";
    out << '\n';

    for (const FigureRow& row : figureRows) {
        out << "| " << row.name << " |";
        std::vector<Spread> spreads;
        for (const ProgramRuns& program : programs) {
            spreads.push_back(spreadOf(program.runs, row.figure));
            const Spread& spread = spreads.back();
            if (std::isnan(spread.median))
                out << " – |";
            else
                out << ' ' << format(spread.median, row.unit) << unitName(row.unit) << " ("
                    << format(spread.least, row.unit) << "–" << format(spread.most, row.unit) << ") |";
        }
        for (std::size_t other = 1; other < programs.size(); ++other) {
            // A median of 120 ms against 80 ms prints 1.50; a missing median on either side makes
            // the ratio NaN, shown as a dash.
            const double ratio = spreads[other].median / spreads[0].median;
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", ratio);
            out << ' ' << (std::isnan(ratio) ? "–" : text) << " |";
        }
        out << '\n';
    }

    for (std::size_t column = 0; column < programs.size(); ++column) {
        const std::vector<RunFigures>& runs = programs[column].runs;
        // A run with no CloseToExit figure is counted as not finished.
        const auto unfinished = std::count_if(runs.begin(), runs.end(), [](const RunFigures& run) {
            return std::isnan(run[std::size_t(Figure::CloseToExit)]);
        });
        if (unfinished)
            out << '\n' << names[column] << ": " << unfinished << " of " << runs.size()
                << " runs did not finish; their missing figures are left out.\n";
    }
}

}  // namespace probe
