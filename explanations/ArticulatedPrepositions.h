// SPDX-License-Identifier: MIT
#pragma once

#include "core/TextTable.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vorbelio {

namespace articulated {

// A form in use but rare, shown in italics.
constexpr TextCell rare(std::string_view form)
{
    return {form, Emphasis::Italic};
}

inline constexpr std::size_t Columns = 8;

// The prepositions joined with the definite article: one row per simple preposition that joins it,
// headed by that preposition, and one column per article, headed by that article. The forms of
// "con" other than col and coi, and all those of "per", which are literary, are rare.
inline constexpr std::array<TextCell, Columns * 8> Cells{{
    //       il           lo             l'             la             i            gli            le
    {""},    {"il"},      {"lo"},        {"l'"},        {"la"},        {"i"},       {"gli"},       {"le"},
    {"di"},  {"del"},     {"dello"},     {"dell'"},     {"della"},     {"dei"},     {"degli"},     {"delle"},
    {"a"},   {"al"},      {"allo"},      {"all'"},      {"alla"},      {"ai"},      {"agli"},      {"alle"},
    {"da"},  {"dal"},     {"dallo"},     {"dall'"},     {"dalla"},     {"dai"},     {"dagli"},     {"dalle"},
    {"in"},  {"nel"},     {"nello"},     {"nell'"},     {"nella"},     {"nei"},     {"negli"},     {"nelle"},
    {"con"}, {"col"},     rare("collo"), rare("coll'"), rare("colla"), {"coi"},     rare("cogli"), rare("colle"),
    {"su"},  {"sul"},     {"sullo"},     {"sull'"},     {"sulla"},     {"sui"},     {"sugli"},     {"sulle"},
    {"per"}, rare("pel"), rare("pello"), rare("pell'"), rare("pella"), rare("pei"), rare("pegli"), rare("pelle"),
}};

}  // namespace articulated

inline constexpr TextTable ArticulatedPrepositions{articulated::Cells, articulated::Columns};

}  // namespace vorbelio
