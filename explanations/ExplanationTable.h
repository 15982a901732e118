// SPDX-License-Identifier: MIT
#pragma once

#include "ArticulatedPrepositions.h"
#include "core/TextTable.h"

#include <array>
#include <string_view>

namespace vorbelio {

// One explanation: the button that shows it, the box's title, the paragraph it shows and, where the
// paragraph refers to one, the table shown below it.
struct ExplanationEntry {
    // Must name a button of the main window, which the static_assert in BindExplanations.cpp
    // checks at compile time through forms::w.hasButton. bindExplanations looks the button up by
    // this name and passes this entry's own index to ShowExplanation, so each button always opens
    // its own entry whatever order the entries are in. The order still matters: it is the index
    // into ExplanationBoxes' array, and prepareFrom builds the boxes in idle time from index 0
    // upward. So "Command1" sits at index 0 and its box is built first.
    std::string_view button;
    // Handed to MessageBox as MessageBoxContent.title when ExplanationBoxes::box first builds this
    // entry's box. It views a string literal, which lives for the whole program, so the view stays
    // valid as long as anything holds it.
    std::string_view title;
    // Handed to the same box as its text. Adjacent literals are joined by the compiler into one,
    // so the source's line breaks add nothing. A piece that continues a sentence must itself end
    // with the space before the next word.
    std::string_view body;
    // Left out, this is an empty TextTable: no cells and columns 0, so empty() is true, rows() is
    // 0, and tableMarkup and tableSpokenText both return an empty string. Only the LA PREPOSIZIONI
    // entry gives one. For ArticulatedPrepositions, rows() is 64 / 8 = 8. cell(5, 2) is cells[42],
    // rare("collo"), drawn in italics and not bold, since isHeader(5, 2) is false. cell(5, 0),
    // "con", is bold. Its empty corner cell is skipped in the spoken text, so the first spoken
    // line starts with "il".
    TextTable table = {};
};

// The nine explanations in button order: entry N belongs to CommandN. Titles are kept exactly as the
// program has always shown them, irregular spacing and "LA PREPOSIZIONI" included.
inline constexpr std::array<ExplanationEntry, 9> ExplanationTable{{
    {"Command1", "IL NOME",
     "Il nome è la parte variabile del discorso che serve a indicare una persona, un luogo, una "
     "cosa o qualsiasi entità, animata o inanimata, concreta o astratta.Ciascun nome ha un "
     "genere, maschile o femminile, e un numero, singolare o plurale.Alcuni nomi mancano di una "
     "delle due forme del numero e si dicono difettivi (la parola nozze si usa solo al "
     "plurale).I nomi che hanno la stessa forma al singolare e al plurale (la città, le città) si "
     "dicono invariabili.Es.CARLO gioca."},
    {"Command2", "L'ARTICOLO",
     "Si distingue soprattutto tra due tipi: indeterminativi e determinativi.L'articolo "
     "indeterminativo (un, uno, una, un') indica un elemento generico di un insieme e introduce "
     "un'informazione nuova, non ancora nota a chi ascolta (nel bosco ho visto un "
     "cerbiatto).L'articolo determinativo (il, lo, la, l', i, gli, le) indica invece un elemento "
     "preciso, già conosciuto o appena nominato (il cerbiatto è scappato).Es. LA palla rimbalza"},
    {"Command3", "L' AGGETTIVO",
     "Gli aggettivi sono le parti del discorso che si aggiungono a un nome per modificarne o "
     "precisarne il significato.Il tipo più comune è l'aggettivo qualificativo, che attribuisce "
     "al nome una qualità.Gli aggettivi hanno due generi e due numeri e concordano in genere e "
     "numero con il nome a cui si riferiscono; molti, però, hanno una sola forma per il maschile "
     "e il femminile (un libro grande, una casa grande).Es.Mario è BELLO"},
    {"Command4", "IL PRONOME",
     "Il pronome sostituisce un sostantivo per evitarne la ripetizione, oppure indica qualcuno o "
     "qualcosa che si riconosce dal contesto: è l'uso deittico (Es. IO indica chi sta parlando).I "
     "più noti sono i pronomi personali soggetto (io, tu, lui/egli, lei, noi, voi, loro).I "
     "pronomi personali complemento sono atoni (mi, ti, ci, vi; lo, la, li, le; gli e le, cioè a "
     "lui, a lei) oppure tonici (me, te, lui, lei, noi, voi, loro), come mostrano le frasi: Mi "
     "piace questa musica e A me piace questa musica"},
    {"Command5", "IL VERBO",
     "I verbi in italiano si coniugano per persona e numero del soggetto, per tempo (presente, "
     "passato e futuro), per modo (indicativo, congiuntivo, condizionale, imperativo, infinito, "
     "gerundio e participio) e talvolta anche per genere, come nel participio passato (andato, "
     "andata).A differenza dell'inglese o del francese, il pronome soggetto può essere "
     "sottinteso, perché le desinenze raramente sono ambigue: Es. PARLO al posto di io parlo.I "
     "verbi si dividono in tre coniugazioni principali: -are (amare), -ere (temere) e -ire "
     "(dormire).I tempi possono essere semplici, formati da una sola parola (mangio), o composti, "
     "formati da un ausiliare, essere o avere, seguito dal participio passato (ho mangiato, sono "
     "arrivato).L'ausiliare avere si usa con i verbi transitivi e con gli intransitivi che "
     "descrivono un'attività (ho dormito, ho camminato), mentre essere si usa nella forma "
     "passiva, con i verbi riflessivi e per la maggior parte dei verbi intransitivi."},
    {"Command6", "L' INTERIEZIONE",
     "Le interiezioni, che denotano l'espressione affettiva del parlante, sono invariabili e "
     "possono avere più sfumature di significato.Non hanno legami sintattici con il resto della "
     "frase (ah, oh, ahi, ehi): Es.AHI, che male! Spesso derivano da altre parti del discorso: "
     "nomi (coraggio!), verbi (basta!) o aggettivi (povero me!)."},
    {"Command7", "LA PREPOSIZIONI",
     "Le preposizioni sono una parte del discorso invariabile che serve a chiarire la natura di "
     "un complemento o di una proposizione subordinata.Le preposizioni proprie sono di, a, da, "
     "in, con, su, per, tra, fra (Es. Vado A Roma CON Luca).Anche alcuni avverbi, come sopra e "
     "sotto, possono fare da preposizioni (il gatto è sotto il tavolo).Unendosi agli articoli "
     "determinativi, le preposizioni formano le preposizioni articolate (del, allo, dai, nella, "
     "sugli); quelle senza articolo si dicono semplici.Non tutte le combinazioni esistono: tra e "
     "fra non si uniscono mai all'articolo; con e per di norma restano separate (con il, per "
     "la).Le forme sono riportate nella tabella seguente (le forme in corsivo sono di uso raro).",
     ArticulatedPrepositions},
    {"Command8", "GLI AVVERBI",
     "Gli avverbi hanno la stessa funzione degli aggettivi, però non si riferiscono ai nomi: "
     "modificano soprattutto i verbi, ma anche aggettivi o altri avverbi (Es. corre VELOCEMENTE; "
     "è MOLTO bello).Sono invariabili nel genere e nel numero (presto, prima, male).Molti "
     "derivano dagli aggettivi aggiungendo -mente alla forma femminile (strano, stranamente), ma "
     "quelli in -le e -re perdono la -e (facile, facilmente); altri sono parole a sé stanti "
     "(presto, qui, adesso, avanti, poco, forse).Alcuni, come davanti e prima, quando reggono un "
     "nome, funzionano da preposizioni, al pari di durante (durante la cena; davanti "
     "all'automobile; prima di pranzo)."},
    {"Command9", "LA CONGIUNZIONE",
     "In grammatica, la congiunzione è la parte del discorso invariabile che unisce due sintagmi "
     "in una proposizione o due proposizioni in un periodo (Es. Luca E Marta; resto a casa PERCHÉ "
     "piove).Secondo la forma, le congiunzioni si dividono in semplici, formate da una sola "
     "parola (e, ma, pure); composte, nate dall'unione di più parole (affinché, oppure, sebbene); "
     "e locuzioni congiuntive, formate da più parole separate (anche se, dal momento che).Secondo "
     "la funzione, invece, si distinguono in coordinanti e subordinanti"},
}};

}  // namespace vorbelio
