/*
 * Checks and converts file numbers whose layout depends on the Land, driven by one table row per
 * Land. verify reads the Land from the leading digits, and pruefeAktenzeichen then tests form,
 * office, kind digit and check digit in that order, so the first failing test decides the returned
 * id. The internal form is four office digits, one kind digit and the rest; the conversions insert
 * or drop the kind digit and move the Land between the office number and the suffix after '@'. The
 * tables are built on first use and only read afterwards.
 */
#include "ruleruntime/formats/EWAzVerifier.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ruleruntime/formats/IDefdatenSteuernummer.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"
#include "ruleruntime/formats/IFormaleFehlerConstants.h"
#include "ruleruntime/formats/PseudoRegex.h"
#include "ruleruntime/formats/RtRegexMatcher.h"
#include "ruleruntime/formats/SteuernummerVerifier.h"
#include "ruleruntime/formats/UtilFehlerLookup.h"

namespace morvelrules_48_0 {

const std::string EWAzVerifier::kKonvertierungsmeldung = "Sie haben ein ungültiges Aktenzeichen angegeben.";

namespace {

using Ids = IFeldtypVordefiniertFehlerIds;

struct Land {
    const char* kuerzel;
    // Has to agree with leseLandnummer, hence one digit for NW and BY, whose built-in offices
    // start with 51 to 53 and with 91 or 92.
    int nummer;
    int stellenFinanzamt;  // F
    int artZiffer;         // K
    // Counts the internal form with its kind digit: 4 + 1 + 14 = 19 for BB.
    std::size_t laenge;    // L
    int verfahren;         // M; 3 is the tax-number check
    int maske;             // 1 .. 6
};

// Ordered by Land code, which is also the order of the reverse lookup.
const Land kLaender[] = {
    {"BB", 30, 3, 4, 19, 0, 1}, {"BE", 11, 2, 0, 13, 3, 4}, {"BW", 28, 2, 4, 19, 1, 6},
    {"BY", 9, 3, 4, 19, 0, 1},  {"HB", 24, 2, 0, 13, 3, 4}, {"HE", 26, 2, 4, 19, 1, 3},
    {"HH", 22, 2, 0, 13, 3, 4}, {"MV", 40, 3, 4, 19, 0, 1}, {"NI", 23, 2, 4, 19, 2, 2},
    {"NW", 5, 3, 5, 15, 4, 5},  {"RP", 27, 3, 4, 19, 0, 1}, {"SH", 21, 2, 0, 13, 3, 4},
    {"SL", 10, 3, 4, 19, 0, 1}, {"SN", 32, 3, 4, 19, 0, 1}, {"ST", 31, 3, 4, 19, 0, 1},
    {"TH", 41, 3, 4, 19, 0, 1},
};

// Land::maske picks by position, counted from 1, so reordering this list means changing kLaender
// too. The positions before the '@', less the office digits, plus five give Land::laenge: 17 - 3 +
// 5 = 19 for the first mask.
const char* const kMasken[] = {
    "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB",
    "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB",
    "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB",
    "ZZ-ZZZ-ZZZZZ@BB",
    "ZZZ-ZZZ-Z-ZZZZZ-Z@BB",
    "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB",
};

const RtRegex& maske(int nummer) {
    static const std::vector<RtRegex> masken = [] {
        std::vector<RtRegex> v;
        for (const char* m : kMasken) v.push_back(pseudoRegexToRegex(m));
        return v;
    }();
    // A number outside 1 .. 6 ends in std::out_of_range; 0 wraps to a huge index and is caught as
    // well.
    return masken.at(static_cast<std::size_t>(nummer - 1));
}

const Land* landNachKuerzel(const std::string& kuerzel) {
    for (const Land& l : kLaender) {
        if (kuerzel == l.kuerzel) return &l;
    }
    return nullptr;
}

const Land* landNachNummer(int nummer) {
    for (const Land& l : kLaender) {
        if (l.nummer == nummer) return &l;
    }
    return nullptr;
}

using Bereiche = std::vector<std::pair<int, int>>;

// The known offices of one two-digit office prefix.
std::set<int> finanzaemterFuerPraefix(int praefix) {
    // Both ends of a range belong to it, so {2338, 2338} is a single office.
    static const std::map<int, Bereiche> kBereiche = {
        {10, {{1010, 1010}, {1055, 1055}, {1060, 1060}}},
        {11, {{1100, 1114}, {1116, 1127}, {1129, 1137}, {1139, 1190}, {1192, 1199}}},
        {21, {{2171, 2192}}},
        {22, {{2216, 2216}}},
        {23, {{2313, 2323}, {2326, 2331}, {2333, 2336}, {2338, 2338}, {2340, 2341}, {2343, 2361}, {2363, 2370},
              {2375, 2376}, {2378, 2379}, {2388, 2388}}},
        {24, {{2457, 2457}, {2477, 2477}}},
        {26, {{2601, 2647}}},
        {27, {{2701, 2702}, {2706, 2706}, {2708, 2710}, {2719, 2719}, {2722, 2724}, {2726, 2727}, {2729, 2732},
              {2735, 2735}, {2740, 2744}}},
        {28, {{2801, 2801}, {2804, 2812}, {2814, 2816}, {2818, 2823}, {2830, 2859}, {2861, 2865}, {2869, 2871},
              {2874, 2874}, {2876, 2891}, {2899, 2899}}},
        {30, {{3046, 3046}, {3048, 3053}, {3056, 3057}, {3061, 3062}, {3064, 3065}}},
        {31, {{3102, 3103}, {3105, 3108}, {3110, 3110}, {3112, 3112}, {3114, 3119}}},
        {32, {{3202, 3202}, {3204, 3204}, {3207, 3210}, {3213, 3214}, {3217, 3218}, {3220, 3220}, {3222, 3224},
              {3227, 3228}, {3232, 3232}, {3236, 3239}}},
        {40, {{4072, 4072}, {4075, 4075}, {4079, 4082}, {4084, 4084}, {4086, 4087}, {4090, 4090}}},
        {41, {{4151, 4151}, {4154, 4157}, {4159, 4159}, {4161, 4162}, {4165, 4166}, {4171, 4171}}},
        {51, {{5101, 5183}}},
        {52, {{5201, 5283}}},
        {53, {{5301, 5384}}},
        {91, {{9102, 9115}, {9117, 9117}, {9119, 9119}, {9121, 9121}, {9123, 9127}, {9131, 9132}, {9134, 9134},
              {9138, 9142}, {9151, 9154}, {9156, 9157}, {9159, 9159}, {9161, 9163}, {9168, 9171}}},
        {92, {{9201, 9208}, {9211, 9212}, {9216, 9218}, {9220, 9223}, {9227, 9231}, {9235, 9235}, {9241, 9241},
              {9244, 9244}, {9247, 9249}, {9252, 9252}, {9254, 9255}, {9257, 9259}}},
    };
    const auto it = kBereiche.find(praefix);
    if (it == kBereiche.end()) {
        throw std::invalid_argument("Die übergebene Bundeslandnummer \"" + std::to_string(praefix) +
                                    "\" ist nicht gültig");
    }
    std::set<int> aemter;
    for (const auto& b : it->second) {
        for (int n = b.first; n <= b.second; ++n) aemter.insert(n);
    }
    return aemter;
}

const std::map<int, std::set<int>>& finanzamtsTabelle() {
    static const std::map<int, std::set<int>> tabelle = [] {
        std::map<int, std::set<int>> t;
        // This list and the keys of kBereiche must agree: a prefix without ranges throws while the
        // table is built, and ranges whose prefix is not listed here are never found.
        for (const int p : {91, 92, 30, 40, 27, 10, 32, 31, 41, 28, 23, 11, 24, 22, 21, 26, 51, 52, 53}) {
            t[p] = finanzaemterFuerPraefix(p);
        }
        return t;
    }();
    return tabelle;
}

// A row has one factor for each digit before the check digit: 17 for the 19-digit numbers, 13 for
// the 15-digit ones of NW. Method 3 has no row, because pruefeAktenzeichen passes it to the
// tax-number verifier beforehand.
const std::vector<int>& faktoren(int verfahren) {
    static const std::map<int, std::vector<int>> kFaktoren = {
        {0, {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2}},
        {1, {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
        {2, {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7}},
        {4, {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8}},
    };
    const auto it = kFaktoren.find(verfahren);
    if (it == kFaktoren.end()) {
        throw std::runtime_error("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" +
                                 std::to_string(verfahren) + "\" unterstützt.");
    }
    return it->second;
}

// The groups are office prefix, rest of the office number and kind digit. The 8 to 14 digits after
// them only bound the length to 13 .. 19; the exact length comes from the Land.
const RtRegex& interneForm() {
    static const RtRegex r("([0-9]{2})([0-9]{2})([045])[0-9]{8,14}");
    return r;
}

void brauchtDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
}

}  // namespace

const std::set<int>& EWAzVerifier::getFinanzaemter(int praefix) {
    // Static, so that the reference returned for an unknown prefix stays valid.
    static const std::set<int> keine;
    const auto& t = finanzamtsTabelle();
    const auto it = t.find(praefix);
    return it != t.end() ? it->second : keine;
}

int EWAzVerifier::leseLandnummer(const std::string& wert) {
    // Tested before the two-digit reading, since 51 or 92 would match no row of kLaender.
    if (!wert.empty() && wert[0] == '5') return 5;
    if (!wert.empty() && wert[0] == '9') return 9;
    return std::stoi(wert.substr(0, 2));
}

std::string EWAzVerifier::getLaenderkuerzel(int landnummer) {
    const Land* l = landNachNummer(landnummer);
    return l != nullptr ? l->kuerzel : std::string();
}

int EWAzVerifier::verify(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // Stands outside the try block: inside it, the invalid_argument for missing definition data
    // would be taken for a malformed value and come back as EWAZ_FORMAT.
    brauchtDefdaten(defdaten);
    int land = 0;
    try {
        land = leseLandnummer(wert);
    } catch (const std::logic_error&) {  // invalid_argument and out_of_range of the conversion
        return Ids::EWAZ_FORMAT;
    }
    if (getLaenderkuerzel(land).empty()) return Ids::EWAZ_FORMAT;
    return pruefeAktenzeichen(wert, land, *defdaten);
}

int EWAzVerifier::pruefeAktenzeichen(const std::string& wert, int landnummer, const IDefdatenSteuernummer& defdaten) {
    const Land* land = landNachNummer(landnummer);
    if (land == nullptr) return Ids::EWAZ_FORMAT;
    RtRegexMatcher m(interneForm(), wert);
    // Has to come first, because the fixed positions and std::stoi calls below rely on a value of
    // digits only and of full length.
    if (!m.matchesWhole() || wert.size() != land->laenge) return Ids::EWAZ_FORMAT;
    if (landnummer == 21) {
        // Index 5 is the first place after the kind digit; these three digits must lie in 001 ..
        // 898.
        const int bezirk = std::stoi(wert.substr(5, 3));
        if (bezirk < 1 || bezirk > 898) return Ids::EWAZ_FORMAT;
    }
    // Index 8 is the single place between the second and third hyphen of the NW mask.
    if (landnummer == 5 && wert[8] != '1' && wert[8] != '3') return Ids::EWAZ_FORMAT;
    const int finanzamt = std::stoi(m.group(1) + m.group(2));
    const int praefix = std::stoi(m.group(1));
    // The built-in offices are asked first; the definition data can only add an office, not remove
    // one.
    if (getFinanzaemter(praefix).count(finanzamt) == 0 && !defdaten.getZahlwert2(finanzamt)) {
        return Ids::EWAZ_FINANZAMT;
    }
    // The pattern lets 0, 4 and 5 through for any Land, so the digit is compared with the Land's
    // own here.
    if (m.group(3) != std::to_string(land->artZiffer)) return Ids::EWAZ_ART;
    if (land->verfahren == 3) {
        static const RtRegex steuernummer("([0-9]{2})([0-9]{2})0[0-9]{8}");
        const int id = getSteuernummerVerifier().pruefeSteuernummer(wert, &defdaten, steuernummer, true);
        // Whatever the tax-number check objects to is reported as a check-digit error.
        return id != Ids::GUELTIG ? Ids::EWAZ_PRUEFZIFFER : Ids::GUELTIG;
    }
    // The kind digit at index 4 takes no part in the check sum, which is why the expected length
    // drops by one.
    const std::string ohneArt = wert.substr(0, 4) + wert.substr(5);
    return pruefeAktenzeichenPruefziffer(ohneArt, land->laenge - 1, land->verfahren) ? Ids::GUELTIG
                                                                                     : Ids::EWAZ_PRUEFZIFFER;
}

// Weights the digits before the last one, adds them up and compares the outcome with the last
// digit. For NW, 510151231000055 loses its kind digit and becomes 51011231000055; the products 1,
// 3, 4, 14, 24, 9 and 40 add up to 95, and letzteZiffer(95) is compared with the final 5. t must
// hold digits only.
bool EWAzVerifier::pruefeAktenzeichenPruefziffer(const std::string& t, std::size_t s, int verfahren) {
    const std::vector<int>& f = faktoren(verfahren);
    if (t.size() != s || s != f.size() + 1) return false;
    const int pruefziffer = t[s - 1] - '0';
    int summe = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const int produkt = (t[i] - '0') * f[i];
        summe += verfahren == 1 ? SteuernummerVerifier::quersumme(produkt) : produkt;
    }
    if (verfahren == 1) {
        // Fills the sum up to the next multiple of ten: 47 expects 3, while 40 expects 0 and not
        // 10.
        const int erwartet = summe % 10 == 0 ? 0 : 10 - summe % 10;
        return erwartet == pruefziffer;
    }
    return SteuernummerVerifier::letzteZiffer(summe) == pruefziffer;
}

KonvertierungsErgebnis EWAzVerifier::convertToInternal(const std::string& wert,
                                                       const IDefdatenSteuernummer* defdaten) const {
    brauchtDefdaten(defdaten);
    // Every refusal hands the input back unchanged together with the message.
    const KonvertierungsErgebnis ungueltig{wert, kKonvertierungsmeldung};
    const std::size_t at = wert.find('@');
    if (at == std::string::npos || at + 1 == wert.size()) return ungueltig;
    const std::string kuerzel = wert.substr(at + 1);
    const Land* land = landNachKuerzel(kuerzel);
    // The Land must be in the built-in table and also be accepted by the definition data.
    if (land == nullptr || !defdaten->pruefeWert(kuerzel)) return ungueltig;
    if (!maske(land->maske).matches(wert)) return ungueltig;
    std::string ziffern;
    for (const char c : wert.substr(0, at)) {
        if (c != ' ' && c != '/' && c != '.' && c != '-') ziffern += c;
    }
    const std::size_t f = static_cast<std::size_t>(land->stellenFinanzamt);
    if (ziffern.size() < f) return ungueltig;
    const std::string bufa =
        SteuernummerVerifier::bildeBundesfinanzamtsnummer(land->nummer, ziffern.substr(0, f), land->stellenFinanzamt);
    // Compares as many characters as the Land number has, so one for NW and BY and two for the
    // others.
    if (bufa.compare(0, std::to_string(land->nummer).size(), std::to_string(land->nummer)) != 0) return ungueltig;
    // The kind digit is not part of the display form and is added from the table. Office and check
    // digit are not tested in this method; that is left to verify.
    return {bufa + std::to_string(land->artZiffer) + ziffern.substr(f), std::string()};
}

KonvertierungsErgebnis EWAzVerifier::convertToDisplay(const std::string& wert,
                                                      const IDefdatenSteuernummer* defdaten) const {
    brauchtDefdaten(defdaten);
    const std::string meldung =
        UtilFehlerLookup().getText(IFormaleFehlerConstants::ungueltigesEinheitswertAktenzeichen, verify(wert, defdaten));
    // The text decides here, not the id. The lines below need a known Land and a full-length
    // value, so they depend on a failed verify yielding a text.
    if (!meldung.empty()) return {wert, "Konvertiere nur gültige Aktenzeichen. " + meldung};
    const int nummer = leseLandnummer(wert);
    const Land* land = landNachNummer(nummer);
    const std::size_t f = static_cast<std::size_t>(land->stellenFinanzamt);
    // Takes the last f of the four office digits and skips the kind digit: 3046 gives 046 for BB,
    // 1129 gives 29 for BE. The separators of the masks are not restored.
    return {wert.substr(4 - f, f) + wert.substr(5) + "@" + land->kuerzel, std::string()};
}

const EWAzVerifier& getEWAzVerifier() {
    static const EWAzVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
