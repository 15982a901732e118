// SPDX-License-Identifier: MIT
#pragma once

#include "FormChecks.h"

namespace vorbelio::forms {

// The main window: a diagram of the nine parts of speech. Each is a button joined by a line to the
// oval of its group, the variable parts around Shape1 and the invariable ones around Shape2.
// Rows are in creation order, which is also the order the painted items are drawn in.
// All positions are twips from the client area's top-left corner.
inline constexpr FormSpec w{
    .name = "w",
    .caption = "Vorbelio",
    .background = colours::Yellow,
    .clientSize = {4680, 3090},
    .controls = {{
        //     No. name        caption                            left   top    width  height  tab
        button( 1, "Command1", "Nome",                           {  240, 2160, 1215,  615},  0),
        //     No. name         x1     y1      x2     y2    colour
        line  ( 2, "Line1",   {{ 1320, 2640}, { 2760, 3960}}, colours::Black),
        label ( 3, "Label1",   "Parti del discorso variabili",   { 3000, 4200, 2055,  375},  1, colours::Red),
        line  ( 4, "Line2",   {{ 1200, 5400}, { 2400, 4680}}, colours::WindowText),
        button( 5, "Command2", "Articolo",                       {  120, 5400, 1095,  615},  2),
        line  ( 6, "Line3",   {{ 5040, 3960}, { 6240, 2400}}, colours::WindowText),
        button( 7, "Command3", "Aggettivo",                      { 6000, 2160, 1215,  495},  3),
        line  ( 8, "Line4",   {{ 5280, 4680}, { 6720, 5520}}, colours::WindowText),
        button( 9, "Command4", "Pronome",                        { 6360, 5280, 1335,  495},  4),
        line  (10, "Line5",   {{ 3960, 4920}, { 3960, 5520}}, colours::WindowText),
        button(11, "Command5", "Verbo",                          { 3360, 5520, 1215,  495},  5),
        //     No. name                                           left   top    width  height
        oval  (12, "Shape1",                                     { 1920, 3840, 3855, 1095}),
        oval  (13, "Shape2",                                     { 9360, 3120, 3495, 1695}),
        label (14, "Label2",   "Parte del discorso invariabile", { 9840, 3720, 2295,  495},  6, colours::Red),
        line  (15, "Line6",   {{ 9840, 3360}, { 9000, 2640}}, colours::WindowText),
        button(16, "Command6", "Interiezione",                   { 8040, 2160, 1575,  495},  7),
        line  (17, "Line7",   {{ 9600, 4440}, { 8880, 5160}}, colours::WindowText),
        button(18, "Command7", "Preposizione",                   { 8040, 5160, 1455,  495},  8),
        line  (19, "Line8",   {{12360, 3360}, {13680, 2520}}, colours::WindowText),
        button(20, "Command8", "Avverbio",                       {13440, 2040, 1335,  495},  9),
        line  (21, "Line9",   {{12360, 4560}, {13200, 5160}}, colours::WindowText),
        button(22, "Command9", "Congiunzione",                   {13200, 5160, 1455,  495}, 10),
    }},
};

static_assert(creationNumbersRunFromOne(w.controls));
static_assert(namesAreUnique(w.controls));
static_assert(tabIndicesAreUnique(w.controls));
static_assert(buttonsAreInTabOrder(w.controls));
static_assert(eachKindHasItsOwnFields(w.controls));
static_assert(backgroundIsFixed(w));

}  // namespace vorbelio::forms
