/*
 * Checks a BIC in two steps, the shape by a regular expression and then the country letters by a
 * sorted table, with a separate error id for each step.
 */
#include "ruleruntime/formats/BICVerifier.h"

#include <string>

#include <algorithm>
#include <iterator>

#include "ruleruntime/formats/RtRegexMatcher.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

namespace {

// Countries whose BICs are accepted, sorted for the binary search.
const char* const kBicLaender[] = {"AD", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
                                   "FI", "FR", "GB", "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT",
                                   "LI", "LT", "LU", "LV", "MC", "MF", "MQ", "MT", "NL", "NO", "PL", "PM",
                                   "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT"};

}  // namespace

int BICVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    // The optional last group allows lengths of 8 and 11 characters, nothing between.
    static const RtRegex muster("[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    RtRegexMatcher m(muster, wert);
    if (!m.matchesWhole()) return IFeldtypVordefiniertFehlerIds::BIC_FORMAT;
    const std::string land = m.group(1);
    // The comparator takes std::string, so the char pointers of the table are compared by their
    // text and not by address. The table is upper case, so "ABCDdeFF" matches the pattern but ends
    // in BIC_LAENDERCODE.
    const bool bekannt = std::binary_search(std::begin(kBicLaender), std::end(kBicLaender), land,
                                            [](const std::string& a, const std::string& b) { return a < b; });
    return bekannt ? IFeldtypVordefiniertFehlerIds::GUELTIG : IFeldtypVordefiniertFehlerIds::BIC_LAENDERCODE;
}

const BICVerifier& getBICVerifier() {
    static const BICVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
