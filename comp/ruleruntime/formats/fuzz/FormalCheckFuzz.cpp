// Feeds arbitrary bytes to every verifier and to the formal check of the
// main format kinds: each must answer with a code and never throw or crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ruleruntime/formats/DatumDarstellung.h"
#include "ruleruntime/formats/FeldWertPruefung.h"
#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/formats/IFeldtypVordefiniert.h"
#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"
#include "../tests/FakeDefdaten.h"
#include "../tests/FakeMeta.h"

using namespace morvelrules_48_0;

namespace {

const char* const kTypen[] = {"IDNr", "Steuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel", "UStIdNr",
                              "Bundessteuernummer", "EMail", "IBAN", "BIC", "DATUM_MMJJ", "DATUM_TTMMJJ",
                              "deutscheUStIdNr", "EinheitswertAktenzeichen", "WirtschaftsIdentifikationsnummer"};

const std::vector<std::unique_ptr<IFormatDefinition>>& formate() {
    static const ZahlParameter zahl{true, false, false, 12, 2, 2, 1, 4, 10, 15, true, "-5", "1000"};
    static const StringParameter text{1, 20, 1, 20, "[A-Z][a-z]*", "$Feld.Wert$", false, false};
    static const DatumParameter datum{"dd.MM.yyyy", true, 3};
    static const DatumBereichParameter bereich{"dd.MM.", true, "-", 1};
    static const std::vector<std::unique_ptr<IFormatDefinition>> liste = [] {
        std::vector<std::unique_ptr<IFormatDefinition>> v;
        v.push_back(createFormatDefinition(0, &zahl, nullptr));
        v.push_back(createFormatDefinition(1, &text, nullptr));
        v.push_back(createFormatDefinition(2, &datum, nullptr));
        v.push_back(createFormatDefinition(3, &bereich, nullptr));
        return v;
    }();
    return liste;
}

// The host answers a check-digit method for every district of every Land
// it knows; the fake knows only a few, so the rest get the plain method.
// Without this, a value of such a Land would reach the check with an empty
// factor list, which is a fault of the definition data, not of the value.
const test::FakeDefdaten& definitionsdaten() {
    static const test::FakeDefdaten daten = [] {
        test::FakeDefdaten d;
        for (int land = 0; land < 100; ++land) {
            if (d.verfahren.count(land) == 0) d.elfer(land, {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2});
        }
        return d;
    }();
    return daten;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string wert(reinterpret_cast<const char*>(data), size);
    const test::FakeDefdaten& defdaten = definitionsdaten();
    static const test::FakeMeta meta;
    static const DarstellungsEinstellungen einstellungen('.', DarstellungsInformation(), 2023);
    try {
        for (const char* typ : kTypen) {
            const IFeldtypVordefiniert& v = getFeldtypVordefiniert(typ);
            v.verify(wert, &defdaten);
            v.convertToInternal(wert, &defdaten);
            v.convertToDisplay(wert, &defdaten);
        }
        FeldWertPruefung p;
        p.wert = wert;
        p.ohneMeldung = true;
        p.einstellungen = &einstellungen;
        p.defdaten = &defdaten;
        for (const auto& f : formate()) {
            const int r = f->check(p, meta);
            if (r < 0 || r > 2) std::abort();
            f->compare(wert, wert);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "exception: %s\n", e.what());
        std::abort();  // a bad value must never end in an exception
    } catch (...) {
        std::abort();
    }
    return 0;
}
