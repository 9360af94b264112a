// The rule fuzzers' shared part on a small data type of its own: how the
// bytes become a payload and a run's options, how a sample becomes a
// seed, and that the check of a run catches a rule that fails while it
// evaluates and an exception that reaches an operation's guard.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ruleruntime/core/RuleFrame.h"
#include "ruleruntime/formats/FormatParameter.h"
#include "tazuixo2/plugin/DataTypeDefinition.h"
#include "tazuixo2/plugin/LegaleZeichen.h"
#include "tazuixo2/plugin/TableMeta.h"
#include "tazuixo2/plugin/TableValidator.h"
#include "tazuixo2/ruleset/TableRuleSet.h"
#include "tazuixo2/ruleset/fuzzing/FuzzInput.h"
#include "tazuixo2/ruleset/fuzzing/RuleFuzzRun.h"
#include "tazuixo2/steps/LoopNutzdaten.h"
#include "tazuixo2/steps/NutzdatenProcessingSteps.h"
#include "tazuixo2/steps/ProcessingSteps.h"
#include "tazuixo2/validator/IxoValidator.h"

using namespace morvelrules_48_0;
using namespace tazu::ixo2;
using namespace tazu::ixo2::fuzzing;

namespace {

// The payloads the tests expect carry the name Kit and the namespace given here, so kKopf has to
// follow a change to either.
const DatenartBeschreibung kDatenart = {"48.0.0", '.',
                                        "Kit",    0,
                                        2000,     "1",
                                        "tazu",   "1.0",
                                        "",       false,
                                        true,     "Kit",
                                        "2.0",    "http://tazu.example/kit/v1",
                                        "2",      "http://tazu.example/anhaenge/v2",
                                        true,     nullptr};
const StringParameter kText = {1, 20, 1, 20, nullptr, nullptr, false, false};
// The decoder's edge values for Betrag come from this format. One test expects -1 for such a
// value, so other limits here call for another expectation there.
const ZahlParameter kZahl = {false, true, false, 3, 2, 2, -1, 1, -1, 6, false, "", ""};

// Sets what differs between the fields and gives the remaining members the same values throughout.
// `parameter` is an untyped pointer, so the compiler can't check it against `code`: in this table
// 1 goes with a StringParameter and 0 with a ZahlParameter.
constexpr FeldBeschreibung feld(std::int32_t nr, const char* unique, const char* pfad, std::uint32_t code,
                                const void* parameter) {
    return FeldBeschreibung{nr,    unique, pfad,    1,     code, parameter, "",      "", "",      false,  "",
                            false, false,  nullptr, false, -1,   0,         nullptr, 0,  nullptr, nullptr};
}

// The position matters, as the fuzz bytes name a field by its index: 0 is Name, 1 is Art, 2 is
// Betrag. A field inserted in between shifts the meaning of the byte sequences below. The row with
// null names closes the table.
const FeldBeschreibung kFelder[] = {
    feld(0, "Name", "/Kit/Kopf/Name", 1, &kText),
    feld(1, "Art", "/Kit/Zeile/Art", 1, &kText),
    feld(2, "Betrag", "/Kit/Zeile/Betrag", 0, &kZahl),
    FeldBeschreibung{0,     nullptr, nullptr, 0,     0, nullptr, nullptr, nullptr, nullptr, false,  nullptr,
                     false, false,   nullptr, false, 0, 0,       nullptr, 0,       nullptr, nullptr},
};
const FeldBeschreibung* const kFeldTabellen[] = {kFelder, nullptr};
// Chosen by index as well: 1 is /Kit/Kopf, 2 is /Kit/Zeile. The 5 is the maximum of rows, which
// makes six rows the "one beyond the maximum" of the tests. The null path closes the table.
const ContainerBeschreibung kContainer[] = {
    {"/Kit", 1, "", -1, "", nullptr},
    {"/Kit/Kopf", 1, "", -1, "", nullptr},
    {"/Kit/Zeile", 5, "", -1, "", nullptr},
    {nullptr, 0, "", -1, "", nullptr},
};

const TableMeta& kitMeta() {
    // Built at the first call and kept from then on, so the references and pointers handed out
    // from it stay valid.
    static const TableMeta meta({kDatenart, kFeldTabellen, kContainer, nullptr, kLegaleZeichen, kLegaleZeichenAnzahl});
    return meta;
}

// A rule made to fail: it raises while it evaluates a row of kind "B".
class R_kit : public TableRuleSet {
public:
    explicit R_kit(const RuleSetTables& tables) : TableRuleSet(tables, *kitMeta().getMetaDataValidierung()) {}

    // The name ties several places together: the catalogue and the loop list spell it "mvk_Wirft",
    // the binding passes "Wirft". A renamed rule has to be renamed in all of them.
    void mvk_Wirft(MainValidatorController& ctrl, const RuleIndexes& indexes) const {
        RuleFrame frame(ctrl, "/Kit/Zeile/Wirft", kFehlerRegel);
        // The third entry is the row: it runs from 1 to the number of rows, capped at 5 like the
        // container's maximum. If the restriction to `indexes` leaves nothing, there is nothing to
        // evaluate.
        if (!frame.instanceSpace({kAlle, 1, 1, 1}, {kAlle, 1, frame.cappedCount(1, 5), 1}).restrictTo(indexes)) {
            return;
        }
        // kCur stands at the row's place, so Art is read from the row the iteration is at.
        const FieldReference art = relativeRef("Art", {1, kCur, 1});
        frame.reportWhere("Art", "K1", "nie", [&](const IterationState& s) -> bool {
            // The throw depends on the value "B", so a test decides through its payload whether
            // the rule fails.
            if (holds(ctrl.compareStringLiteral(Equal, ctrl.getString(s, art), "B"))) {
                throw std::runtime_error("kaputt");
            }
            // The rule reports no violation of its own. A problem found in a run with it therefore
            // stems from the exception.
            return false;
        });
    }
};

const RuleDeclaration kKatalog[] = {{"mvk_Wirft", "/Kit/Zeile/Wirft", kFehlerRegel}};
const RuleBinding kBindungen[] = {TAZU_BIND_RULE(R_kit, Wirft, "Art")};
const TableSpan<RuleBinding> kAlleBindungen[] = {kBindungen};
const char* const kProZeile[] = {"mvk_Wirft"};
// Names the rules to run through kProZeile; mvk_Wirft is the one entry there.
const ElementLoop kSchleifen[] = {{"Kit", 1, kProZeile, {}, {}}};

IIXValidator& kitValidator() {
    // One shared instance, which keeps the returned reference valid. The function is itself what
    // definitionMit stores, so the validator isn't built before something asks for it.
    static TableValidator validator(
        "Validator_kit", kDatenart, &kitMeta, [](const TableMeta&) -> std::unique_ptr<IValidatorIntern> {
            // The members are filled by position, so the empty braces are needed to bring
            // kSchleifen to its place.
            return std::make_unique<R_kit>(RuleSetTables{kKatalog, kAlleBindungen, {}, {}, {}, kSchleifen, {}});
        });
    return validator;
}

// Two levels: the outer list holds the loop over the blocks, and the loop owns the inner list with
// the validation, which thus runs per block.
std::unique_ptr<ProcessingSteps> kitSteps(IIXValidator& validator, const DataProcessingInfo&) {
    auto proBlock = std::make_unique<NutzdatenProcessingSteps>();
    proBlock->add(std::make_unique<IxoValidator>(validator));
    auto steps = std::make_unique<ProcessingSteps>("Kit-Verarbeitung");
    steps->add(std::make_unique<LoopNutzdaten>(std::move(proBlock)));
    return steps;
}

// Throws instead of returning a result code, so that the exception travels up to the operation
// that runs the steps.
class KaputterSchritt : public IProcessingStep {
public:
    int run(tazu::plugin2::iface::IProcessingRequest&, const ProcessingContext&,
            tazu::plugin2::iface::IResultCollector&) override {
        throw std::logic_error("Schritt kaputt");
    }
};

// The throwing step stands directly in the outer list, without a loop over blocks, so it doesn't
// depend on what the payload holds.
std::unique_ptr<ProcessingSteps> kaputteSteps(IIXValidator&, const DataProcessingInfo&) {
    auto steps = std::make_unique<ProcessingSteps>("Kit-Verarbeitung");
    steps->add(std::make_unique<KaputterSchritt>());
    return steps;
}

// The definitions made here differ in their step list alone. The service name at the end turns up
// again in the message that the test of the guard expects.
DataTypeDefinition definitionMit(StepListFactory steps) {
    DataTypeDefinition d{"Kit_1",
                         "\xC2\xA7TAZUVERSIONPROD=1, 0, 0, 0",
                         "\xC2\xA7TAZUVERSIONFILE=1, 0, 0, 0",
                         SettingsList{{"verfahren", "KitVerfahren"}, {"datenArt", "Kit"}},
                         {"", "", nullptr, 0},
                         kitValidator,
                         steps,
                         "KitDataProcessingService"};
    d.exml = true;
    d.transform = true;
    return d;
}

// Must stay above kZiel: objects of one source file are initialised in the order of their
// definition, and kZiel is built from this one.
const DataTypeDefinition kKit = definitionMit(kitSteps);
const RuleFuzzTarget kZiel{kKit, kDatenart, kFeldTabellen, kContainer, "F", "1"};

// Takes int so that numbers and characters can be mixed in one list; a value beyond 255 would be
// cut to its low byte.
std::vector<std::uint8_t> bytes(std::initializer_list<int> werte) {
    return std::vector<std::uint8_t>(werte.begin(), werte.end());
}

// Returns the problems the run found; an empty list means it passed.
std::vector<std::string> lauf(const RuleFuzzRun& run, const std::string& eingabe) {
    return run.run(reinterpret_cast<const std::uint8_t*>(eingabe.data()), eingabe.size());
}

const std::string kKopf = "<Kit xmlns=\"http://tazu.example/kit/v1\" version=\"1\">";

}  // namespace

// Traced on {0, 0, 0, 1, 1, 0, 0xF0, 1, 'B'}: options 0, kind 0 for a field, 0 and 1 for field 1,
// Art. Index bytes 1 and 0 mean the second row and its first Art, and 0xF0, 1, 'B' is a literal
// text of length one. The first row is written empty so that the value stays in the second. Kind 1
// repeats a container, kind 2 puts an element where the form has none.
TEST(RuleFuzzInput, TheBytesChooseFieldsIndexesValuesRepetitionsAndUnknownElements) {
    const RuleFuzzRun run(kZiel);
    struct Fall {
        const char* was;
        std::vector<std::uint8_t> eingabe;
        std::string nutzdaten;
    };
    // Options byte, then commands: kind, field or container (2 bytes), an
    // index byte per layer below the document element, then a value.
    const Fall faelle[] = {
        {"nothing", bytes({}), kKopf + "</Kit>"},
        {"a second row leaves the first empty", bytes({0, 0, 0, 1, 1, 0, 0xF0, 1, 'B'}),
         kKopf + "<Zeile></Zeile><Zeile><Art>B</Art></Zeile></Kit>"},
        {"an index byte from 0xFC is one beyond the maximum", bytes({0, 0, 0, 1, 0xFC, 0, 0xF0, 1, 'B'}),
         kKopf + "<Zeile></Zeile><Zeile></Zeile><Zeile></Zeile><Zeile></Zeile><Zeile></Zeile><Zeile><Art>B</Art></"
                 "Zeile></Kit>"},
        {"a row repeated to one beyond the maximum", bytes({0, 0, 0, 1, 0, 0, 0xF0, 1, 'A', 1, 0, 2, 2}),
         kKopf + "<Zeile><Art>A</Art></Zeile><Zeile><Art>A</Art></Zeile><Zeile><Art>A</Art></Zeile>"
                 "<Zeile><Art>A</Art></Zeile><Zeile><Art>A</Art></Zeile><Zeile><Art>A</Art></Zeile></Kit>"},
        {"fields in the form's order, an edge value of the number format",
         bytes({0, 0, 0, 2, 0, 0, 1, 0, 0, 1, 0, 0, 0xF0, 1, 'A'}),
         kKopf + "<Zeile><Art>A</Art><Betrag>-1</Betrag></Zeile></Kit>"},
        {"an element the data type does not know", bytes({0, 2, 0, 1, 0, 0, 0xF0, 1, 'x'}),
         kKopf + "<Kopf><Unbekannt>x</Unbekannt></Kopf></Kit>"},
        {"a field's name in another container", bytes({0, 2, 0, 1, 0, 3, 0xF0, 0}),
         kKopf + "<Kopf><Art></Art></Kopf></Kit>"},
        {"markup in a value is text", bytes({0, 0, 0, 0, 0, 0, 0xF0, 3, '<', '&', '>'}),
         kKopf + "<Kopf><Name>&lt;&amp;&gt;</Name></Kopf></Kit>"},
    };
    // The comparison is on the whole payload text, so order counts: in the case with Betrag the
    // bytes name it before Art, and the output still has Art first, as in the field table.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(decodeCase(run.getModel(), f.eingabe.data(), f.eingabe.size()).nutzdaten, f.nutzdaten);
    }
}

TEST(RuleFuzzInput, TheOptionsByteChoosesTheRunsOptions) {
    const RuleFuzzRun run(kZiel);
    // 0x1F sets the five lowest bits, and five options are found switched on below. The bytes
    // behind it supply what those options need, the field for the partial validation and the test
    // date.
    const std::vector<std::uint8_t> alle = bytes({0x1F, 2, 1, 0, 0, 0});
    const FuzzCase fall = decodeCase(run.getModel(), alle.data(), alle.size());
    EXPECT_TRUE(fall.hinweise);
    EXPECT_TRUE(fall.teilvalidierung);
    EXPECT_EQ(fall.teilvalidierungsFelder, std::vector<std::string>{"/Kit[1]/Kopf[1]/Name[1]"});
    EXPECT_TRUE(fall.testfall);
    EXPECT_EQ(fall.testDatum, "20240229");
    EXPECT_TRUE(fall.latin9);
    // Two of the options must also reach the document: latin9 as its declared encoding, testfall
    // as the Testmerker element.
    EXPECT_NE(run.transferDocument(fall).find("encoding=\"ISO-8859-15\""), std::string::npos);
    EXPECT_NE(run.transferDocument(fall).find("<Testmerker>"), std::string::npos);

    // A lone zero byte switches the options off and gives no command.
    const std::vector<std::uint8_t> keine = bytes({0});
    const FuzzCase schlicht = decodeCase(run.getModel(), keine.data(), keine.size());
    EXPECT_FALSE(schlicht.hinweise || schlicht.teilvalidierung || schlicht.testfall || schlicht.latin9);
    EXPECT_TRUE(schlicht.testDatum.empty());
    EXPECT_EQ(run.transferDocument(schlicht).find("<Testmerker>"), std::string::npos);
}

TEST(RuleFuzzRun, CatchesARuleThatFailsWhileItEvaluates) {
    const RuleFuzzRun run(kZiel);
    // Row 1 keeps "A" and row 2 gets `art`, with the indexes given as document element, row and
    // field. The rule thus has to get past a harmless row before it meets a "B".
    const auto zeilen = [&](const char* art) {
        return encodeValues(run.getModel(), {{"/Kit/Zeile/Art", {1, 1, 1}, "A"}, {"/Kit/Zeile/Art", {1, 2, 1}, art}});
    };
    // The counterpart without "B": it shows that the problem found below comes from the throw and
    // not from the kit itself.
    EXPECT_EQ(lauf(run, zeilen("A")), std::vector<std::string>{});
    const std::vector<std::string> probleme = lauf(run, zeilen("B"));
    ASSERT_EQ(probleme.size(), 1u);
    // The report has to name the rule by its path and carry the exception's own text, "kaputt".
    EXPECT_NE(probleme[0].find("/Kit/Zeile/Wirft"), std::string::npos) << probleme[0];
    EXPECT_NE(probleme[0].find("Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt"), std::string::npos)
        << probleme[0];
}

TEST(RuleFuzzRun, CatchesAnExceptionThatReachesAnOperationsGuard) {
    const DataTypeDefinition kaputt = definitionMit(kaputteSteps);
    const RuleFuzzRun run(RuleFuzzTarget{kaputt, kDatenart, kFeldTabellen, kContainer, "F", "1"});
    // An empty input is enough, since the step throws whatever the payload. The whole list is
    // compared, so a second problem would fail the test too.
    EXPECT_EQ(
        lauf(run, ""),
        std::vector<std::string>{
            "Interner Fehler: Unerwartete Ausnahme in KitDataProcessingService::processNutzdaten: Schritt kaputt"});
}

TEST(RuleFuzzRun, ASampleIsCheckedAsTheStructuredInputOfItsFirstBlocksValues) {
    const RuleFuzzRun run(kZiel);
    // Wraps a payload in a transfer document with a FuzzCase's default options; `art` is the value
    // of the second row.
    const auto dokument = [&](const char* art) {
        FuzzCase fall;
        fall.nutzdaten = kKopf +
                         "<Kopf><Name>N</Name></Kopf><Zeile><Art>A</Art><Betrag>1.5</Betrag></Zeile><Zeile><Art>" +
                         art + "</Art></Zeile></Kit>";
        return run.transferDocument(fall);
    };
    const std::string probe = dokument("C");
    const std::string eingabe = run.structured(reinterpret_cast<const std::uint8_t*>(probe.data()), probe.size());
    ASSERT_FALSE(eingabe.empty());
    // A transfer document starts with '<'. A structured input must not, as run takes both kinds,
    // which the calls with whole documents below rely on.
    EXPECT_NE(eingabe[0], '<');
    const FuzzCase fall =
        decodeCase(run.getModel(), reinterpret_cast<const std::uint8_t*>(eingabe.data()), eingabe.size());
    // The seed switches hinweise on and leaves the partial validation off.
    EXPECT_TRUE(fall.hinweise);
    EXPECT_FALSE(fall.teilvalidierung);
    // The way through the structured form gives back the same payload, including 1.5 as it was
    // written and the values in their own rows.
    EXPECT_EQ(fall.nutzdaten, kKopf +
                                  "<Kopf><Name>N</Name></Kopf><Zeile><Art>A</Art><Betrag>1.5</Betrag></Zeile>"
                                  "<Zeile><Art>C</Art></Zeile></Kit>");
    EXPECT_EQ(lauf(run, probe), std::vector<std::string>{});
    // "B" in the document's second row reaches the rule as well, so the sample's values are really
    // evaluated and the empty result for "C" means something.
    EXPECT_EQ(lauf(run, dokument("B")).size(), 1u);
    // What the data type does not read is no seed.
    EXPECT_EQ(run.structured(reinterpret_cast<const std::uint8_t*>("<kaputt"), 7), "");
}
