/*
 * Exercises BaseFixation2 both as a full run through fixate and by calling its export steps one at
 * a time. A fixture supplies a print state with global variables, a data service backed by plain
 * maps, and parameters the tests alter before the call. Results are then read back from the export
 * map, the global variables and the captured log. Several tests pin down the difference between a
 * variable that is absent and one that is exported empty, so the reading helpers use a marker text
 * for absence.
 */
#include "FakePrintDaten.h"
#include "PrintTestSupport.h"

#include "tazuixo2/print/fixations/BaseFixation2.h"

#include "tazu/print2/DataSetServiceTAZUDataImpl.h"
#include "tazu/print2/PrintException.h"
#include "tazu/print2/PrintNames.h"
#include "tazuapi/ProcessingParameters.h"

#include <gtest/gtest.h>

#include <map>

namespace tazu::print2::businesslogic {
namespace {

using print2::testing::CapturingLogger;

// Records the extension hooks of the operating mode.
class RecordingFixation : public BaseFixation2 {
public:
    void exportErweiterung1(Ptr<FormatStateVariables>&) override { hooks += "client;"; }
    void exportErweiterung2(Ptr<FormatStateVariables>&) override { hooks += "server;"; }
    // Appended to and not overwritten, so a hook that ran twice or in addition to the other one
    // would show in the comparison.
    std::string hooks;
};

// Sets up a state that satisfies the preconditions of fixate. The view gets the addresses of
// params and defdaten, and the field lookup captures the fixture, so tests can change params,
// fields and properties after SetUp and the service still sees the new contents.
class FixationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        view.setParameters(&params);
        view.setDefdaten(&defdaten);
        // Stands in for the data set: a name found in `fields` becomes a data field, and an
        // unknown name returns false and leaves `out` untouched.
        service = new DataSetServiceTAZUDataImpl(&view, [this](const std::string& name, Ptr<DataField>& out) {
            const auto it = fields.find(name);
            if (it == fields.end()) {
                return false;
            }
            DataField::Description d;
            d.fieldId = name;
            d.value = it->second;
            // A field gets a property only if the test listed one under its name; the pair holds
            // the property's name and its value.
            const auto p = properties.find(name);
            out = p == properties.end()
                      ? Ptr<DataField>(new DataField(d))
                      : Ptr<DataField>(print2::testing::makeItem(d, {{p->second.first, PropertyValue(p->second.second)}}));
            return true;
        });
        s.state.setService(DataSetServiceTAZUDataImpl::getDataSetServiceName(), service);
        s.globals->setStringVariable("tazu.print.tazuPrintVersion", "39, 2, 6, 0");
        s.globals->setStringVariable("tazu.print.PluginName", "fundsplug");
        s.globals->setStringVariable("tazu.print.PluginVersion", "39, 2, 6, 0");
        // Baseline for the tests: mode "2" is expected to run the client hook, and print mode 2 in
        // the next line is expected to read as LIVE.
        s.globals->setStringVariable("tazu.betriebsmodus", "2");
        s.globals->setIntVariable(getTAZUPRINT2_CONTEXT_PRINT_MODE(), 2);
    }

    std::string exported(const std::string& name) const {
        // The marker survives when the lookup finds nothing, which tells an absent variable from
        // one exported as an empty string.
        std::string v = "<fehlt>";
        exports.getStringVariable(name, v);
        return v;
    }
    // The same marker for variables that fixate writes to the global store and not to the exports.
    std::string global(const std::string& name) const {
        std::string v = "<fehlt>";
        s.globals->getStringVariable(name, v);
        return v;
    }
    void run() { fixation.fixate(s.state, {}, config, exports); }

    // Declared first, so it is built before the other members and destroyed after them.
    CapturingLogger logger;
    print2::testing::StateWithStores s;
    print2::testing::FakePrintDaten view{"x.pdf"};
    print2::testing::StubDefdaten defdaten;
    host::ProcessingParameters params;
    std::map<std::string, std::string> fields;
    std::map<std::string, std::pair<std::string, std::string>> properties;
    Ptr<DataSetServiceTAZUDataImpl> service;
    SimplyTypedMap config;
    SimplyTypedMap exports;
    RecordingFixation fixation;
};

TEST_F(FixationFixture, StandardRunExportsTheStandardVariables) {
    params.transferInfo.testmerker = "700000004";
    params.transferInfo.hashcode = "ABC123";
    // Fourteen digits, year first; the run is expected to split them into 31.01.2024 and 23:59:59.
    params.transferInfo.uebermittlungszeitpunkt = "20240131235959";
    params.transferInfo.signiert = true;
    params.fusstext = "Fuss";
    params.teilvalidierung = true;
    config.setStringVariable("feldvariablen.feldids", "86,87");
    // Field 88 is not in `fields`. As an optional id it must neither end the run nor leave an
    // empty variable, so the table below expects the marker for it.
    config.setStringVariable("feldvariablen.feldids.optional", "88");
    config.setStringVariable("prefix.feldvariablen", "export.feld.");
    fields = {{"86", "eins"}, {"87", "zwei"}};
    run();
    const std::map<std::string, std::string> expected = {
        {"datensatz.testmerker", "700000004"},
        {"export.steuerfall.istTestfall", "ja"},
        {"export.meta.fusstext", "Fuss"},
        {"export.meta.programmversion", "gedruckt mit TAZU-Print 39.2.6/fundsplug 39.2.6"},
        {"export.hashcode", "ABC123"},
        {"export.meta.datenuebermittlung.datum", "31.01.2024"},
        {"export.meta.datenuebermittlung.zeit", "23:59:59"},
        {"export.feld.86", "eins"},
        {"export.feld.87", "zwei"},
        {"export.feld.88", "<fehlt>"},
        {"export.druckmodus", "LIVE"},
        {"export.druckmodus.hinweis", " "},
        {"export.ist_erste_seite_druck", "1"},
        {"export.meta.copyright", ""},
    };
    // The name is streamed into the message because a failed comparison would otherwise not say
    // which table entry it belongs to.
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(value, exported(name)) << name;
    }
    // The signature state and operating mode are expected in the global store, so they cannot be
    // part of the export table above.
    EXPECT_EQ("ja", global("export.steuerfall.istSigniert"));
    EXPECT_EQ("client", global("export.tazuprint.betriebsmodus"));
    EXPECT_EQ("client;", fixation.hooks);
}

// Runs with the parameters' defaults. Hash code, footer and transmission date must stay absent,
// while the first-page flag and the signature state still get their negative values.
TEST_F(FixationFixture, EmptyOptionalInputsSetNothing) {
    run();
    EXPECT_EQ("<fehlt>", exported("export.hashcode"));
    EXPECT_EQ("<fehlt>", exported("export.meta.fusstext"));
    EXPECT_EQ("<fehlt>", exported("export.meta.datenuebermittlung.datum"));
    EXPECT_EQ("0", exported("export.ist_erste_seite_druck"));
    EXPECT_EQ("nein", global("export.steuerfall.istSigniert"));
    EXPECT_TRUE(logger.contains(1, "Uebermittlungszeitpunkt nicht gesetzt!"));
}

TEST_F(FixationFixture, MissingPreconditionsEndTheRunWithPrintException) {
    {
        // This state has its stores but no data service registered.
        print2::testing::StateWithStores noService;
        EXPECT_THROW(fixation.fixate(noService.state, {}, config, exports), PrintException);
    }
    {
        print2::testing::StateWithStores noView;
        // Here the service is registered, but it was built with a null view and an empty lookup,
        // so finding the service alone is not enough for a run.
        noView.state.setService(DataSetServiceTAZUDataImpl::getDataSetServiceName(),
                                Ptr<BaseObject>(new DataSetServiceTAZUDataImpl(nullptr, {})));
        EXPECT_THROW(fixation.fixate(noView.state, {}, config, exports), PrintException);
    }
    // A bare state with a valid service isolates the missing global variables. The exception is
    // caught by hand because its message is checked as well.
    FormatState noGlobals;
    noGlobals.setService(DataSetServiceTAZUDataImpl::getDataSetServiceName(), service);
    try {
        fixation.fixate(noGlobals, {}, config, exports);
        // Reached if nothing was thrown; FAIL records a fatal failure and returns from the test.
        FAIL();
    } catch (const PrintException& e) {
        EXPECT_EQ("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", e.getMessage());
    }
    EXPECT_THROW(fixation.istSigniert(nullptr), PrintException);
}

TEST_F(FixationFixture, TestMarkers) {
    // An empty marker or one made up of zeros is no test case; a single other digit is enough, as
    // in "700000004". The marker itself is exported in both situations, even when empty.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "nein"}, {"000000000", "nein"}, {"", "nein"}, {"1", "ja"}, {"700000004", "ja"}};
    for (const auto& [marker, expected] : cases) {
        params.transferInfo.testmerker = marker;
        fixation.exportTestfall(service, exports);
        EXPECT_EQ(expected, exported("export.steuerfall.istTestfall")) << marker;
        EXPECT_EQ(marker, exported("datensatz.testmerker"));
    }
}

TEST_F(FixationFixture, OperatingModes) {
    // An absent host value falls back to client, and an unreadable one gives "unbekannt" without a
    // hook. The last case shows that a mode already in the global store wins over host value "1"
    // and that no hook runs for it.
    const struct {
        const char* hostValue; // nullptr: absent
        const char* preset;    // nullptr: absent
        const char* expected;
        const char* hooks;
    } cases[] = {
        {"2", nullptr, "client", "client;"},
        {"1", nullptr, "server", "server;"},
        {"x", nullptr, "unbekannt", ""},
        {nullptr, nullptr, "client", "client;"},
        {"1", "client", "client", ""},
    };
    for (const auto& c : cases) {
        // A new state and a new fixation for each case: a mode left in the global store would act
        // as a preset for the next one, and the recorded hooks would add up.
        print2::testing::StateWithStores st;
        st.state.setService(DataSetServiceTAZUDataImpl::getDataSetServiceName(), service);
        if (c.hostValue) st.globals->setStringVariable("tazu.betriebsmodus", c.hostValue);
        if (c.preset) st.globals->setStringVariable("export.tazuprint.betriebsmodus", c.preset);
        RecordingFixation f;
        f.exportOperatingMode(st.state, st.globals);
        std::string mode;
        st.globals->getStringVariable("export.tazuprint.betriebsmodus", mode);
        EXPECT_EQ(c.expected, mode) << (c.hostValue ? c.hostValue : "absent");
        EXPECT_EQ(c.hooks, f.hooks);
    }
    // The message belongs to the "x" case, whose text is reported as 0; the next one belongs to
    // the cases with no host value.
    EXPECT_TRUE(logger.contains(4, "Unbekannter Betriebsmodus von tazuprint: 0"));
    EXPECT_TRUE(logger.contains(3, "Betriebsmodus per Variable tazu.betriebsmodus NICHT angegeben"));
    // The global store is passed in directly, so what this state lacks for the call is its own
    // content, such as the data service.
    FormatState bare;
    EXPECT_THROW(fixation.exportOperatingMode(bare, s.globals), PrintException);
}

TEST_F(FixationFixture, PrintModes) {
    // Mode 0 is a known value with its own name, while 7 and -1 lie outside the range and share
    // the name for invalid modes. LIVE has a blank as its hint, not an empty text.
    const struct {
        int mode;
        const char* name;
        const char* hint;
    } cases[] = {{0, "UNKNOWN", "Unbekannter Druckmodus"}, {1, "PREVIEW", "*** Vorschau ***"}, {2, "LIVE", " "},
                 {3, "DEBUG", "*** Debugversion ***"},      {7, "UNGUELTIG", "Ungueltiger Druckmodus"},
                 {-1, "UNGUELTIG", "Ungueltiger Druckmodus"}};
    for (const auto& c : cases) {
        fixation.exportDruckmodus(c.mode, exports);
        EXPECT_EQ(c.name, exported("export.druckmodus")) << c.mode;
        EXPECT_EQ(c.hint, exported("export.druckmodus.hinweis")) << c.mode;
    }
    EXPECT_TRUE(logger.contains(4, "Ungueltiger Druckmodus"));
}

TEST_F(FixationFixture, VersionTexts) {
    // The last comma-separated part is dropped and the others are joined by points: "1,2" becomes
    // "1". A text without a comma has nothing to drop and stays whole.
    const std::pair<const char*, const char*> versions[] = {
        {"39, 2, 6, 0", "39.2.6"}, {"5", "5"}, {"", ""}, {"1,2", "1"}};
    for (const auto& [in, out] : versions) {
        EXPECT_EQ(out, fixation.formatVersion(in)) << in;
    }
    // The prefix is removed only at the front and may be the whole text, which then leaves an
    // empty string.
    EXPECT_EQ("Abc", fixation.stripCheckPrefix("checkAbc"));
    EXPECT_EQ("fundsplug", fixation.stripCheckPrefix("fundsplug"));
    EXPECT_EQ("", fixation.stripCheckPrefix("check"));
}

TEST_F(FixationFixture, DebugVariablesOnlyInDebugModeAndUpToTheFirstGap) {
    // Number 2 is missing on purpose: counting starts at 1 and stops at the first absent field, so
    // the third one must not be exported although it exists.
    fields = {{"TazuPrintDebugVariable.1", "wert1"}, {"TazuPrintDebugVariable.3", "wert3"}};
    // The property on the debug field names the export variable that receives the field's value,
    // so "wert1" goes to export.debug.eins.
    properties = {{"TazuPrintDebugVariable.1", {"TazuPrintDebugVariable", "export.debug.eins"}},
                  {"TazuPrintDebugVariable.3", {"TazuPrintDebugVariable", "export.debug.drei"}}};
    // SetUp left the print mode at 2, so this first call must export nothing and log the reason.
    fixation.exportDebugVariablen(s.state, exports, "TazuPrintDebugVariable");
    EXPECT_EQ("<fehlt>", exported("export.debug.eins"));
    EXPECT_TRUE(logger.contains(1, "nur im Druckmodus >DEBUG< moeglich"));
    // Mode 3 is DEBUG; the same call now takes effect.
    s.globals->setIntVariable(getTAZUPRINT2_CONTEXT_PRINT_MODE(), 3);
    fixation.exportDebugVariablen(s.state, exports, "TazuPrintDebugVariable");
    EXPECT_EQ("wert1", exported("export.debug.eins"));
    EXPECT_EQ("<fehlt>", exported("export.debug.drei"));
}

TEST_F(FixationFixture, TaxNumberAndNames) {
    // The stub knows this one number. Any other fails to convert, as the call with "1" further
    // down needs.
    defdaten.steuernummern = {{"9198012345678", "198/123/45678"}};
    config.setStringVariable("prefix.steuernummer", "Steuernummer ");
    EXPECT_TRUE(fixation.exportSteuernummer(&defdaten, "9198012345678", config, exports, "export.steuernummer"));
    EXPECT_EQ("Steuernummer 198/123/45678", exported("export.steuernummer"));
    // A failed conversion returns false and leaves the target variable absent, so the raw number
    // does not reach the printout.
    EXPECT_FALSE(fixation.exportSteuernummer(&defdaten, "1", config, exports, "export.andere"));
    EXPECT_EQ("<fehlt>", exported("export.andere"));
    EXPECT_TRUE(logger.contains(4, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren"));

    // Surname comes before first name, and the two persons are joined by "und". One part is enough
    // for a person: "/N1" with "/V2" gives "Muster und Max". An equal surname is still printed for
    // both. With no names at all, "ja" for optional exports an empty text, and otherwise the
    // variable stays absent.
    const struct {
        std::map<std::string, std::string> data;
        const char* optional;
        const char* expected;
    } cases[] = {
        {{{"/N1", "Muster"}, {"/V1", "Erika"}, {"/N2", "Muster"}}, "", "Muster Erika und Muster"},
        {{{"/N1", "Muster"}, {"/N2", "Muster"}, {"/V2", "Max"}}, "", "Muster und Muster Max"},
        {{{"/N1", "Muster"}, {"/V2", "Max"}}, "", "Muster und Max"},
        {{{"/V1", "Erika"}}, "", "Erika"},
        {{}, "ja", ""},
        {{}, "", "<fehlt>"},
    };
    config.setStringVariable("feldid.stpfl1.nachname", "/N1");
    config.setStringVariable("feldid.stpfl1.vorname", "/V1");
    config.setStringVariable("feldid.stpfl2.nachname", "/N2");
    config.setStringVariable("feldid.stpfl2.vorname", "/V2");
    for (const auto& c : cases) {
        fields = c.data;
        // Cleared for each case, because the last one expects an absent variable and would
        // otherwise find the text of the case before.
        exports = SimplyTypedMap();
        config.setStringVariable("stpfl.name.optional", c.optional);
        fixation.exportSteuernamen(service, config, exports);
        EXPECT_EQ(c.expected, exported("export.steuernamen"));
    }
    EXPECT_TRUE(logger.contains(4, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >/N1< oder >/V1<"));
}

TEST_F(FixationFixture, SenderBlocks) {
    config.setStringVariable("absender.prefix.telefonnr", "Tel.: ");
    // The name objects hold field names without their path; an empty string marks a part this
    // sender does not have.
    const AbsenderFeldnamen berater("", "", "", "StB_Namenzeile1", "", "", "Telefon", "");
    const AbsenderZusatzFeldnamen adresse("Strasse", "", "", "", "PLZOrt", "", "", "");
    const AbsenderZusatzFeldnamen leer;
    fields = {{"/S/StB_Namenzeile1", "Steuerbüro Klein"}, {"/S/Telefon", "0221 123"}, {"/S/PLZOrt", "50667 Köln"}};
    // The path prefix is put before each name, so "PLZOrt" is looked up as "/S/PLZOrt".
    // "/S/Strasse" has no data, which leaves the street variable absent without making the call
    // fail.
    EXPECT_TRUE(fixation.exportAbsender(s.state, config, exports, 1, "Berater:", 0, "/S/", berater, adresse, leer,
                                        leer));
    EXPECT_EQ("Berater:", exported("export.absender.1.ueberschrift"));
    EXPECT_EQ("Steuerbüro Klein", exported("export.absender.1.name"));
    EXPECT_EQ("<fehlt>", exported("export.absender.1.strasseMitHausNr"));
    EXPECT_EQ("50667 Köln", exported("export.absender.1.plzort"));
    EXPECT_EQ("Tel.: 0221 123", exported("export.absender.1.telefonnr"));

    // The same fields with 5 in place of 0 after the heading: the call returns false and exports
    // no name, yet the heading has already been written.
    EXPECT_FALSE(fixation.exportAbsender(s.state, config, exports, 2, "Kopf", 5, "/S/", berater, adresse, leer, leer));
    EXPECT_EQ("Kopf", exported("export.absender.2.ueberschrift"));
    EXPECT_EQ("<fehlt>", exported("export.absender.2.name"));

    // This block takes its name from Bezeichnung_Vertreter and has no address names; its town line
    // is expected as an empty text, not as absent.
    const AbsenderFeldnamen vertreter("", "Bezeichnung_Vertreter", "", "", "", "", "", "");
    fields = {{"/A/Bezeichnung_Vertreter", "Fonds GmbH"}};
    EXPECT_TRUE(fixation.exportAbsender(s.state, config, exports, 3, "Übermittelt von:", 2, "/A/", vertreter, leer,
                                        leer, leer));
    EXPECT_EQ("Fonds GmbH", exported("export.absender.3.name"));
    EXPECT_EQ("", exported("export.absender.3.plzort"));

    // The parts come from separate fields here. Without a surname under "/N" the name keeps its
    // joining blank, as "Erika ", and the house number "007" loses its leading zeros.
    fields = {{"/V", "Erika"}, {"/STR", "Weg"}, {"/NR", "007"}, {"/PLZ", "10115"}, {"/ORT", "Berlin"}};
    EXPECT_TRUE(fixation.exportAbsenderAusFeldern(s.state, config, exports, 4, "Von", "/V", "/N", "/F", "/STR", "/NR",
                                                  "", "/PLZ", "/ORT", "", "", "", "", "", "", "", ""));
    EXPECT_EQ("Erika ", exported("export.absender.4.name"));
    EXPECT_EQ("Weg 7", exported("export.absender.4.strasseMitHausNr"));
    EXPECT_EQ("10115 Berlin", exported("export.absender.4.plzort"));
    // With no field left to find, the call must report false.
    fields.clear();
    EXPECT_FALSE(fixation.exportAbsenderAusFeldern(s.state, config, exports, 5, "Von", "/V", "/N", "/F", "", "", "", "",
                                                   "", "", "", "", "", "", "", "", ""));
    // A state without the data service gives false and a log entry here, where fixate would throw.
    FormatState bare;
    EXPECT_FALSE(fixation.exportAbsender(bare, config, exports, 6, "x", 0, "/S/", berater, adresse, leer, leer));
    EXPECT_TRUE(logger.contains(4, "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!"));
}

TEST_F(FixationFixture, PeriodTexts) {
    // "42" is the second quarter and "3" the month of March; an empty code and "19" both mean the
    // whole year. Codes that cannot be resolved, "13" and "x", leave a blank and the year, and the
    // call still returns true.
    const std::pair<const char*, const char*> cases[] = {
        {"42", "2. Kalendervierteljahr 2024"}, {"3", "März 2024"}, {"", "Kalenderjahr 2024"},
        {"19", "Kalenderjahr 2024"},           {"13", " 2024"},    {"x", " 2024"}};
    for (const auto& [code, expected] : cases) {
        EXPECT_TRUE(fixation.exportAnmeldungszeitraum(exports, "export.zeitraum", "2024", code));
        EXPECT_EQ(expected, exported("export.zeitraum")) << code;
    }
    EXPECT_TRUE(logger.contains(4, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: 13 - wird ignoriert"));
}

TEST_F(FixationFixture, BlockDescriptionAndOutputFileName) {
    // t2 and t4 stay unset, so the texts expected below can come from t1, t3 and t5 alone.
    config.setStringVariable("t1", "Erster Satz. Zweiter Satz");
    config.setStringVariable("t3", "Drei");
    config.setStringVariable("t5", "Linie");
    // For this document type the description is split after the first sentence into two numbered
    // variables, and the unnumbered one holds "-".
    exports.setStringVariable("export.dokument.typ", "FZD");
    fixation.exportBlockbeschreibung(true, true, "t1", "t2", "t3", "t4", "t5", config, exports);
    EXPECT_EQ("-", exported("export.block103031.beschreibung"));
    EXPECT_EQ("Erster Satz.", exported("export.block103031.beschreibung.1"));
    EXPECT_EQ("Zweiter Satz", exported("export.block103031.beschreibung.2"));
    // Another document type gets the same text undivided.
    exports.setStringVariable("export.dokument.typ", "ANDERE");
    fixation.exportBlockbeschreibung(true, true, "t1", "t2", "t3", "t4", "t5", config, exports);
    EXPECT_EQ("Erster Satz. Zweiter Satz", exported("export.block103031.beschreibung"));
    // With the first flag false the text comes from t3 instead of t1.
    fixation.exportBlockbeschreibung(false, true, "t1", "t2", "t3", "t4", "t5", config, exports);
    EXPECT_EQ("Drei", exported("export.block103031.beschreibung"));
    EXPECT_EQ("Linie", exported("export.block1030.unterschriftlinie"));

    params.transferInfo.bezeichnung = "Fall7";
    // Preview adds "_Preview" after the suffix: "P_", "Fall7" and "_S" become
    // "P_Fall7_S_Preview.pdf".
    params.vorschau = true;
    fixation.exportOutputFilename(&params, "P_", "_S", exports);
    EXPECT_EQ("P_Fall7_S_Preview.pdf", exported("tazuprint.output.filename"));
    fixation.exportUnterfallart("InvStG51Feststellung", exports);
    EXPECT_EQ("InvStG51Feststellung", exported("export.meta.unterfallart"));
}

} // namespace
} // namespace tazu::print2::businesslogic
