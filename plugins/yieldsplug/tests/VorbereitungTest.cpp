// The print preparation of each payload generation on a data block in
// memory: the sender blocks and their numbering, the kind of declaration
// and its period, the tax number, the output file name, and which class a
// print run registers.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "FakePrintDaten.h"
#include "PrintTestSupport.h"
#include "print/Druckklassen.h"
#include "print/KapEStInvStGVorbereitung.h"
#include "print/KapEStInvStGVorbereitung_Bis10.h"
#include "print/KapEStInvStGVorbereitung_Bis7.h"
#include "print/KapEStInvStGVorbereitung_Bis8.h"
#include "print/KapEStInvStGVorbereitung_BisV5.h"
#include "tazu/print2/DataField.h"
#include "tazu/print2/DataSetServiceTAZUDataImpl.h"
#include "tazu/print2/FormatStateVariables.h"
#include "tazu/print2/PrintNames.h"
#include "tazu/print2/SimplyTypedMap.h"
#include "tazuapi/ProcessingParameters.h"

namespace tazu::kapestinvstg {
namespace {

using print2::DataField;
using print2::DataSetServiceTAZUDataImpl;
using print2::Ptr;

// Runs a print class on data in memory. A test fills fields, calls lauf and reads the results back
// through exportiert and global. The members exist anew for each test, but within one test exports
// collects the results of several runs unless it is replaced.
class Vorbereitung : public ::testing::Test {
protected:
    // Wires the print state before each test. The view receives raw pointers to params and
    // defdaten, which works because they are members of the same fixture.
    void SetUp() override {
        view.setParameters(&params);
        view.setDefdaten(&defdaten);
        // Maps the tax number as it stands in the payload to its printed form. The tests that
        // expect 24/815/08151 in an export depend on this entry.
        defdaten.steuernummern = {{"2324081508151", "24/815/08151"}};
        // This name becomes the middle part of the output file name in the test for version 7.
        params.transferInfo.bezeichnung = "KapESt";
        // The lookup runs when a print class asks for a field, not here, so a test may fill or
        // change fields after SetUp and between two runs. For an unknown name it returns false and
        // leaves out untouched, and that is how the tests present a missing field.
        service = new DataSetServiceTAZUDataImpl(&view, [this](const std::string& name, Ptr<DataField>& out) {
            const auto it = fields.find(name);
            if (it == fields.end()) return false;
            DataField::Description d;
            d.fieldId = name;
            d.value = it->second;
            out = Ptr<DataField>(new DataField(d));
            return true;
        });
        // The print classes find their data through this service name in the state. The last
        // fixture test puts a service without data under the same name in a state of its own.
        s.state.setService(DataSetServiceTAZUDataImpl::getDataSetServiceName(), service);
        // Differs on purpose-relevant digits from the plug-in version 39, 2, 4, 0 that the first
        // test expects, so a mix-up of the two globals would be noticed.
        s.globals->setStringVariable("tazu.print.tazuPrintVersion", "39, 2, 6, 0");
        s.globals->setIntVariable(print2::getTAZUPRINT2_CONTEXT_PRINT_MODE(), 2);
        // The texts a print class copies from its configuration. The tests expect them word for
        // word in the exports, so a change here has to be made there too.
        config.setStringVariable("k_vordruckname_1", "Anmeldung");
        config.setStringVariable("k_vordruckname_2", "Zahlung");
        config.setStringVariable("k_kapeanm", "Kapitalertragsteuer-Anmeldung");
        config.setStringVariable("k_anmzahl36a", "Anmeldung der Zahlung");
        config.setStringVariable("absender.vertreter.ueberschrift", "Vertreter:");
        config.setStringVariable("absender.berater.ueberschrift", "Berater:");
    }

    // Returns an exported text, or the marker <fehlt> if the name was not exported.
    // getStringVariable leaves v as it is for an unknown name, so the marker separates a missing
    // export from one set to the empty string; two tests below depend on that difference.
    std::string exportiert(const std::string& name) const {
        std::string v = "<fehlt>";
        exports.getStringVariable(name, v);
        return v;
    }
    // The same reading with the same marker, but from the global variables of the state, where the
    // print classes put the plug-in's name and version.
    std::string global(const std::string& name) const {
        std::string v = "<fehlt>";
        s.globals->getStringVariable(name, v);
        return v;
    }
    // One run of one class: it reads the state and config and writes to exports and to the
    // globals.
    void lauf(print2::FormatFixationExternalClass& klasse) { klasse.fixate(s.state, {}, config, exports); }

    print2::testing::CapturingLogger logger;
    print2::testing::StateWithStores s;
    print2::testing::FakePrintDaten view{"x.pdf"};
    print2::testing::StubDefdaten defdaten;
    host::ProcessingParameters params;
    std::map<std::string, std::string> fields;
    Ptr<DataSetServiceTAZUDataImpl> service;
    print2::SimplyTypedMap config;
    print2::SimplyTypedMap exports;
};

// The complete case for the current generation: both senders, the kind of declaration, its period
// and the tax number, each traced from its payload field to its export.
TEST_F(Vorbereitung, RegistrationWithRepresentativeAndAdviser) {
    fields = {{"/KapEStInvStG/KapEAnm", "X"},
              {"/KapEStInvStG/KapEStAnm/AnmKJ", "2024"},
              {"/KapEStInvStG/StNr", "2324081508151"},
              {"/KapEStInvStG/Allg_Ang/Vertreter/Bezeichnung", "Muster KVG"},
              {"/KapEStInvStG/Schlusserklaerung/Berater/Mitwirkung/Bezeichnung", "Kanzlei Beispiel"}};
    KapEStInvStGVorbereitung klasse;
    lauf(klasse);
    EXPECT_EQ(global("tazu.print.PluginName"), "yieldsplug");
    EXPECT_EQ(global("tazu.print.PluginVersion"), "39, 2, 4, 0");
    // With both senders present, the representative takes block 1 and the adviser block 2. The
    // heading of a block comes from the configuration entry of its role.
    EXPECT_EQ(exportiert("export.absender.1.name"), "Muster KVG");
    EXPECT_EQ(exportiert("export.absender.1.ueberschrift"), "Vertreter:");
    EXPECT_EQ(exportiert("export.absender.2.name"), "Kanzlei Beispiel");
    EXPECT_EQ(exportiert("export.k_vordruckname"), "Anmeldung");
    EXPECT_EQ(exportiert("Vordruckueberschrift"), "Kapitalertragsteuer-Anmeldung");
    EXPECT_EQ(exportiert("export.anmeldungszeitraum"), "Kalenderjahr 2024");
    EXPECT_EQ(exportiert("export.meta.unterfallart"), "KapEStInvStG");
    // The payload holds 2324081508151; the export shows the form that SetUp assigned to it.
    EXPECT_EQ(exportiert("export.steuernummer"), "24/815/08151");
}

// Blocks are numbered by the senders that are present, not by role: the adviser moves up to block
// 1 and brings his own heading along. The missing kind and tax number are logged, and the run
// still finishes.
TEST_F(Vorbereitung, AnAdviserAloneIsBlockOne) {
    fields = {{"/KapEStInvStG/Schlusserklaerung/Berater/Mitwirkung/Bezeichnung", "Kanzlei Beispiel"}};
    KapEStInvStGVorbereitung klasse;
    lauf(klasse);
    EXPECT_EQ(exportiert("export.absender.1.name"), "Kanzlei Beispiel");
    EXPECT_EQ(exportiert("export.absender.1.ueberschrift"), "Berater:");
    // Block 2 is not exported at all here. A representative alone behaves differently, as the next
    // test shows: there the second heading exists and is empty.
    EXPECT_EQ(exportiert("export.absender.2.name"), "<fehlt>");
    EXPECT_EQ(exportiert("export.absender.2.ueberschrift"), "<fehlt>");
    EXPECT_TRUE(logger.contains(4, "Kann Typ der Anmeldung nicht aus den Nutzdaten extrahieren"));
    EXPECT_TRUE(logger.contains(4, "Kann Steuernummer nicht aus den Nutzdaten extrahieren"));
    // Without a registration or payment marker there is no form to choose, so no form name is
    // exported, not even an empty one.
    EXPECT_EQ(exportiert("export.k_vordruckname"), "<fehlt>");
}

// A representative without an adviser leaves no adviser heading behind.
TEST_F(Vorbereitung, ARepresentativeAloneLeavesNoSecondHeading) {
    fields = {{"/KapEStInvStG/Allg_Ang/Vertreter/Bezeichnung", "Muster KVG"}};
    KapEStInvStGVorbereitung klasse;
    lauf(klasse);
    EXPECT_EQ(exportiert("export.absender.1.name"), "Muster KVG");
    // The empty string and not <fehlt>: the variable is exported, with no text in it.
    EXPECT_EQ(exportiert("export.absender.2.ueberschrift"), "");
}

TEST_F(Vorbereitung, TheRegistrationMarkerWinsOverThePaymentMarker) {
    // Both markers are set, together with the period field of either kind. The outcome thus
    // depends on the order in which the markers are examined and not on which data happen to be
    // there.
    fields = {{"/KapEStInvStG/KapEAnm", "X"},
              {"/KapEStInvStG/AnmZahl36a", "X"},
              {"/KapEStInvStG/KapEStAnm/AnmKJ", "2024"},
              {"/KapEStInvStG/Anm_Zahlung_P31_3/LetzterTagGeschaeftsjahr", "31.12.2024"}};
    KapEStInvStGVorbereitung klasse;
    lauf(klasse);
    EXPECT_EQ(exportiert("export.k_vordruckname"), "Anmeldung");
    EXPECT_EQ(exportiert("export.anmeldungszeitraum"), "Kalenderjahr 2024");

    // Removes the marker and leaves AnmKJ in place. The period must now come from
    // LetzterTagGeschaeftsjahr, which shows that the marker decides and not the mere presence of a
    // year.
    fields.erase("/KapEStInvStG/KapEAnm");
    // Without an empty store, values left by the first run could satisfy the expectations below.
    exports = print2::SimplyTypedMap();
    lauf(klasse);
    EXPECT_EQ(exportiert("export.k_vordruckname"), "Zahlung");
    EXPECT_EQ(exportiert("Vordruckueberschrift"), "Anmeldung der Zahlung");
    EXPECT_EQ(exportiert("export.anmeldungszeitraum"), "Anmeldung zum 31.12.2024");
}

// The period of a payment in the generation up to version 8, from a date
// of eight digits, of six, and of fewer than the cut needs.
TEST_F(Vorbereitung, PaymentPeriodUpToVersion8) {
    // Pairs of payload value and expected period. 20240315 is cut into year 2024, month 03 and day
    // 15; a day of 00 falls back to the month name, a value without a month to the calendar year,
    // and the two digits of 20 are printed as they are instead of being cut past their end.
    const struct {
        const char* wert;
        const char* zeitraum;
    } faelle[] = {
        {"20240315", "Anmeldung zum 15.03.2024"},
        {"20240300", "März 2024"},
        {"202403", "März 2024"},
        {"2024", "Kalenderjahr 2024"},
        {"20", "Kalenderjahr 20"},
    };
    for (const auto& f : faelle) {
        // This generation keeps the marker and the date below Allgemein. The payment marker makes
        // the class read AnmZtr1 for the period.
        fields = {{"/KapEStInvStG/Allgemein/AnmZahl36a", "X"}, {"/KapEStInvStG/Allgemein/AnmZtr1", f.wert}};
        exports = print2::SimplyTypedMap();
        KapEStInvStGVorbereitung_Bis8 klasse;
        lauf(klasse);
        EXPECT_EQ(exportiert("export.anmeldungszeitraum"), f.zeitraum) << f.wert;
    }
    // The logger collects the lines of the whole loop, so this asks that at least one of the
    // values was reported as incomplete, without saying which.
    EXPECT_TRUE(logger.containsText("ist kein vollstaendiges Datum"));
}

TEST_F(Vorbereitung, UpToVersion10ReadsTheGeneralDataAndAddresses) {
    // The older layout: general data below Allgemein, the tax number as BuStNr and the
    // representative with an address of separate parts.
    fields = {{"/KapEStInvStG/Allgemein/KapEAnm", "X"},
              {"/KapEStInvStG/Allgemein/AnmKJ", "2009"},
              {"/KapEStInvStG/Allgemein/BuStNr", "2324081508151"},
              {"/KapEStInvStG/Vertreter/Kapitalgesellschaft", "Alte KAG"},
              {"/KapEStInvStG/Vertreter/Adresse/StrAdrInl/Str", "Hauptstr."},
              {"/KapEStInvStG/Vertreter/Adresse/StrAdrInl/Hausnummer", "1"},
              {"/KapEStInvStG/Vertreter/Adresse/StrAdrInl/PLZ", "30159"},
              {"/KapEStInvStG/Vertreter/Adresse/StrAdrInl/Ort", "Hannover"}};
    KapEStInvStGVorbereitung_Bis10 klasse;
    lauf(klasse);
    EXPECT_EQ(exportiert("export.absender.1.name"), "Alte KAG");
    // Street and house number are joined by one blank, as are postcode and town in the line below.
    EXPECT_EQ(exportiert("export.absender.1.strasseMitHausNr"), "Hauptstr. 1");
    EXPECT_EQ(exportiert("export.absender.1.plzort"), "30159 Hannover");
    EXPECT_EQ(exportiert("export.anmeldungszeitraum"), "Kalenderjahr 2009");
    EXPECT_EQ(exportiert("export.steuernummer"), "24/815/08151");
}

TEST_F(Vorbereitung, UpToVersion7ThePeriodFieldAndTheFileName) {
    fields = {{"/KapEStInvStG/AnmZtr", "2024"}, {"/KapEStInvStG/BuStNr", "2324081508151"}};
    KapEStInvStGVorbereitung_Bis7 klasse;
    lauf(klasse);
    EXPECT_EQ(exportiert("export.feld.AnmZtr"), "2024");
    EXPECT_EQ(exportiert("export.anmeldungszeitraum"), "Kalenderjahr 2024");
    // Put together from the period 2024, the name KapESt from the transfer information, the tax
    // number and .pdf. The number is used as the payload has it: the printed form 24/815/08151
    // would bring path separators into the name.
    EXPECT_EQ(exportiert("tazuprint.output.filename"), "2024KapESt2324081508151.pdf");
}

// A payload value in the file name never names another directory.
TEST_F(Vorbereitung, PayloadValuesInTheFileNameStayOneComponent) {
    // Both values that go into the file name carry separators, one as a relative path and one as
    // an absolute path.
    fields = {{"/KapEStInvStG/AnmZtr", "../../etc/x"}, {"/KapEStInvStG/BuStNr", "/tmp/y"}};
    params.vorschau = true;
    KapEStInvStGVorbereitung_Bis7 klasse;
    lauf(klasse);
    const std::string name = exportiert("tazuprint.output.filename");
    EXPECT_EQ(name.find('/'), std::string::npos) << name;
    // Also guards the check above against passing for nothing: had no name been exported, name
    // would be <fehlt>, which contains no slash either. The preview flag shows up as _Preview
    // before the extension.
    EXPECT_NE(name.find("_Preview.pdf"), std::string::npos) << name;
}

TEST_F(Vorbereitung, UpToVersion5SendersFromNamedFields) {
    // The oldest generation has another root element, KapEStIn, and names its sender fields in
    // full instead of nesting addresses.
    fields = {{"/KapEStIn/Berater/Berater_Bezeichnung", "Kanzlei"},
              {"/KapEStIn/Berater/Berater_Name", "Muster"},
              {"/KapEStIn/Nicht_zugeordnet/AnmZtr", "2005"}};
    KapEStInvStGVorbereitung_BisV5 klasse;
    lauf(klasse);
    EXPECT_NE(exportiert("export.absender.1.name").find("Kanzlei"), std::string::npos);
    EXPECT_EQ(exportiert("export.anmeldungszeitraum"), "Kalenderjahr 2005");
}

TEST_F(Vorbereitung, WithoutPrintDataOnlyTheGlobalsAreSet) {
    // A state of its own, because the one in the fixture already holds a service with data. The
    // service registered here gets no view and an empty lookup function.
    print2::testing::StateWithStores ohne;
    ohne.state.setService(DataSetServiceTAZUDataImpl::getDataSetServiceName(),
                          Ptr<print2::BaseObject>(new DataSetServiceTAZUDataImpl(nullptr, {})));
    KapEStInvStGVorbereitung klasse;
    klasse.fixate(ohne.state, {}, config, exports);
    std::string name;
    // Read directly, since global looks into the fixture's state, which this run does not touch.
    ohne.globals->getStringVariable("tazu.print.PluginName", name);
    EXPECT_EQ(name, "yieldsplug");
    EXPECT_TRUE(logger.contains(4, "Keine Steuerfalldaten vorhanden"));
    // The run ends after the error is logged, before the first export that the other tests see, so
    // the variable is missing and not empty.
    EXPECT_EQ(exportiert("export.meta.unterfallart"), "<fehlt>");
}

// Checks the limits between the generations. Without the newer model the application version is
// ignored, so even 2024 gives the oldest class. Otherwise the version counts as a number: compared
// as text, 10 would sort before 7. From 11 on, and for an empty version, the current class is
// chosen.
TEST(KapEStDruckklassen, ChosenByModelAndApplicationVersion) {
    EXPECT_STREQ(druckklasseFuer(false, "2024"), "KapEStInvStGVorbereitung_BisV5");
    EXPECT_STREQ(druckklasseFuer(true, "6"), "KapEStInvStGVorbereitung_Bis7");
    EXPECT_STREQ(druckklasseFuer(true, "7"), "KapEStInvStGVorbereitung_Bis7");
    EXPECT_STREQ(druckklasseFuer(true, "8"), "KapEStInvStGVorbereitung_Bis8");
    EXPECT_STREQ(druckklasseFuer(true, "10"), "KapEStInvStGVorbereitung_Bis10");
    EXPECT_STREQ(druckklasseFuer(true, "11"), "KapEStInvStGVorbereitung");
    EXPECT_STREQ(druckklasseFuer(true, ""), "KapEStInvStGVorbereitung");
    EXPECT_STREQ(druckklasseFuer(true, "2024"), "KapEStInvStGVorbereitung");
}

}  // namespace
}  // namespace tazu::kapestinvstg
