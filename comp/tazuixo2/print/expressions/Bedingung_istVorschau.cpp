#include "tazuixo2/print/expressions/Bedingung_istVorschau.h"

#include "tazu/print2/PrintNames.h"

namespace tazu::print2 {

bool Bedingung_istVorschau::evaluate(FormatState& state) {
    const Inputs in = readInputs(state, "Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.",
                                 __FILE__, __LINE__);
    return (in.betriebsmodus == "client" || in.betriebsmodus == "unbekannt") && in.dokumentTyp != "FZD" &&
           in.druckmodus != PRINT_MODE_LIVE;
}

} // namespace tazu::print2
