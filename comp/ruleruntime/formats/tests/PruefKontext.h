/*
 * Runs a format definition on one value against in-memory fakes and keeps the errors it reports
 * for the test to read. The context owns the fakes, and pruefe() wires their addresses into a
 * fresh FeldWertPruefung on each call. The format under test then writes errors to the fake
 * result, where key() and text() look them up. Both therefore describe the latest pruefe() call
 * only.
 */
#ifndef MORVELRULES_FORMATS_TESTS_PRUEFKONTEXT_H
#define MORVELRULES_FORMATS_TESTS_PRUEFKONTEXT_H

#include <memory>
#include <string>
#include <vector>

#include "FakeMeta.h"
#include "ruleruntime/meta/IIdentifier.h"
#include "ruleruntime/formats/FeldWertPruefung.h"
#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"
#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/IErgebnis.h"
#include "ruleruntime/meta/ValidationLogger.h"

namespace morvelrules_48_0 {
namespace test {

class TestIdentifier : public IIdentifier {
public:
    const std::string& getPath() const override { return pfad; }
    const std::vector<int>& getIndices() const override { return indizes; }
    int getUsb() const override { return -2; }
    // Hands out a heap copy that the caller has to delete.
    IIdentifier* clone() const override { return new TestIdentifier(*this); }

private:
    std::string pfad = "/Test/Feld";
    std::vector<int> indizes{1};
};

struct Meldung {
    std::string regelId, schluessel, text;
    // Borrowed pointer: it stays usable only as long as the identifier passed to the sink, which
    // under PruefKontext is the context's own id member.
    const IIdentifier* identifier;
};

class FakeErgebnis : public IErgebnis {
public:
    // Infos and hints are dropped, so getAnzahl() and key() see errors only.
    void fuegeInfoEin(const std::string&, const std::string&, const IIdentifier*, const std::string&) override {}
    void fuegeHinweisEin(const std::string&, const std::string&, const IIdentifier*, const std::string&) override {}
    void fuegeFehlerEin(const std::string& regelId, const std::string& schluessel, const IIdentifier* id,
                        const std::string& text) override {
        meldungen.push_back({regelId, schluessel, text, id});
    }
    int getAnzahl() const override { return static_cast<int>(meldungen.size()); }
    std::vector<Meldung> meldungen;
};

class FakeDaten : public IDaten {
public:
    std::string getWert(const IIdentifier*) const override { return std::string(); }
    std::string getXPath(const IIdentifier*) const override { return "/Test[1]/Feld[1]"; }
    IDatenIterator* createIterator() const override { return nullptr; }
    void addWert(const IIdentifier*, const std::string&) override {}
};

// One value checked by one format, with the sink's findings at hand.
class PruefKontext {
public:
    // The separator goes into both the display settings and the meta data, so a format reads the
    // same character from either source.
    explicit PruefKontext(const DarstellungsInformation& info = DarstellungsInformation(), char trenner = '.')
        : einstellungen(trenner, info, 2023) {
        meta.dezimalTrenner = trenner;
    }

    int pruefe(const IFormatDefinition& format, const std::string& wert, bool ohneMeldung = false,
               const IDefdatenSteuernummer* defdaten = nullptr) {
        // Without this, an error from an earlier value would still be at the front and key() would
        // report it for a value that passed.
        ergebnis.meldungen.clear();
        FeldWertPruefung p;
        p.wert = wert;
        p.identifier = &id;
        p.ergebnis = &ergebnis;
        p.ohneMeldung = ohneMeldung;
        p.einstellungen = &einstellungen;
        p.defdaten = defdaten;
        p.daten = &daten;
        p.logger = logger;
        return format.check(p, meta);
    }
    // Key of the single finding, "" when there is none.
    std::string key() const { return ergebnis.meldungen.empty() ? std::string() : ergebnis.meldungen.front().schluessel; }
    std::string text() const { return ergebnis.meldungen.empty() ? std::string() : ergebnis.meldungen.front().text; }

    FakeMeta meta;
    DarstellungsEinstellungen einstellungen;
    FakeErgebnis ergebnis;
    FakeDaten daten;
    TestIdentifier id;
    // Null unless a test sets it; pruefe() passes on the value it has at the time of the call.
    const ValidationLogger* logger = nullptr;
};

}  // namespace test
}  // namespace morvelrules_48_0

#endif
