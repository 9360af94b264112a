/*
 * Runs one data block through the rule validator and condenses the outcome into one result code.
 * run() settles mode and test date first, then optionally reports empty contexts straight to the
 * collector, then builds the result adapter, hands it to the registered conditions and calls the
 * validator for the whole block or for a set of fields. The conditions receive addresses of
 * objects that belong to the current run, so setKontext has to be repeated before the validator is
 * called. The adapter's counts plus the empty contexts decide the code, errors before hints.
 */
#include "tazuixo2/validator/IxoValidator.h"

#include "ruleruntime/formats/NamesInMessages.h"
#include "ruleruntime/meta/IDatenIterator.h"
#include "ruleruntime/meta/ValidatorException.h"
#include "ruleruntime/meta/ValidierungsModus.h"
#include "tazu/plugin2/iface/ISettingsObject.h"
#include "tazuixo2/steps/CheckFreigabedatumPruefen.h"
#include "tazuixo2/validator/DefdatenSteuernummerImpl.h"
#include "tazuixo2/services/HostObjects.h"
#include "tazuixo2/model/IXODatenWrapper.h"
#include "tazuixo2/model/IXOErklDaten.h"
#include "tazuixo2/validator/IxoErgebnisAdapter.h"
#include "tazuixo2/validator/IxoLoggerAdapter.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/validator/MetaAccess.h"
#include "tazuixo2/steps/ResultCodes.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace tazu::ixo2 {

namespace iface = plugin2::iface;
namespace mr = morvelrules_48_0;

namespace {

// Owns the identifiers of a partial validation for the time of the call.
struct IdentifierSetOwner {
    mr::IdentifierSet felder;
    // The set holds raw pointers, so this destructor is what frees them, also when the validator
    // throws.
    ~IdentifierSetOwner() {
        for (const mr::IIdentifier* id : felder)
            delete id;
    }
};

enum class TestDatum { Keins, Gesetzt, Echtfall, Unlesbar };

// Writes modus.validierungszeit only when it answers Gesetzt. Missing settings, an unknown setting
// and an empty text all mean Keins, and validation goes on without a test date.
TestDatum readTestDatum(iface::IHostContext* hostContext, bool testfall, mr::ValidierungsModus& modus) {
    const iface::ISettingsObject* settings = getSettingsObject(hostContext);
    if (!settings)
        return TestDatum::Keins;
    std::string wert;
    if (settings->getString(iface::kSettingTestDatum, wert) != 0) {
        logLine(2, "Die Einstellung 'test.datum' ist unbekannt.");
        return TestDatum::Keins;
    }
    if (wert.empty())
        return TestDatum::Keins;
    // Decided before the date is parsed: a real case with an unreadable test date still answers
    // Echtfall, not Unlesbar.
    if (!testfall) {
        logLine(4, "Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
        return TestDatum::Echtfall;
    }
    try {
        if (wert.size() < 8)
            throw std::invalid_argument("Das Datum muss mindestens acht Zeichen (JJJJMMTT) haben");
        // Inserts the "T" that from_iso_string expects between date and time: "20240131" becomes
        // "20240131T000000", and "20240131123000" becomes "20240131T123000".
        const std::string iso = wert.substr(0, 8) + "T" + (wert.size() > 8 ? wert.substr(8) : std::string("000000"));
        const boost::posix_time::ptime zeit = boost::posix_time::from_iso_string(iso);
        // Special values such as not_a_date_time are no usable point in time; throwing here leads
        // them into the same handler as parse errors.
        if (zeit.is_special())
            throw std::invalid_argument("kein gueltiger Zeitpunkt");
        modus.validierungszeit = zeit;
        return TestDatum::Gesetzt;
    } catch (const std::exception& e) {
        logLine(4, "Fehler beim Auswerten des Test-Datums '", wert, "': ", e.what());
        return TestDatum::Unlesbar;
    }
}

} // namespace

bool isLeereKontextePruefungAktiv(const mr::IMetaDatenartVZApp& meta) {
    std::string version;
    bool isText = false;
    try {
        isText = tryMetaText(meta.getWert("eXMLSchemaSpecificationVersion"), version);
    } catch (const std::exception&) {
        // A model that throws for this key is treated like one without a version, so constructing
        // the validator does not fail over it.
        isText = false;
    }
    if (!isText) {
        logLine(1, "Keine E-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv");
        return false;
    }
    // Compares the first two characters only: "1.4" switches the check off, while "10.2" keeps it
    // on because its second character is "0". An empty text still counts as a version and leaves
    // the check on.
    const bool aktiv = !(version.size() >= 2 && version[0] == '1' && version[1] == '.');
    logLine(1, "E-XML Schemaversion ", version, ", Pruefung auf leere Kontexte ", aktiv ? "aktiv" : "inaktiv");
    return aktiv;
}

// Walks the container tree depth first. Each child is handed down by its path and looked up again
// in the meta model, and a null entry is logged and skipped without ending the walk.
void collectKontextContainer(const std::string& kontextPfad, const mr::IMetaDatenartVZApp& meta,
                             mr::IdentifierSet& felder) {
    const mr::IMetaContainer* container = findMetaContainer(meta, kontextPfad);
    if (!container) {
        logLine(4, "Unerwarteter Fehler: MetaContainer für Kontext ", kontextPfad, " ist NULL.");
        return;
    }
    for (const mr::IMetaFeld* feld : metaFelderListe(container->getWert("FelderListe"))) {
        if (!feld) {
            logLine(4, "Unerwarteter Fehler: MetaFeld in Kontext ", kontextPfad, " ist NULL.");
            continue;
        }
        bool isBool = false;
        // isBool is not needed here: a value of another type reads as false and the field is left
        // out.
        if (metaBool(feld->getWert("ErsteSeiteFeld"), isBool)) {
            auto id = std::make_unique<IXOIdentifier>(metaText(feld->getWert("PfadName")), std::vector<int>{0, 0});
            // Ownership passes to the set only after a successful insert. An identifier the set
            // already contains stays with the unique_ptr and is deleted at the end of the block.
            if (felder.insert(id.get()).second)
                id.release();
        }
    }
    for (const mr::IMetaContainer* kind : metaContainerListe(container->getWert("ContainerListe"))) {
        if (!kind) {
            logLine(4, "Unerwarteter Fehler: MetaContainer in Kontext ", kontextPfad, " ist NULL.");
            continue;
        }
        collectKontextContainer(metaText(kind->getWert("PfadName")), meta, felder);
    }
}

// Consumes one step with its optional predicate per round. "/A[2]/B" gives the path "/A/B" with
// indexes {2, 1}, so there is exactly one index per step.
std::unique_ptr<mr::IIdentifier> identifierFromXPath(const std::string& xpath) {
    if (xpath.empty() || xpath[0] != '/')
        return nullptr;
    std::string path;
    std::vector<int> indexes;
    std::size_t pos = 0;
    while (pos < xpath.size()) {
        // After a predicate only a new step may follow, which refuses "/A[1]x". A trailing slash
        // fails below, as its step is empty.
        if (xpath[pos] != '/')
            return nullptr;
        const std::size_t end = xpath.find_first_of("/[", pos + 1);
        const std::string step = xpath.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
        if (step.empty())
            return nullptr;
        path += "/" + step;
        pos = end == std::string::npos ? xpath.size() : end;
        int index = 1;
        if (pos < xpath.size() && xpath[pos] == '[') {
            const std::size_t close = xpath.find(']', pos);
            if (close == std::string::npos)
                return nullptr;
            const std::string predicate = xpath.substr(pos + 1, close - pos - 1);
            if (predicate != "*") {
                // At most nine digits, so that std::stoi cannot overflow an int: the largest
                // accepted index is 999999999.
                if (predicate.empty() || predicate.size() > 9 ||
                    predicate.find_first_not_of("0123456789") != std::string::npos)
                    return nullptr;
                index = std::stoi(predicate);
            }
            pos = close + 1;
        }
        indexes.push_back(index);
    }
    if (indexes.empty())
        return nullptr;
    return std::make_unique<IXOIdentifier>(path, indexes);
}

// The flag taken from the data type's schema version is logged where it is
// decided; only a flag given explicitly has a line of its own.
IxoValidator::IxoValidator(mr::IIXValidator& validator)
    : validator(validator), leereKontextePruefen(isLeereKontextePruefungAktiv(*validator.getMetaDaten())) {}

IxoValidator::IxoValidator(mr::IIXValidator& validator, bool leereKontextePruefen)
    : validator(validator), leereKontextePruefen(leereKontextePruefen) {
    logLine(1, "Pruefung auf leere Kontexte explizit ", leereKontextePruefen ? "aktiviert" : "deaktiviert");
}

IxoValidator::~IxoValidator() = default;

// The map keeps a plain pointer, the vector the ownership. A replaced condition stays alive in the
// vector and still gets its context in each run, but the map names only the new one.
void IxoValidator::registerBedingung(const std::string& name, std::unique_ptr<IxoApplikationsbedingung> bedingung) {
    if (!bedingung)
        return;
    bedingungen[name] = bedingung.get();
    eigeneBedingungen.push_back(std::move(bedingung));
}

void IxoValidator::registerFreigabedatumPruefen() {
    registerBedingung(CheckFreigabedatumPruefen::kName, makeCheckFreigabedatumPruefen());
}

void IxoValidator::setKontextAllerBedingungen(const iface::IProcessingParameters& parameters, const IXODaten& block,
                                              const ProcessingContext& context, IxoErgebnisAdapter& ergebnis) {
    for (const auto& bedingung : eigeneBedingungen)
        bedingung->setKontext(&parameters, &block, &context, &ergebnis);
}

int IxoValidator::run(const iface::IProcessingParameters& parameters, IXODaten& block,
                      const ProcessingContext& context, iface::IResultCollector& collector) {
    IxoLoggerAdapter logger(context.getHostContext());
    mr::ValidierungsModus modus;
    const DefdatenSteuernummerImpl defdaten(context.getDefdaten());
    // modus only points to defdaten, so the object has to live until the validator call is over.
    modus.defdaten = &defdaten;
    // Without hints the value is 0, whatever isPlausiRequested says; hints alone give 1, hints
    // together with plausibility checks 3.
    modus.regelart = parameters.isHinweisRequested() ? (parameters.isPlausiRequested() ? 3 : 1) : 0;

    // Both refusals return before anything is added to the collector.
    switch (readTestDatum(context.getHostContext(), parameters.isTestfall(), modus)) {
    case TestDatum::Echtfall:
        return rc::TESTDATUM_ECHTFALL;
    case TestDatum::Unlesbar:
        return rc::TESTDATUM_UNLESBAR;
    default:
        break;
    }

    const mr::IMetaDatenartVZApp& meta = *validator.getMetaDaten();
    int leereKontexte = 0;
    if (leereKontextePruefen) {
        // The data holds many values of each path: the meta model is asked
        // once per path whether it names a container, and the values of one
        // path mostly follow each other, so the last path's answer is tried
        // before the table. The table's keys are the data's own texts, which
        // it keeps while it lives: a copy of each path would cost a long
        // name's length once for every path below it.
        std::unordered_map<std::string_view, bool> istContainer;
        const std::string* letzterPfad = nullptr;
        bool letzterIstContainer = false;
        const std::unique_ptr<mr::IDatenIterator> it(block.createIterator());
        for (; it->hasNext(); it->next()) {
            const mr::IIdentifier* id = it->getIdentifier();
            if (!id) {
                logLine(4, "Daten-Iterator liefert einen ungueltigen Identifier");
                return rc::INTERN;
            }
            const std::string& pfad = id->getPath();
            // Comparing addresses first spares the text comparison for successive values that
            // share one path text.
            if (letzterPfad == nullptr || (letzterPfad != &pfad && *letzterPfad != pfad)) {
                auto bekannt = istContainer.find(pfad);
                if (bekannt == istContainer.end()) {
                    try {
                        bekannt = istContainer.emplace(pfad, findMetaContainer(meta, pfad) != nullptr).first;
                    } catch (const std::exception& e) {
                        logLine(4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"",
                                mr::cutPathNames(pfad), "\" : ", e.what());
                        return rc::INTERN;
                    }
                }
                // The data's own text: the next values of the path come
                // with it, and are known by its address.
                letzterPfad = &pfad;
                letzterIstContainer = bekannt->second;
            }
            // A value whose path names a container instead of a field stands for a context without
            // content, and only such values are reported.
            if (!letzterIstContainer) continue;
            const std::string xpath = block.getXPath(id);
            std::string meldung = "Der Kontext '%s' ist leer.";
            meldung.replace(meldung.find("%s"), 2, xpath);
            collector.addFormalError(block.getNutzdatenTicket(), xpath, "", std::to_string(id->getIndices().front()),
                                     "", {}, "", "", "formalePruefung", "kontextLeer", meldung);
            logLine(2, meldung);
            ++leereKontexte;
        }
    }

    // The wrapper is the data view for the result adapter alone; validator and conditions keep
    // working on the original block. It is declared before the adapter and so is destroyed after
    // it.
    std::unique_ptr<IXODaten> sicht;
    if (leereKontextePruefen) {
        if (const auto* erkl = dynamic_cast<const IXOErklDaten*>(&block))
            sicht = makeIXOErklDatenWrapper(*erkl, meta);
        else
            sicht = makeIXODatenWrapper(block, meta);
    }
    IxoErgebnisAdapter ergebnis(parameters, sicht ? *sicht : block, meta, collector);
    setKontextAllerBedingungen(parameters, block, context, ergebnis);

    try {
        if (parameters.isTeilvalidierung()) {
            IdentifierSetOwner felder;
            const std::vector<std::string>& benannt = parameters.getTeilvalidierungsFelder();
            if (benannt.empty()) {
                // A partial validation that names no fields falls back to the first-page fields
                // below this context.
                collectKontextContainer("/ESt1A", meta, felder.felder);
            } else {
                for (const std::string& xpath : benannt) {
                    std::unique_ptr<mr::IIdentifier> id = identifierFromXPath(xpath);
                    if (!id) {
                        // An unusable path is dropped, not fatal. If every named path is dropped,
                        // the validator is still called, with an empty set and not with the
                        // first-page fields.
                        logLine(3, "Feld der Teilvalidierung ist kein gueltiger Pfad: ", xpath);
                        continue;
                    }
                    if (felder.felder.insert(id.get()).second)
                        id.release();
                }
            }
            validator.check(&block, felder.felder, bedingungen, &ergebnis, &modus, &logger);
        } else {
            validator.checkAll(&block, bedingungen, &ergebnis, &modus, &logger);
        }
    } catch (const mr::ValidatorException& e) {
        // Only the runtime's own exception becomes a result code; exceptions of other types leave
        // run().
        logLine(4, "Aufruf des Validators scheiterte: ", e.what());
        return rc::INTERN;
    }

    // Empty contexts went to the collector directly, so the adapter has not counted them: 2 errors
    // in the adapter and 1 empty context make 3.
    const int fehler = ergebnis.getAnzahl() + leereKontexte;
    if (fehler > 0) {
        logLine(2, "Es wurden ", fehler, " Plausibilisierungsfehler gefunden");
        return rc::FEHLER;
    }
    // Reached only without errors, so hints never hide an error code.
    if (ergebnis.getHinweisAnzahl() > 0) {
        logLine(2, "Es wurden ", ergebnis.getHinweisAnzahl(), " Hinweise gefunden");
        return rc::HINWEISE;
    }
    logLine(1, "Beende Validierung: Keine Fehler gefunden");
    return rc::OK;
}

} // namespace tazu::ixo2
