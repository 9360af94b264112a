#include "ruleruntime/formats/IdNrVerifier.h"

#include <string>

#include "ruleruntime/formats/Utf8Text.h"
#include "ruleruntime/formats/RtRegex.h"
#include "ruleruntime/formats/IFeldtypVordefiniertFehlerIds.h"

namespace morvelrules_48_0 {

namespace {

const RtRegex& elfZiffern() {
    static const RtRegex r("[0-9]{11}");
    return r;
}

// Exactly one digit occurs twice or three times among the first ten, no
// digit more often, and that digit never three times in a row.
bool ziffernHaeufigkeitOk(const std::string& zehn) {
    int anzahl[10] = {0};
    for (const char c : zehn) ++anzahl[c - '0'];
    int mehrfach = -1;
    for (int ziffer = 0; ziffer < 10; ++ziffer) {
        if (anzahl[ziffer] >= 4) return false;
        if (anzahl[ziffer] >= 2) {
            if (mehrfach != -1) return false;
            mehrfach = ziffer;
        }
    }
    if (mehrfach == -1) return false;
    return zehn.find(std::string(3, static_cast<char>('0' + mehrfach))) == std::string::npos;
}

// ISO 7064 MOD 11,10.
int pruefziffer(const std::string& zehn) {
    int produkt = 10;
    for (const char c : zehn) {
        int summe = (c - '0' + produkt) % 10;
        if (summe == 0) summe = 10;
        produkt = (2 * summe) % 11;
    }
    return produkt == 1 ? 0 : 11 - produkt;
}

}  // namespace

int IdNrVerifier::verify(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (utf8Length(wert) != 11) return IFeldtypVordefiniertFehlerIds::IDNR_LAENGE;
    if (!elfZiffern().matches(wert)) return IFeldtypVordefiniertFehlerIds::IDNR_KEINE_ZIFFERN;
    const std::string zehn = wert.substr(0, 10);
    if (!ziffernHaeufigkeitOk(zehn)) return IFeldtypVordefiniertFehlerIds::IDNR_ZIFFERNHAEUFIGKEIT;
    if (wert[10] - '0' != pruefziffer(zehn)) return IFeldtypVordefiniertFehlerIds::IDNR_PRUEFZIFFER;
    // A test number is formally valid but only admitted in test cases.
    if (wert[0] == '0') return IFeldtypVordefiniertFehlerIds::IDNR_TESTNUMMER;
    return IFeldtypVordefiniertFehlerIds::GUELTIG;
}

const IdNrVerifier& getIdNrVerifier() {
    static const IdNrVerifier instance;
    return instance;
}

}  // namespace morvelrules_48_0
