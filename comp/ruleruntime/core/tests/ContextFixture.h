/*
 * Sets up a validation run in memory: field descriptions, run mode, context, logger, a recorder of
 * results and the controller over them. A test that needs data calls store for each value, then
 * finish once to load and register them, and reads through the controller afterwards. Results
 * reported to the recorder land in its entries in call order, whatever their kind.
 */
#ifndef MORVELRULES_CORE_TESTS_CONTEXTFIXTURE_H
#define MORVELRULES_CORE_TESTS_CONTEXTFIXTURE_H

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "FakeMeta.h"
#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/meta/IErgebnis.h"
#include "ruleruntime/meta/ValidationLogger.h"
#include "ruleruntime/meta/ValidierungsModus.h"

namespace morvelrules_48_0 {
namespace testing_support {

struct Entry {
    std::string kind;  // "Fehler", "Hinweis", "Info"
    std::string ruleId;
    std::string key;
    std::string path;
    std::vector<int> indexes;
    int usb;
    std::string text;
};

class RecordingErgebnis : public IErgebnis {
public:
    std::vector<Entry> entries;
    void fuegeInfoEin(const std::string& r, const std::string& k, const IIdentifier* id, const std::string& t) override {
        add("Info", r, k, id, t);
    }
    void fuegeHinweisEin(const std::string& r, const std::string& k, const IIdentifier* id, const std::string& t) override {
        add("Hinweis", r, k, id, t);
    }
    void fuegeFehlerEin(const std::string& r, const std::string& k, const IIdentifier* id, const std::string& t) override {
        add("Fehler", r, k, id, t);
    }
    int getAnzahl() const override { return static_cast<int>(entries.size()); }

private:
    // Copies path, indexes and Usb number out of id, so an entry stays readable after the
    // identifier is gone; id must not be null.
    void add(const char* kind, const std::string& r, const std::string& k, const IIdentifier* id, const std::string& t) {
        entries.push_back(Entry{kind, r, k, id->getPath(), id->getIndices(), id->getUsb(), t});
    }
};

// A run over a small fund-like model: investors (/FB, layer 1), rows
// (/FB/Zeile, layer 2) with the fields Betrag, Art and Datum, and one
// field Name directly below /FB.
class ContextFixture {
public:
    ContextFixture() {
        meta.addField("Betrag", "/FB/Zeile/Betrag");
        meta.addField("Art", "/FB/Zeile/Art");
        meta.addField("Datum", "/FB/Zeile/Datum");
        meta.addField("Name", "/FB/Name");
        meta.containers = {"/FB", "/FB/Zeile"};
    }

    // Stores a field value the way the formal check does: the field and
    // every enclosing group instance.
    void store(const std::string& name, std::vector<int> indexes, const std::string& value) {
        const RtInternalIdentifier id(name, indexes, -2);
        std::optional<RtInternalIdentifier> parent = makeParentIdentifier(id, meta.getPfadName(name));
        context.putValue(id, value, value);
        while (parent) {
            // Fields share their groups: storing Art after Betrag of the same row finds /FB/Zeile
            // and /FB present already and leaves them.
            if (!context.hasValue(*parent)) context.putValue(*parent, "X", "X");
            parent = makeParentIdentifier(*parent, parent->getPath());
        }
    }
    void flag(const std::string& name, std::vector<int> indexes) {
        // The erroneous field is named by its full path, whereas store keeps values under the
        // short name.
        context.addErroneousField(RtExternalIdentifier(meta.getPfadName(name), std::move(indexes), -2));
    }
    void finish() {
        context.loadValues();
        context.registerIdentifiers();
    }

    static ValidierungsModus makeModus() {
        ValidierungsModus m;
        // A fixed time, 17 May 2024 at 13:00, keeps results that depend on it the same on whatever
        // day the tests run.
        m.validierungszeit =
            boost::posix_time::ptime(boost::gregorian::date(2024, 5, 17), boost::posix_time::hours(13));
        return m;
    }

    // The order of these members matters: context and controller are handed addresses of members
    // declared above them, which are built earlier and destroyed later.
    FakeMeta meta;
    ValidierungsModus modus = makeModus();
    ValidationContext context{&meta, &modus, nullptr};
    ValidationLogger logger{nullptr};
    RecordingErgebnis ergebnis;
    MainValidatorController controller{&ergebnis, &context, &logger, &modus, &meta, nullptr};
};

}  // namespace testing_support
}  // namespace morvelrules_48_0

#endif
