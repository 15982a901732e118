// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace vorbelio {

// What the painted diagram shows, for people who cannot see it: screen readers announce it as the
// main window's description. It is written out rather than worked out from the lines' geometry.
inline constexpr std::string_view DiagramDescription =
    "Schema delle nove parti del discorso. "
    "Parti del discorso variabili: Nome, Articolo, Aggettivo, Pronome, Verbo. "
    "Parte del discorso invariabile: Interiezione, Preposizione, Avverbio, Congiunzione. "
    "Ogni parte è un pulsante che apre la sua spiegazione.";

}  // namespace vorbelio
