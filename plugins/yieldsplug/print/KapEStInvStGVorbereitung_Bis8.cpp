#include "print/KapEStInvStGVorbereitung_Bis8.h"

#include "tazu/print2/SimplyTypedMap.h"
#include "tazuixo2/print/PrintLog.h"

namespace tazu::kapestinvstg {

namespace {

const char* const kAnmZtr1 = "/KapEStInvStG/Allgemein/AnmZtr1";

const Druckgeneration kBis8{
    "/KapEStInvStG/Vertreter/",
    "/KapEStInvStG/Berater/",
    &absenderBis8(),
    "/KapEStInvStG/Allgemein/KapEAnm",
    "/KapEStInvStG/Allgemein/AnmZahl36a",
    "/KapEStInvStG/Allgemein/AnmKJ",
    kAnmZtr1,
    nullptr,
    "/KapEStInvStG/Allgemein/BuStNr",
    false,
};

// Up to n characters from position p; nothing when the text is shorter.
std::string teil(const std::string& text, std::size_t p, std::size_t n) {
    return p < text.size() ? text.substr(p, n) : std::string();
}

}  // namespace

KapEStInvStGVorbereitung_Bis8::KapEStInvStGVorbereitung_Bis8() : KapEStInvStGVorbereitungBasis(kBis8) {}

// AnmZtr1 is a date written yyyyMMdd: with a day the period is that day,
// without one (day 00, or a value of year and month only) the month of the
// year. A value shorter than eight characters is formatted as far as it
// goes.
void KapEStInvStGVorbereitung_Bis8::exportiereZeitraum36a(
    print2::businesslogic::BaseFixation2& basis, const print2::Ptr<print2::DataSetServiceTAZUDataImpl>& service,
    print2::SimplyTypedMap& exports) {
    const std::string wert = KapEStInvStGVorbereitungBasis::wert(service, kAnmZtr1);
    if (wert.size() < 8) {
        print2::businesslogic::printLog(3, "Anmeldezeitraum '" + wert + "' ist kein vollstaendiges Datum (JJJJMMTT)");
    }
    const std::string tag = teil(wert, 6, 2);
    const std::string monat = teil(wert, 4, 2);
    const std::string jahr = teil(wert, 0, 4);
    if (!tag.empty() && tag != "00") {
        exports.setStringVariable("export.anmeldungszeitraum", "Anmeldung zum " + tag + "." + monat + "." + jahr);
    } else {
        basis.exportAnmeldungszeitraum(exports, "export.anmeldungszeitraum", jahr, monat);
    }
}

}  // namespace tazu::kapestinvstg
