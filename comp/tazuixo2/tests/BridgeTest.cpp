// The bridge into the rule runtime: the validator step, the result, logger
// and definition-data adapters, and the services built on the meta model.
#include "FrameTestSupport.h"

#include "ProbeDatenart.h"
#include "ruleruntime/formats/LocalTime.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "ruleruntime/meta/ValidatorException.h"
#include "ruleruntime/meta/ValidierungsModus.h"
#include "tazu/plugin2/iface/ISettingsObject.h"
#include "tazuapi/Defdaten.h"
#include "tazuapi/HostFactoryTable.h"
#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "tazuixo2/steps/CheckFreigabedatumPruefen.h"
#include "tazuixo2/validator/DefdatenSteuernummerImpl.h"
#include "tazuixo2/validator/ExportedValidator.h"
#include "tazuixo2/model/IXOEErklDaten.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/validator/IxoErgebnisAdapter.h"
#include "tazuixo2/validator/IxoLoggerAdapter.h"
#include "tazuixo2/validator/IxoValidator.h"
#include "tazuixo2/services/PluginRegistration.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "tazuixo2/services/SelectListService.h"

#include <boost/date_time/posix_time/posix_time.hpp>

using namespace tazu::ixo2;
using frametest::capturedLog;
using frametest::FrameTest;
using frametest::loadFixture;
namespace iface = tazu::plugin2::iface;
namespace mr = morvelrules_48_0;
using tazu::host::FindingKind;

namespace {

// Records what the step hands to the validator; can throw.
class RecordingValidator : public mr::IIXValidator {
public:
    enum Verhalten { Normal, Validatorfehler, Laufzeitfehler };
    Verhalten verhalten = Normal;
    int calls = 0;
    int regelart = -1;
    boost::posix_time::ptime zeit;
    std::vector<std::pair<std::string, std::vector<int>>> felder;
    bool partial = false;

    std::vector<std::string> bedingungsNamen;

    void checkAll(mr::IDaten*, const mr::ApplikationsBedingungen& bedingungen, mr::IErgebnis*,
                  mr::ValidierungsModus* modus, mr::ILogger*) override {
        for (const auto& b : bedingungen)
            bedingungsNamen.push_back(b.first);
        record(*modus);
    }
    void check(mr::IDaten*, const mr::IdentifierSet& set, const mr::ApplikationsBedingungen&, mr::IErgebnis*,
               mr::ValidierungsModus* modus, mr::ILogger*) override {
        partial = true;
        for (const mr::IIdentifier* id : set)
            felder.emplace_back(id->getPath(), id->getIndices());
        record(*modus);
    }
    const mr::IMetaDatenartVZApp* getMetaDaten() const override { return &tazu_probe_1::probeMeta(); }
    boost::any getWert(const std::string&) const override { return boost::any(); }

private:
    void record(const mr::ValidierungsModus& modus) {
        ++calls;
        regelart = modus.regelart;
        zeit = modus.validierungszeit;
        if (verhalten == Validatorfehler)
            throw mr::ValidatorException("tazu", "1", "Probe", "Regel kaputt");
        if (verhalten == Laufzeitfehler)
            throw std::runtime_error("anders kaputt");
    }
};

struct Run {
    int result = -1;
    tazu::host::ResultCollector collector;
};

} // namespace

class Bridge : public FrameTest {
protected:
    int validate(mr::IIXValidator& validator, IXODaten& block, tazu::host::ProcessingParameters& parameters,
                 tazu::host::ResultCollector& collector, bool leereKontexte = true) {
        const std::unique_ptr<iface::IHostContext> context(env->newContext());
        tazu::host::Defdaten defdaten;
        IxoValidator step(validator, leereKontexte);
        return step.run(parameters, block, ProcessingContext(context.get(), &defdaten), collector);
    }
};

TEST_F(Bridge, RuleKindFollowsTheRequestedChecks) {
    struct Case {
        bool hinweise, plausi;
        int regelart;
    };
    for (const Case& c : {Case{true, true, 3}, Case{true, false, 1}, Case{false, true, 0}, Case{false, false, 0}}) {
        RecordingValidator validator;
        IXODaten block;
        tazu::host::ProcessingParameters parameters;
        parameters.hinweisRequested = c.hinweise;
        parameters.plausiRequested = c.plausi;
        tazu::host::ResultCollector collector;
        EXPECT_EQ(validate(validator, block, parameters, collector), rc::OK);
        EXPECT_EQ(validator.regelart, c.regelart);
    }
}

namespace {

// Settings that know no key at all, as a host answers that lacks one.
class UnknownSettings final : public iface::ISettingsObject {
public:
    int getString(const std::string&, std::string&) const override { return 1; }
    int getBool(const std::string&, bool&) const override { return 1; }
};

iface::ISettingsObject* unknownSettings(iface::IHostContext*) {
    static UnknownSettings settings;
    return &settings;
}

// Installs a settings factory for the scope, the host's again afterwards.
class SettingsFactoryScope {
public:
    explicit SettingsFactoryScope(iface::SettingsFactory factory)
        : previous_(tazu::host::HostFactoryTable::set(iface::FactorySettings,
                                                      reinterpret_cast<iface::UntypedFactory>(factory))) {}
    ~SettingsFactoryScope() { tazu::host::HostFactoryTable::set(iface::FactorySettings, previous_); }
    SettingsFactoryScope(const SettingsFactoryScope&) = delete;
    SettingsFactoryScope& operator=(const SettingsFactoryScope&) = delete;

private:
    iface::UntypedFactory previous_;
};

} // namespace

TEST_F(Bridge, WithoutATestDateTheRulesSeeTheTimeOfTheRun) {
    const auto validateNow = [&](RecordingValidator& validator) {
        IXODaten block;
        tazu::host::ProcessingParameters parameters;
        parameters.testfall = true;
        tazu::host::ResultCollector collector;
        const boost::posix_time::ptime before = mr::localNow();
        EXPECT_EQ(validate(validator, block, parameters, collector), rc::OK);
        EXPECT_EQ(validator.calls, 1);
        EXPECT_GE(validator.zeit, before);
        EXPECT_LE(validator.zeit, mr::localNow());
    };
    // The host's setting left unset reads empty: no test date, nothing logged.
    RecordingValidator unset;
    validateNow(unset);
    EXPECT_FALSE(capturedLog().contains("test.datum"));
    // A host that does not know the setting at all.
    const SettingsFactoryScope scope(&unknownSettings);
    RecordingValidator unknown;
    validateNow(unknown);
    EXPECT_TRUE(capturedLog().has(2, "Die Einstellung 'test.datum' ist unbekannt."));
}

TEST_F(Bridge, TestDateOnlyForTestCases) {
    struct Case {
        std::string datum;
        bool testfall;
        int expected;
        int calls;
    };
    const Case cases[] = {
        {"20230615", true, rc::OK, 1},
        {"20230615101500", true, rc::OK, 1},
        {"", false, rc::OK, 1},
        {"20230615", false, rc::TESTDATUM_ECHTFALL, 0},
        {"2023-06", true, rc::TESTDATUM_UNLESBAR, 0},
        {"2023061x", true, rc::TESTDATUM_UNLESBAR, 0},
    };
    for (const Case& c : cases) {
        env->getSettings().set(iface::kSettingTestDatum, c.datum);
        RecordingValidator validator;
        IXODaten block;
        tazu::host::ProcessingParameters parameters;
        parameters.testfall = c.testfall;
        tazu::host::ResultCollector collector;
        EXPECT_EQ(validate(validator, block, parameters, collector), c.expected) << c.datum;
        EXPECT_EQ(validator.calls, c.calls) << c.datum;
        if (c.datum == "20230615" && c.testfall) {
            EXPECT_EQ(validator.zeit, boost::posix_time::ptime(boost::gregorian::date(2023, 6, 15)));
        }
    }
    EXPECT_TRUE(capturedLog().contains("Fehler beim Auswerten des Test-Datums '2023-06': "));
}

TEST_F(Bridge, ValidatorExceptionBecomesAnInternalErrorOthersPassOn) {
    RecordingValidator validator;
    validator.verhalten = RecordingValidator::Validatorfehler;
    IXODaten block;
    tazu::host::ProcessingParameters parameters;
    tazu::host::ResultCollector collector;
    EXPECT_EQ(validate(validator, block, parameters, collector), rc::INTERN);
    EXPECT_TRUE(capturedLog().has(4, "Aufruf des Validators scheiterte: Regel kaputt"));
    validator.verhalten = RecordingValidator::Laufzeitfehler;
    EXPECT_THROW(validate(validator, block, parameters, collector), std::runtime_error);
}

TEST_F(Bridge, PartialValidationOfNamedFields) {
    RecordingValidator validator;
    IXODaten block;
    tazu::host::ProcessingParameters parameters;
    parameters.teilvalidierung = true;
    parameters.teilvalidierungsFelder = {"/Probe[1]/Anleger[2]/Name[1]", "kein Pfad", "/Probe/Allgemein/Bemerkung"};
    tazu::host::ResultCollector collector;
    EXPECT_EQ(validate(validator, block, parameters, collector), rc::OK);
    ASSERT_TRUE(validator.partial);
    std::sort(validator.felder.begin(), validator.felder.end());
    EXPECT_EQ(validator.felder, (std::vector<std::pair<std::string, std::vector<int>>>{
                                    {"/Probe/Allgemein/Bemerkung", {1, 1, 1}}, {"/Probe/Anleger/Name", {1, 2, 1}}}));
    // Without named fields the first-page fields of the context are taken;
    // the probe has no "/ESt1A", so the set stays empty.
    RecordingValidator ohne;
    parameters.teilvalidierungsFelder.clear();
    EXPECT_EQ(validate(ohne, block, parameters, collector), rc::OK);
    EXPECT_TRUE(ohne.partial);
    EXPECT_TRUE(ohne.felder.empty());
    EXPECT_TRUE(capturedLog().has(4, "Unerwarteter Fehler: MetaContainer für Kontext /ESt1A ist NULL."));
    mr::IdentifierSet felder;
    collectKontextContainer("/Probe", tazu_probe_1::probeMeta(), felder);
    ASSERT_EQ(felder.size(), 1u);  // Name is the probe's only first-page field
    EXPECT_EQ((*felder.begin())->getPath(), "/Probe/Allgemein/Name");
    EXPECT_EQ((*felder.begin())->getIndices(), (std::vector<int>{0, 0}));
    for (const mr::IIdentifier* id : felder)
        delete id;
}

TEST_F(Bridge, FindingsReachTheCollectorWithPathIndexesAndTexts) {
    tazu_probe_1::IXValidator_tazu_probe_1 validator;
    int loaded = -1;
    const auto request = loadFixture("findings.xml", loaded);
    ASSERT_EQ(loaded, rc::OK);
    IXODaten& block = asNutzdatenListe(request->getNutzdaten())->at(0);
    tazu::host::ProcessingParameters parameters;
    parameters.hinweisRequested = true;
    tazu::host::ResultCollector collector;
    EXPECT_EQ(validate(validator, block, parameters, collector), rc::FEHLER);
    const auto& f = collector.getFindings();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].kind, FindingKind::Error);
    EXPECT_EQ(f[0].fields.meldungsId, std::string("mandatoryField"));
    EXPECT_EQ(f[0].fields.regelId, std::string("formalePruefung"));
    EXPECT_EQ(f[0].fields.vordruckZeilennummer, std::string("3"));
    EXPECT_EQ(f[1].kind, FindingKind::Error);
    EXPECT_EQ(f[1].fields.ticket, std::string("T1"));
    EXPECT_EQ(f[1].fields.feldpfad, std::string("/Probe[1]/Anleger[2]/Nr[1]"));
    EXPECT_EQ(f[1].fields.regelId, std::string("/Probe/Anleger/AnlegerNr"));
    EXPECT_EQ(f[1].fields.meldungsId, std::string("1000100a"));
    EXPECT_EQ(f[1].fields.meldungstext, std::string("Zum Anleger fehlt die Nummer."));
    EXPECT_EQ(f[1].fields.privateKennnummer, std::string(""));
    EXPECT_FALSE(f[1].fields.usb.has_value());
    EXPECT_EQ(f[2].kind, FindingKind::Hint);
    EXPECT_EQ(f[2].fields.meldungsId, std::string("1000200"));
    EXPECT_FALSE(f[2].fields.vordruckZeilennummer.has_value());  // "0" is not reported
    EXPECT_EQ(tazu::host::ResultEntry::liveCount(), 0);

    // Only the hint rule when hints without plausibility are asked for.
    tazu::host::ResultCollector hints;
    parameters.plausiRequested = false;
    EXPECT_EQ(validate(validator, block, parameters, hints), rc::HINWEISE);
    EXPECT_EQ(hints.count(FindingKind::Hint), 1u);
    EXPECT_EQ(hints.count(FindingKind::Error), 0u);
}

TEST_F(Bridge, EmptyContextsCountAsErrorsOnlyWhenTheCheckIsOn) {
    tazu_probe_1::IXValidator_tazu_probe_1 validator;
    EXPECT_TRUE(isLeereKontextePruefungAktiv(tazu_probe_1::probeMeta()));
    int loaded = -1;
    const auto request = loadFixture("empty-context.xml", loaded);
    IXODaten& block = asNutzdatenListe(request->getNutzdaten())->at(0);
    tazu::host::ProcessingParameters parameters;
    tazu::host::ResultCollector collector;
    EXPECT_EQ(validate(validator, block, parameters, collector), rc::FEHLER);
    ASSERT_EQ(collector.count(FindingKind::FormalError), 1u);
    EXPECT_EQ(collector.getFindings()[0].fields.meldungstext, std::string("Der Kontext '/Probe[1]/Leer[1]' ist leer."));
    EXPECT_EQ(collector.getFindings()[0].fields.meldungsId, std::string("kontextLeer"));
    tazu::host::ResultCollector ohne;
    EXPECT_EQ(validate(validator, block, parameters, ohne, false), rc::OK);
    EXPECT_TRUE(ohne.getFindings().empty());
    EXPECT_TRUE(capturedLog().has(1, "Pruefung auf leere Kontexte explizit deaktiviert"));

    // Empty contexts among values of other paths: each is reported, in the
    // order of the data, and no field is taken for one.
    tazu::host::ResultCollector mehrere;
    int geladen = -1;
    const auto zweite = loadFixture("empty-contexts.xml", geladen);
    EXPECT_EQ(validate(validator, asNutzdatenListe(zweite->getNutzdaten())->at(0), parameters, mehrere), rc::FEHLER);
    std::vector<std::string> texte;
    for (const auto& finding : mehrere.getFindings())
        if (finding.fields.meldungsId == std::string("kontextLeer")) texte.push_back(finding.fields.meldungstext.value_or(""));
    EXPECT_EQ(texte, (std::vector<std::string>{"Der Kontext '/Probe[1]/Anleger[2]' ist leer.",
                                                "Der Kontext '/Probe[1]/Anleger[4]' ist leer.",
                                                "Der Kontext '/Probe[1]/Leer[1]' ist leer."}));

    // Built from the validator alone, the step takes the flag from the schema
    // version and logs only that decision.
    capturedLog().lines.clear();
    const IxoValidator step(validator);
    EXPECT_FALSE(capturedLog().contains("explizit"));
    EXPECT_TRUE(capturedLog().contains("Pruefung auf leere Kontexte aktiv"));
}

TEST_F(Bridge, ResultAdapterFillsEntriesAndCounts) {
    const mr::IMetaDatenartVZApp& meta = tazu_probe_1::probeMeta();
    IXOEErklDaten block;
    block.setNutzdatenTicket("T9");
    const IXOIdentifier nr("/Probe/Anleger/Nr", {1, 3, 1});
    const IXOIdentifier name("/Probe/Anleger/Name", {1, 3, 1}, 4);
    const IXOIdentifier ohneIndex("/Probe/Allgemein/Name", {-5, 2});
    block.addWert(&nr, "77");
    block.addPrivateKennnummer(name, "PK");
    tazu::host::ProcessingParameters parameters;
    parameters.testfall = true;
    tazu::host::ResultCollector collector;
    IxoErgebnisAdapter adapter(parameters, block, meta, collector);
    adapter.fuegeInfoEin("R", "M", &name, "info");
    adapter.fuegeFehlerEin("R", "testIDNummer", &name, "test");
    EXPECT_EQ(adapter.getAnzahl(), 0);
    EXPECT_TRUE(collector.getFindings().empty());
    adapter.fuegeHinweisEin("R0", "H1", &name, "hinweis");
    EXPECT_EQ(adapter.getAnzahl(), 0);
    EXPECT_EQ(adapter.getHinweisAnzahl(), 1);
    adapter.fuegeFehlerEin("R1", "F1", &name, "fehler");
    adapter.fuegeFehlerMitZusatzEin("R2", "F2", &ohneIndex, "zusatz", "fehler 2");
    EXPECT_EQ(adapter.getAnzahl(), 2);
    const auto& f = collector.getFindings();
    ASSERT_EQ(f.size(), 3u);
    const auto& e = f[1].fields;
    EXPECT_EQ(e.ticket, std::string("T9"));
    EXPECT_EQ(e.feldpfad, std::string("/Probe[1]/Anleger[3]/Name[1]"));
    EXPECT_EQ(e.ersterIndex, std::string("1"));
    EXPECT_EQ(e.letzterIndex, std::string("1"));
    EXPECT_EQ(e.usb, std::string("4"));
    EXPECT_EQ(e.privateKennnummer, std::string("PK"));
    EXPECT_EQ(e.vordruckZeilennummer, std::string("12"));
    EXPECT_EQ(e.indexfelder, (iface::Indexfelder{{"Nr", "77"}}));
    EXPECT_EQ(e.regelId, std::string("R1"));
    EXPECT_EQ(e.meldungsId, std::string("F1"));
    EXPECT_EQ(e.meldungstext, std::string("fehler"));
    EXPECT_EQ(f[2].fields.ersterIndex, std::string("0"));
    EXPECT_EQ(f[2].fields.letzterIndex, std::string("2"));
    EXPECT_FALSE(f[2].fields.usb.has_value());
    // Outside a test case a test identification number is an error.
    parameters.testfall = false;
    IxoErgebnisAdapter echt(parameters, block, meta, collector);
    echt.fuegeFehlerEin("R", "testIDNummer", &name, "test");
    EXPECT_EQ(echt.getAnzahl(), 1);
    // A plain block has no private Kennnummer to report.
    IXODaten plain;
    tazu::host::ResultCollector plainCollector;
    IxoErgebnisAdapter plainAdapter(parameters, plain, meta, plainCollector);
    plainAdapter.fuegeFehlerEin("R", "F", &name, "x");
    EXPECT_FALSE(plainCollector.getFindings()[0].fields.privateKennnummer.has_value());
}

TEST_F(Bridge, LoggerAdapterLevelsPrefixAndDebugSwitch) {
    const std::unique_ptr<iface::IHostContext> context(env->newContext());
    IxoLoggerAdapter logger(context.get());
    EXPECT_FALSE(logger.isDebugEnabled());
    EXPECT_FALSE(logger.isTraceEnabled());
    EXPECT_TRUE(logger.isInfoEnabled() && logger.isWarnEnabled() && logger.isErrorEnabled() && logger.isFatalEnabled());
    logger.debug("d");
    logger.info("i");
    logger.trace("t");
    logger.warn("x");
    logger.error("e");
    logger.fatal("f");
    EXPECT_EQ(capturedLog().lines, (std::vector<std::pair<int, std::string>>{
                                       {1, "IXO  d"}, {1, "IXO  i"}, {0, "IXO  t"}, {3, "IXO  x"}, {4, "IXO  e"}, {4, "IXO  f"}}));
    // The setting is read when the adapter is made, once per call of the
    // host, not for every value a reader stores.
    env->getSettings().set(iface::kSettingRuntimeDebug, "true");
    EXPECT_FALSE(logger.isDebugEnabled());
    const IxoLoggerAdapter later(context.get());
    EXPECT_TRUE(later.isDebugEnabled());
    EXPECT_TRUE(later.isTraceEnabled());
    const IxoLoggerAdapter ohneHost(nullptr);
    EXPECT_FALSE(ohneHost.isDebugEnabled());
}

TEST(DefdatenSteuernummerImpl, ReloadsItsObjectsPerCall) {
    const tazu::host::Defdaten defdaten;
    const DefdatenSteuernummerImpl adapter(&defdaten);
    const mr::IFormatierung* erste = adapter.getFormatierung(28);
    const int bezirk28 = erste->getStellenBezirk();
    const mr::IFormatierung* zweite = adapter.getFormatierung(0);
    EXPECT_EQ(erste, zweite);  // the same object, now with the second answer
    EXPECT_EQ(zweite->getStellenBezirk(), 0);
    EXPECT_GT(bezirk28, 0);
    EXPECT_EQ(adapter.getTextwert(91), "BY");
    EXPECT_TRUE(adapter.getZahlwert(9101));
    EXPECT_FALSE(adapter.getZahlwert(9999));
    EXPECT_TRUE(adapter.pruefeWert("BY"));
    const FormatierungImpl frisch;
    EXPECT_EQ(frisch.getStellenFinanzamt(), 0);
    EXPECT_EQ(frisch.getTrenner3(), "");
    const DefdatenSteuernummerImpl ohne(nullptr);
    EXPECT_FALSE(ohne.getZahlwert(9101));
    EXPECT_EQ(ohne.getPruefziffernverfahren(1, 2, 3)->getBezeichnung(), "");
}

TEST_F(FrameTest, SelectListsOfTheProbe) {
    tazu_probe_1::IXValidator_tazu_probe_1 validator;
    SelectListService service(validator, env->newContext());
    std::string xml = "alt";
    ASSERT_EQ(service.getSelectList("", xml), rc::OK);
    // Ordered by field path (the probe uses full paths), not by model order;
    // the empty value is an empty element.
    const std::size_t abrede = xml.find("<Feldkennung>/Probe/Allgemein/Abrede</Feldkennung>");
    const std::size_t rechtsform = xml.find("<Feldkennung>/Probe/Anleger/Rechtsform</Feldkennung>");
    ASSERT_NE(abrede, std::string::npos) << xml;
    ASSERT_NE(rechtsform, std::string::npos) << xml;
    EXPECT_LT(abrede, rechtsform);
    EXPECT_EQ(xml.find("<?xml"), 0u);
    EXPECT_NE(xml.find("<TazuGetAuswahlListen xmlns=\"http://tazu.example/schnittstelle/TazuGetAuswahlListen\">"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<ListenElement>GmbH</ListenElement>"), std::string::npos);
    EXPECT_NE(xml.find("<ListenElement/>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("Bemerkung"), std::string::npos);
    // One named field: the caller's identifier as given.
    ASSERT_EQ(service.getSelectList("Rechtsform_9", xml), rc::OK);
    EXPECT_NE(xml.find("<Feldkennung>Rechtsform_9</Feldkennung>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("Abrede"), std::string::npos);
    // A field that is no open enumeration has no list.
    EXPECT_EQ(service.getSelectList("Bemerkung_2", xml), rc::KEINE_AUSWAHLLISTE);
    EXPECT_EQ(xml, "");
    EXPECT_TRUE(capturedLog().has(2, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."));
    EXPECT_EQ(service.getSelectList("Gibtsnicht", xml), rc::KEINE_AUSWAHLLISTE);
    EXPECT_TRUE(capturedLog().has(1, "Keine Informationen zu Feld Gibtsnicht gefunden."));
    EXPECT_TRUE(capturedLog().has(2, "{{ Einstieg >>tazu::ixo2::SelectListService::getSelectList<<"));
}

namespace {
struct RecordingHost : iface::IPluginHost {
    std::vector<std::string> versions;
    std::vector<std::tuple<int, std::string, std::string, iface::PluginProperties>> registrations;
    void setVersions(const std::string& p, const std::string& f, const std::string& a) override {
        versions = {p, f, a};
    }
    int registerService(int type, const std::string& getter, const std::string& id,
                        const iface::PluginProperties& properties) override {
        registrations.emplace_back(type, getter, id, properties);
        return 0;
    }
};
} // namespace

TEST(PluginRegistration, OrderVersionsAndProperties) {
    tazu_probe_1::IXValidator_tazu_probe_1 validator;
    const iface::PluginProperties properties = buildPluginProperties(validator);
    EXPECT_EQ(properties, (iface::PluginProperties{{"Datenart", "Probe"},
                                                   {"IXO Runtime-Version", "48_0"},
                                                   {"Label-Information", "1.0"},
                                                   {"Version", "1"}}));
    RecordingHost host;
    const PluginServiceNames names{"Probe_1", "sl", "pi", "sr", "dp"};
    EXPECT_TRUE(initializePlugin(&host, validator, names, versionFromMarker("\u00a7TAZUVERSIONPROD=39, 2, 6, 0"),
                                 versionFromMarker("\u00a7TAZUVERSIONFILE=2023, 39, 2, 6"), buildDruckvorlageInfo("v.xml", "1.4")));
    EXPECT_EQ(host.versions, (std::vector<std::string>{"39, 2, 6, 0", "2023, 39, 2, 6", "39.2.0.0"}));
    ASSERT_EQ(host.registrations.size(), 4u);
    const int order[] = {1, 4, 7, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::get<0>(host.registrations[i]), order[i]);
        EXPECT_EQ(std::get<2>(host.registrations[i]), "Probe_1");
        EXPECT_EQ(std::get<3>(host.registrations[i]).count("Druckvorlage-Information"), i == 3 ? 1u : 0u);
    }
    EXPECT_EQ(std::get<3>(host.registrations[3]).at("Druckvorlage-Information"), "v.xml*1.4");
    std::list<int> types{5};
    appendPluginType(types);
    EXPECT_EQ(types, (std::list<int>{5, 2}));
}

namespace {

// A result sink whose error entry fails, as a broken host object would.
struct ThrowingSink : mr::IErgebnis {
    void fuegeInfoEin(const std::string&, const std::string&, const mr::IIdentifier*, const std::string&) override {}
    void fuegeHinweisEin(const std::string&, const std::string&, const mr::IIdentifier*, const std::string&) override {}
    void fuegeFehlerEin(const std::string&, const std::string&, const mr::IIdentifier*, const std::string&) override {
        throw std::runtime_error("Senke voll");
    }
    int getAnzahl() const override { return 0; }
};

struct TextLogger : mr::ILogger {
    mutable std::vector<std::string> errors;
    void debug(const std::string&) const override {}
    void info(const std::string&) const override {}
    void trace(const std::string&) const override {}
    void warn(const std::string&) const override {}
    void error(const std::string& t) const override { errors.push_back(t); }
    void fatal(const std::string&) const override {}
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
};

class FlakyValidator : public ExportedValidator {
public:
    explicit FlakyValidator(int& attempts)
        : ExportedValidator(
              "Validator_flaky", &tazu_probe_1::probeMeta,
              [](const mr::IMetaDatenartVZApp& meta) {
                  return const_cast<mr::MetaDatenartVZApp&>(static_cast<const mr::MetaDatenartVZApp&>(meta))
                      .getMetaDataValidierung();
              },
              [&attempts](const mr::IMetaDatenartVZApp&) -> std::unique_ptr<mr::IValidatorIntern> {
                  if (++attempts == 1)
                      throw std::runtime_error("erster Versuch scheitert");
                  return std::make_unique<tazu_probe_1::R_tazu_probe_1>();
              }) {}
    boost::any getWert(const std::string&) const override { return boost::any(); }
};

} // namespace

TEST_F(FrameTest, ValidatorLogsAndRethrowsWhatLeavesARun) {
    tazu_probe_1::IXValidator_tazu_probe_1 validator;
    int loaded = -1;
    const auto request = loadFixture("findings.xml", loaded);
    IXODaten& block = asNutzdatenListe(request->getNutzdaten())->at(0);
    ThrowingSink sink;
    TextLogger logger;
    mr::ValidierungsModus modus;
    EXPECT_THROW(validator.checkAll(&block, {}, &sink, &modus, &logger), std::runtime_error);
    ASSERT_EQ(logger.errors.size(), 1u);
    EXPECT_EQ(logger.errors[0], "Unerwarteter Fehler in Validator_tazu_probe_1::checkAll(): Senke voll");
    // The instance stays usable.
    tazu::host::ProcessingParameters parameters;
    tazu::host::ResultCollector collector;
    IxoErgebnisAdapter adapter(parameters, block, *validator.getMetaDaten(), collector);
    EXPECT_NO_THROW(validator.checkAll(&block, {}, &adapter, &modus, &logger));
    EXPECT_GT(adapter.getAnzahl(), 0);
}

TEST(ExportedValidator, AFailedInitialisationIsTriedAgain) {
    int attempts = 0;
    FlakyValidator validator(attempts);
    EXPECT_THROW(validator.getMetaDaten(), std::runtime_error);
    EXPECT_EQ(validator.getMetaDaten(), &tazu_probe_1::probeMeta());
    EXPECT_EQ(attempts, 2);
    validator.getMetaDaten();
    EXPECT_EQ(attempts, 2);
}

TEST_F(FrameTest, SelectListServiceOfAValidatorThatCannotInitialiseAnswersACode) {
    int attempts = 0;
    FlakyValidator validator(attempts);
    SelectListService service(validator, env->newContext());  // must not throw into the getter
    std::string xml;
    EXPECT_EQ(service.getSelectList("", xml), rc::INTERN);
    EXPECT_TRUE(capturedLog().contains("Interner Fehler: Meta-Informationen der Datenart nicht verfuegbar: "));
}

TEST_F(FrameTest, ReleaseDateRulesApplyOnlyWhenTheCaseIsSent) {
    const std::unique_ptr<IxoApplikationsbedingung> bedingung = makeCheckFreigabedatumPruefen();
    const mr::RtExternalIdentifier id("/Probe/Allgemein/Name", {1, 1, 1}, -2);
    const std::set<mr::RtInternalIdentifier> partial;
    const std::set<mr::RtExternalIdentifier> fehlerhaft;
    tazu::host::ProcessingParameters parameters;
    bedingung->setKontext(&parameters, nullptr, nullptr, nullptr);
    EXPECT_FALSE(bedingung->evaluate(nullptr, id, partial, fehlerhaft, nullptr));
    EXPECT_TRUE(capturedLog().has(
        2, "Pruefungen zum Freigabedatum werden deaktiviert, da kein Versand angefordert worden ist"));
    parameters.sendRequested = true;
    EXPECT_TRUE(bedingung->evaluate(nullptr, id, partial, fehlerhaft, nullptr));
    parameters.sendRequested = false;
    parameters.sendAuthenticatedRequested = true;
    EXPECT_TRUE(bedingung->evaluate(nullptr, id, partial, fehlerhaft, nullptr));
    // Registered on the validator step under its name.
    RecordingValidator validator;
    IxoValidator step(validator, false);
    step.registerFreigabedatumPruefen();
    IXODaten block;
    tazu::host::ResultCollector collector;
    EXPECT_EQ(step.run(parameters, block, ProcessingContext(nullptr, nullptr), collector), rc::OK);
    EXPECT_EQ(validator.bedingungsNamen, (std::vector<std::string>{"TAZU_DV_Freigabedatum_pruefen"}));
    // Without registration the validator gets no condition at all.
    RecordingValidator ohne;
    IxoValidator leer(ohne, false);
    leer.run(parameters, block, ProcessingContext(nullptr, nullptr), collector);
    EXPECT_TRUE(ohne.bedingungsNamen.empty());
}
