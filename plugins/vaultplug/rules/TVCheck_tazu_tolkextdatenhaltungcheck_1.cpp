/*
 * Picks the rules to run for one field number out of rule tables and hands each to regeln.runTimed
 * with its name. The rules on the payload as a whole hang on one root field, while a
 * mandatory-field rule is found by its own field number. A number that matches nothing runs no
 * rule and reports nothing.
 */
#include "rules/TVCheck_tazu_tolkextdatenhaltungcheck_1.h"

#include "rules/R_tazu_tolkextdatenhaltungcheck_1.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using namespace morvelrules_48_0;

namespace {

R_tazu_tolkextdatenhaltungcheck_1::Indizes alsIndizes(const std::vector<int>& indexes)
{
    return R_tazu_tolkextdatenhaltungcheck_1::Indizes(indexes.begin(), indexes.end());
}

// The root field "Fehler"; the rules on the payload as a whole read it.
constexpr int kFeldFehlerGesamt = 0;

}  // namespace

void TVCheckFehler_tazu_tolkextdatenhaltungcheck_1::check(MainValidatorController& ctrl, int feldnummer,
                                                          const std::vector<int>& indexes) const
{
    if (feldnummer != kFeldFehlerGesamt) {
        return;
    }
    // Converted once before the loop, because every rule in the table gets the same indexes.
    const auto indizes = alsIndizes(indexes);
    for (std::size_t i = 0; i < kGesamtRegelAnzahl; ++i) {
        regeln.runTimed(ctrl, kGesamtRegeln[i].regel, kGesamtRegeln[i].name, indizes);
    }
}

void TVCheckPreliminary_tazu_tolkextdatenhaltungcheck_1::check(MainValidatorController& ctrl, int feldnummer,
                                                               const std::vector<int>& indexes) const
{
    for (std::size_t i = 0; i < kPflichtfeldRegelAnzahl; ++i) {
        if (kPflichtfeldRegeln[i].feldnummer == feldnummer) {
            const RegelEintrag& eintrag = kPflichtfeldRegeln[i].eintrag;
            regeln.runTimed(ctrl, eintrag.regel, eintrag.name, alsIndizes(indexes));
            // The first match ends the search, so of two table entries with the same field number
            // only the earlier one would run.
            return;
        }
    }
}

}  // namespace tazu_tolkextdatenhaltungcheck_1
