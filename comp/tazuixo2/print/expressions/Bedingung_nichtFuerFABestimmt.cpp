#include "tazuixo2/print/expressions/Bedingung_nichtFuerFABestimmt.h"

#include "tazu/print2/PrintNames.h"

namespace tazu::print2 {

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState& state) {
    const Inputs in = readInputs(
        state, "Keine globalen Variablen gefunden - Bedingung nicht fuer FA bestimmt wird abgebrochen.", __FILE__,
        __LINE__);
    return in.betriebsmodus == "client" && in.dokumentTyp != "FZD" && in.druckmodus == PRINT_MODE_LIVE &&
           in.istSigniert == "ja";
}

} // namespace tazu::print2
