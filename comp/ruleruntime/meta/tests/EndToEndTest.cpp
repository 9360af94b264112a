// The test data type from its static description through reader, formal
// check, check mode, rule set and writer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/ErgebnisFacade.h"
#include "ruleruntime/meta/IXMLReader.h"
#include "ruleruntime/meta/IXMLWriter.h"
#include "ruleruntime/meta/ValidationCommand.h"
#include "RecordingLogger.h"
#include "TestDatenart.h"
#include "TestDoubles.h"
#include "TestRegelwerk.h"

namespace morvelrules_48_0 {
namespace {

const test::TestartMeta& meta() {
    static const test::TestartMeta m;
    return m;
}

// Also checks on the way that the reader had no findings. This holds for the faulty fixture too: a
// text that is too long or an unknown field is no matter for the reader and shows up in the
// validation.
DatenImpl lese(const std::string& fixture) {
    DatenImpl d;
    test::Steuerung steuerung;
    std::vector<LeseMeldung> meldungen;
    LeseZiel ziel;
    ziel.steuerung = &steuerung;
    ziel.daten = &d;
    boost::any_cast<const IXMLReader*>(meta().model.getWert("XMLReader"))
        ->read(test::readFixture(fixture), ziel, nullptr, &meldungen);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(steuerung.getVersion(), "1");
    return d;
}

// Holds the rule set, the logger and the sink for one validation run. The command refers to the
// first two by pointer, so this object has to outlive it.
struct Ergebnis {
    ErgebnisFacade sink;
    test::TestRegelwerk regeln;
    test::RecordingLogger logger;
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& e : sink.getEintraege()) out.push_back(e.schluessel);
        return out;
    }
};

// With pruefmodus 1 the rules are skipped once a formal error is reported, with 2 they run in any
// case. The regelart is handed on to the rule set, which records it in regelarten.
void validate(const DatenImpl& d, int pruefmodus, int regelart, Ergebnis& r) {
    ValidierungsModus m;
    m.pruefmodus = pruefmodus;
    m.regelart = regelart;
    ValidationCommand command(&r.regeln, &m, meta().model.getMetaDataValidierung(), &r.logger);
    command.validate(&d, {}, r.sink);
}

TEST(EndToEnd, CleanPayloadRunsTheRulesAndWritesBackUnchanged) {
    const DatenImpl d = lese("testart-payload.xml");
    Ergebnis r;
    validate(d, 1, 3, r);
    // The message is evaluated after a failed check alone, so keys()[0] is not touched when the
    // list is empty.
    EXPECT_TRUE(r.sink.getEintraege().empty()) << r.keys()[0];
    EXPECT_EQ(r.regeln.regelarten, std::vector<int>{3});
    const auto* writer = boost::any_cast<const IXMLWriter*>(meta().model.getWert("XMLWriter"));
    EXPECT_EQ(writer->write(&d, nullptr, nullptr, XMLWriterModus(), nullptr), test::readFixture("testart-payload.xml"));
}

TEST(EndToEnd, FormalFindingsOfAReadPayloadAndTheCheckModes) {
    const DatenImpl d = lese("testart-fehler.xml");
    // In the order of the data: paths, then indexes; unknown fields last.
    const std::vector<std::string> formal{"stringZuLang", "zuGrosseLfdNummer", "testIDNummer", "zuGrosseZeile",
                                          "feldUnbekannt"};
    Ergebnis streng;
    validate(d, 1, 3, streng);
    EXPECT_EQ(streng.keys(), formal);
    // Formal errors were reported under mode 1, so the rule set must not have been called at all.
    EXPECT_FALSE(streng.regeln.ran());

    Ergebnis immer;
    // The same data under mode 2: the formal findings stay as they were and the rule's finding is
    // added behind them.
    validate(d, 2, 0, immer);
    std::vector<std::string> mitRegel = formal;
    mitRegel.push_back("10001");  // the amount rule fires on the first person
    EXPECT_EQ(immer.keys(), mitRegel);
    EXPECT_EQ(immer.regeln.regelarten, std::vector<int>{0});

    Ergebnis hinweise;
    validate(d, 1, 1, hinweise);  // hints only: no formal error is reported, so the rules run
    EXPECT_TRUE(hinweise.sink.getEintraege().empty());
    EXPECT_EQ(hinweise.regeln.regelarten, std::vector<int>{1});
}

TEST(EndToEnd, PartialValidationRunsOnlyForTheNamedFields) {
    const DatenImpl d = lese("testart-fehler.xml");
    Ergebnis r;
    // Set up by hand because the validate helper runs the full validation.
    ValidierungsModus m;
    m.pruefmodus = 2;
    m.regelart = 0;
    // The set passed below holds a pointer to this object, so it must stay alive until
    // validatePartial returns.
    const RtExternalIdentifier betrag("/Person/Betrag", {1, 1}, -2);
    ValidationCommand command(&r.regeln, &m, meta().model.getMetaDataValidierung(), &r.logger);
    command.validatePartial(&d, IdentifierSet{&betrag}, {}, r.sink);
    // Index checks and unknown elements concern every value; the values
    // of other fields are not tested (no "stringZuLang", no "testIDNummer").
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"zuGrosseLfdNummer", "zuGrosseZeile", "feldUnbekannt", "10001"}));
    // Checked with ASSERT because the next lines access element 0. One entry means that the rule
    // set was called once.
    ASSERT_EQ(r.regeln.partial.size(), 1u);
    ASSERT_EQ(r.regeln.partial[0].size(), 1u);
    // The rule set knows the field by a name with an underscore: /Person/Betrag arrives as
    // Person_Betrag.
    EXPECT_EQ(r.regeln.partial[0].begin()->first, "Person_Betrag");
}

}  // namespace
}  // namespace morvelrules_48_0
