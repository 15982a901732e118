// SPDX-License-Identifier: MIT
// The checks that guard every constant form, shown to reject small forms broken in one way each.
// Checked while this file compiles.
#include "window/FormChecks.h"

namespace vorbelio {
namespace {

// One control of each kind, sound in every way the checks look at.
constexpr std::array<ControlSpec, 4> sound{{
    //     No. name        caption   left  top  width height  tab
    button(1, "Command1", "Nome",  {  0,   0, 600, 300},  0),
    label (2, "Label1",   "Parti", {  0, 600, 600, 300},  1, colours::Red),
    //     No. name       x1   y1     x2   y2    colour
    line  (3, "Line1",   {{ 0, 300}, { 0, 600}}, colours::Black),
    oval  (4, "Shape1",                          {900,   0, 600, 300}),
}};

constexpr bool passesEveryCheck(std::span<const ControlSpec> controls)
{
    return creationNumbersRunFromOne(controls) && namesAreUnique(controls) && tabIndicesAreUnique(controls)
        && buttonsAreInTabOrder(controls) && eachKindHasItsOwnFields(controls);
}

// The sound form with one row replaced.
constexpr auto withRow(std::size_t row, const ControlSpec& replacement)
{
    auto controls = sound;
    controls[row] = replacement;
    return controls;
}

static_assert(passesEveryCheck(sound));

// A row left out of a form's fixed number of rows is all zeros.
static_assert(!creationNumbersRunFromOne(withRow(3, ControlSpec{})));
static_assert(!creationNumbersRunFromOne(withRow(3, oval(5, "Shape1", {900, 0, 600, 300}))));
static_assert(!namesAreUnique(withRow(3, oval(4, "Command1", {900, 0, 600, 300}))));
static_assert(!tabIndicesAreUnique(withRow(1, label(2, "Label1", "Parti", {0, 600, 600, 300}, 0, colours::Red))));
static_assert(!buttonsAreInTabOrder(withRow(1, button(2, "Command2", "Articolo", {0, 600, 600, 300}, 0))));
static_assert(!buttonsAreInTabOrder(withRow(0, ControlSpec{1, "Command1", ControlKind::Button, "Nome", {0, 0, 600, 300}, {}, std::nullopt, std::nullopt})));
static_assert(!eachKindHasItsOwnFields(withRow(2, ControlSpec{3, "Line1", ControlKind::Line, "Nome", {}, {{0, 300}, {0, 600}}, std::nullopt, colours::Black})));
static_assert(!eachKindHasItsOwnFields(withRow(0, button(1, "Command1", "", {0, 0, 600, 300}, 0))));
static_assert(!eachKindHasItsOwnFields(withRow(3, oval(4, "Shape1", {900, 0, 0, 300}))));

}  // namespace
}  // namespace vorbelio
