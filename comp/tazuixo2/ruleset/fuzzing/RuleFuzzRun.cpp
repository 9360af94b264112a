/*
 * Feeds fuzz bytes through a data type's data-processing service as one complete transfer document
 * and returns, as texts, what went wrong. Bytes that begin with '<' are first loaded and
 * re-encoded as structured input; from there both kinds of input take the same way through
 * decodeCase, transferDocument and the service. Evaluation errors arrive through the result
 * collector and guarded exceptions through the captured log, so a run examines both. Settings,
 * definition data and logger sit in one process-wide Host, so two runs must not overlap.
 */
#include "tazuixo2/ruleset/fuzzing/RuleFuzzRun.h"

#include <memory>

#include "ruleruntime/meta/IDatenIterator.h"
#include "ruleruntime/meta/IIdentifier.h"
#include "tazu/plugin2/iface/IMorvelDataProcessingService.h"
#include "tazu/plugin2/iface/ISettingsObject.h"
#include "tazu/plugin2/iface/XmlNamespaces.h"
#include "tazuapi/Defdaten.h"
#include "tazuapi/HostEnvironment.h"
#include "tazuapi/ProcessingRequest.h"
#include "tazuapi/ResultCollector.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/plugin/DataTypeServices.h"
#include "tazuixo2/ruleset/testing/RuleHarness.h"
#include "tazuixo2/services/ServiceGuard.h"

namespace tazu::ixo2::fuzzing {

namespace iface = tazu::plugin2::iface;

namespace {

// The host objects of the process: settings, definition data and a
// logger whose lines from level 4 on each run keeps.
struct Host {
    Host() {
        auto logger = std::make_unique<host::HostLogger>(iface::LogError);
        environment.setLogger(std::move(logger));
        environment.setProgressEnabled(false);
    }
    host::HostEnvironment environment;
    host::Defdaten defdaten;
};

// Built on the first call and shared by every later one, so a setting made by one run stays until
// another run overwrites it.
Host& host() {
    static Host h;
    return h;
}

// The lines of one run, for as long as it lasts.
class RunLog {
public:
    // The logger is handed the address of this object's own vector, so the destructor has to
    // detach it again. Captures do not nest: the end of an inner RunLog would also switch off the
    // outer one, which is why structured() has finished before run() starts its own.
    RunLog() { host().environment.getLogger()->capture(&lines); }
    ~RunLog() { host().environment.getLogger()->capture(nullptr); }
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    std::vector<host::LogRecord> lines;
};

using ServicePtr = std::unique_ptr<iface::IMorvelDataProcessingService>;

// Takes a new context from the host environment on each call. The result can be null, and both
// callers test for that.
ServicePtr makeService(const DataTypeDefinition& definition) {
    return ServicePtr(kit::dataProcessingService(definition, "fuzzDataProcessing", host().environment.newContext()));
}

// A key the definition lacks gives an empty string, so the transfer document then carries an empty
// element.
std::string setting(const DataTypeDefinition& definition, const char* key) {
    const std::string* wert = definition.settings.find(key);
    return wert == nullptr ? std::string() : *wert;
}

// Searching backwards from position 0 can match only at the very start, so a line that merely
// quotes a guard text further in does not count.
bool isGuardLine(const std::string& text) {
    for (const char* anfang : {kGuardSpeichermangel, kGuardUnerwarteteAusnahme, kGuardUnbekannteAusnahme}) {
        if (text.rfind(anfang, 0) == 0) return true;
    }
    return false;
}

}  // namespace

RuleFuzzRun::RuleFuzzRun(const RuleFuzzTarget& target)
    : target(target), model(target.datenart, target.feldTabellen, target.container) {}

// The size is tested first, so empty input is never dereferenced. A blank or byte order mark
// before the '<' makes the bytes structured input.
bool RuleFuzzRun::isDocument(const std::uint8_t* data, std::size_t size) {
    return size > 0 && data[0] == '<';
}

// The encoding is only declared here, nothing is converted: the bytes in fall.nutzdaten have to be
// in the encoding that fall.latin9 selects.
std::string RuleFuzzRun::transferDocument(const FuzzCase& fall) const {
    const std::string ns = iface::kTransferNamespace;
    std::string doc = std::string("<?xml version=\"1.0\" encoding=\"") + (fall.latin9 ? "ISO-8859-15" : "UTF-8") +
                      "\"?>\n<Morvel xmlns=\"" + ns + "\" version=\"11\"><TransferHeader version=\"11\"><Verfahren>" +
                      setting(target.definition, "verfahren") + "</Verfahren><DatenArt>" +
                      setting(target.definition, "datenArt") + "</DatenArt><Vorgang>send-Auth</Vorgang>";
    // run() puts the same marker, and the same manufacturer id as below, into the request's
    // transferInfo; change them in both places.
    if (fall.testfall) doc += "<Testmerker>700000004</Testmerker>";
    doc +=
        "<HerstellerID>74931</HerstellerID></TransferHeader><DatenTeil><Nutzdatenblock>"
        "<NutzdatenHeader version=\"11\"><NutzdatenTicket>FZ0001</NutzdatenTicket><Empfaenger id=\"";
    doc += std::string(target.empfaengerId) + "\">" + target.empfaenger + "</Empfaenger></NutzdatenHeader><Nutzdaten>";
    doc += fall.nutzdaten;
    doc += "</Nutzdaten></Nutzdatenblock></DatenTeil></Morvel>\n";
    return doc;
}

std::vector<std::string> RuleFuzzRun::run(const std::uint8_t* data, std::size_t size) const {
    if (isDocument(data, size)) {
        const std::string eingabe = structured(data, size);
        // A document that yields no values arrives here as an empty string and is decoded like
        // input of size zero.
        return run(decodeCase(model, reinterpret_cast<const std::uint8_t*>(eingabe.data()), eingabe.size()));
    }
    return run(decodeCase(model, data, size));
}

std::vector<std::string> RuleFuzzRun::run(const FuzzCase& fall) const {
    std::vector<std::string> probleme;
    // Set for every case, so that the test date of the case before does not carry over.
    host().environment.getSettings().set(iface::kSettingTestDatum, fall.testDatum);
    RunLog log;
    host::ResultCollector collector;
    {
        // This block ends the service before the log is examined, so guard lines written while it
        // shuts down are still counted.
        const ServicePtr service = makeService(target.definition);
        if (service == nullptr) return {"Der Dienst zur Datenverarbeitung wurde nicht erzeugt"};
        host::ProcessingRequest request(transferDocument(fall));
        host::ProcessingParameters& p = request.parameters();
        p.plausiRequested = true;
        p.hinweisRequested = fall.hinweise;
        p.teilvalidierung = fall.teilvalidierung;
        p.teilvalidierungsFelder = fall.teilvalidierungsFelder;
        p.testfall = fall.testfall;
        p.datenartId = target.definition.registrationId;
        p.transferInfo.herstellerId = "74931";
        if (fall.testfall) p.transferInfo.testmerker = "700000004";
        // Zero means loaded. A document that is refused skips both later steps and is not a
        // problem in itself.
        if (service->loadNutzdaten(request, &collector) == 0) {
            service->processNutzdaten(request, &host().defdaten, collector);
            service->transformNutzdaten(request, &host().defdaten, &collector);
        }
        // The data list was made by the service's code: it goes first.
        request.releaseNutzdaten();
    }
    for (const host::Finding& f : collector.getFindings()) {
        const std::optional<std::string>& text = f.fields.meldungstext;
        // Ordinary findings show a rule that decided, which fuzzed values provoke all the time;
        // only a rule that failed to evaluate counts.
        if (text && testing::istAuswertungsfehler(*text)) {
            probleme.push_back("Regel " + f.fields.regelId.value_or("?") + " an " + f.fields.feldpfad.value_or("?") +
                               ": " + *text);
        }
    }
    for (const host::LogRecord& line : log.lines) {
        if (isGuardLine(line.text)) probleme.push_back(line.text);
    }
    return probleme;
}

std::string RuleFuzzRun::structured(const std::uint8_t* data, std::size_t size) const {
    const std::string eingabe(reinterpret_cast<const char*>(data), size);
    if (!isDocument(data, size)) return eingabe;
    std::vector<GivenValue> werte;
    {
        // Also keeps these lines apart from the capture that run() opens afterwards.
        RunLog log;  // what loading says of a sample is not the run's concern
        const ServicePtr service = makeService(target.definition);
        if (service == nullptr) return std::string();
        host::ProcessingRequest request(eingabe);
        host::ResultCollector collector;
        if (service->loadNutzdaten(request, &collector) == 0) {
            // Only the first block is read, and the iterator is gone again before the list it
            // walks is released.
            if (const IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten());
                liste != nullptr && liste->size() > 0) {
                const std::unique_ptr<morvelrules_48_0::IDatenIterator> it(liste->at(0).createIterator());
                for (; it != nullptr && it->hasNext(); it->next()) {
                    const morvelrules_48_0::IIdentifier* id = it->getIdentifier();
                    if (id != nullptr) werte.push_back({id->getPath(), id->getIndices(), it->getWert()});
                }
            }
        }
        request.releaseNutzdaten();
    }
    return werte.empty() ? std::string() : encodeValues(model, werte);
}

}  // namespace tazu::ixo2::fuzzing
