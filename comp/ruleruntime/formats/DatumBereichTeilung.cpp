/*
 * Cuts a range text into begin and end and turns both into partly known dates. The split comes
 * first, then a trial comparison decides whether the range crosses the turn of the year, and the
 * halves are completed with their final years last.
 */
#include "ruleruntime/formats/DatumBereichTeilung.h"

#include <stdexcept>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "ruleruntime/formats/DatumMuster.h"

namespace morvelrules_48_0 {

std::pair<std::string, std::string> splitBereich(const std::string& wert, const std::string& trenner) {
    if (trenner.empty()) {
        // With an odd length the second half gets the extra byte: seven bytes split into three and
        // four.
        const std::size_t haelfte = wert.size() / 2;
        return {wert.substr(0, haelfte), wert.substr(haelfte)};
    }
    const std::size_t pos = wert.find(trenner);
    if (pos == std::string::npos) return {wert, wert};
    return {wert.substr(0, pos), wert.substr(pos + trenner.size())};
}

bool endeVorBeginn(const std::string& beginn, const std::string& ende, const std::string& muster, bool schlusspunkt) {
    TeilbekanntesDatum a(beginn, muster);
    TeilbekanntesDatum b(ende, muster);
    // Both halves get the same year, so day and month decide the order. 2000 is a leap year, which
    // keeps 29 February comparable.
    TeilbekanntesDatum::ergaenzeFuerMuster(a, muster, schlusspunkt, 2000);
    TeilbekanntesDatum::ergaenzeFuerMuster(b, muster, schlusspunkt, 2000);
    try {
        return parseDatumStreng(b) < parseDatumStreng(a);
    } catch (const std::exception&) {
        return false;
    }
}

std::pair<TeilbekanntesDatum, TeilbekanntesDatum> splitDatumBereich(const std::string& wert,
                                                                    const std::string& trenner,
                                                                    const std::string& anzeigeMuster,
                                                                    bool schlusspunkt, int jahr, int variante) {
    const auto teile = splitBereich(wert, trenner);
    int jahrBeginn = jahr;
    int jahrEnde = jahr;
    // For 15.12. to 10.01. and jahr 2023, variant 1 gives 2023 to 2024 and variant 2 gives 2022 to
    // 2023. Variant 0 skips the comparison and leaves both years alone.
    if (variante != 0 && endeVorBeginn(teile.first, teile.second, anzeigeMuster, schlusspunkt)) {
        if (variante == 2) --jahrBeginn;
        if (variante == 1) ++jahrEnde;
    }
    TeilbekanntesDatum beginn(teile.first, anzeigeMuster);
    TeilbekanntesDatum ende(teile.second, anzeigeMuster);
    TeilbekanntesDatum::ergaenzeFuerMuster(beginn, anzeigeMuster, schlusspunkt, jahrBeginn);
    TeilbekanntesDatum::ergaenzeFuerMuster(ende, anzeigeMuster, schlusspunkt, jahrEnde);
    return {beginn, ende};
}

}  // namespace morvelrules_48_0
