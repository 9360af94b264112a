/*
 * Checks an IBAN in four stages, from the general shape through the country code and the national
 * format to the check digits. The first stage that fails decides the error id, and later stages
 * rely on what earlier ones have established. The formats sit in a constant table that is searched
 * by country code, so it has to stay sorted.
 */
#include "ruleruntime/formats/IBANVerifier.h"

#include <string>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "ruleruntime/formats/RtRegexCache.h"
#include "ruleruntime/formats/RtRegexMatcher.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

namespace {

// The pattern repeats the country code and fixes the total length through its counts; for DE that
// is 4 + 8 + 10 = 22 characters.
struct IbanFormat {
    const char* land;
    const char* muster;
};

// National IBAN formats, sorted by country code for the binary search.
const IbanFormat kIbanFormate[] = {
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"VA", "VA[0-9]{2}[0-9]{3}[0-9]{15}"},
};

const IbanFormat* findeFormat(const std::string& land) {
    const auto it = std::lower_bound(std::begin(kIbanFormate), std::end(kIbanFormate), land,
                                     [](const IbanFormat& f, const std::string& l) { return f.land < l; });
    // lower_bound only finds the place where the code would stand, so an unknown country lands on
    // a neighbour or the end; the equality test turns both into null.
    return it != std::end(kIbanFormate) && land == it->land ? &*it : nullptr;
}

// ISO 7064 MOD 97-10 in pieces of seven digits, so that every
// intermediate number fits a 32-bit integer.
bool pruefzifferOk(const std::string& iban) {
    // Country code and check digits move to the end before the remainder is taken. The text must
    // have at least four characters, which the general pattern in verify ensures.
    const std::string umgestellt = iban.substr(4) + iban.substr(0, 4);
    std::string ziffern;
    for (const char c : umgestellt) {
        if (c >= '0' && c <= '9') {
            ziffern += c;
        } else if (c >= 'A' && c <= 'Z') {
            // Each letter becomes two digits, A to 10 and Z to 35; lower-case letters get the same
            // numbers.
            ziffern += std::to_string(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'z') {
            ziffern += std::to_string(c - 'a' + 10);
        } else {
            return false;
        }
    }
    std::int32_t rest = 0;
    for (std::size_t pos = 0; pos < ziffern.size(); pos += 7) {
        // The remainder is at most 96, so with seven more digits the piece is at most 969999999.
        // The last piece may be shorter.
        const std::string stueck = std::to_string(rest) + ziffern.substr(pos, 7);
        rest = static_cast<std::int32_t>(std::stol(stueck) % 97);
    }
    return rest == 1;
}

}  // namespace

int IBANVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const RtRegex allgemein("([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}");
    RtRegexMatcher m(allgemein, wert);
    if (!m.matchesWhole()) return IFeldtypVordefiniertFehlerIds::IBAN_FORMAT;
    // The general pattern lets lower-case letters through, but the table holds only upper-case
    // codes, so "de" ends as an unknown country.
    const std::string land = m.group(1);
    const IbanFormat* format = findeFormat(land);
    if (format == nullptr) return IFeldtypVordefiniertFehlerIds::IBAN_LAENDERCODE;
    if (!getCachedRegex(format->muster).matches(wert)) return IFeldtypVordefiniertFehlerIds::IBAN_LAENDERFORMAT;
    // Ten zeros in the last ten places of a German IBAN fit the pattern but are still refused,
    // with the same id as a format error.
    if (land == "DE" && wert.compare(12, 10, "0000000000") == 0) {
        return IFeldtypVordefiniertFehlerIds::IBAN_LAENDERFORMAT;
    }
    return pruefzifferOk(wert) ? IFeldtypVordefiniertFehlerIds::GUELTIG : IFeldtypVordefiniertFehlerIds::IBAN_PRUEFZIFFER;
}

// One shared instance, created on first use and living until the program ends; callers must not
// delete it.
const IBANVerifier& getIBANVerifier() {
    static const IBANVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
