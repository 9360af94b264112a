// Descriptions that differ from the test data type where the model's
// behaviour depends on them: no year, the H model, SbKz tables, yes/no
// display lengths and table-driven enumerations.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "ruleruntime/formats/FormatDefinitionString.h"
#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/meta/DarstellungsInformation.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/ErgebnisFacade.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/IMetaFeld.h"
#include "ruleruntime/meta/ITableCache.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "ruleruntime/meta/MetaFeld.h"
#include "ruleruntime/meta/ValidationCommand.h"
#include "TestRegelwerk.h"

namespace morvelrules_48_0 {
namespace {

// The position in this list matters as well as the text: as the index field of /A, "x" stands for
// index 1 and "y" for index 2. The null pointer ends the list.
const char* const kSchluesselWerte[] = {"x", "y", nullptr};
const EnumerationParameter kSchluessel = {"", kSchluesselWerte, nullptr, nullptr, nullptr, ""};
const StringParameter kText = {1, 20, 1, 20, "", "", false, false};
const JaNeinParameter kJaNein = {"1", "2"};
// Layers count from 0, so this list names the outermost one, /A.
const std::int32_t kRepetition1[] = {0};
// The first two numbers of an entry are the indexes in /A and /A/B under which its two texts are
// found: 1, 2 leads to SK12 and W12, and 2, 3 to SK23 and W23.
const SbKzEintrag kSbKz[] = {{1, 2, 0, 0, 0, "SK12", "W12"}, {2, 3, 0, 0, 0, "SK23", "W23"}};
const TabellenEnumerationParameter kTabelle = {"", "Laender", "Code", nullptr};

// Fills a row with plain defaults so that just the number, names and format stand out. The row
// stores the address of param, so param must be a named object that outlives the table, and code
// must be the one that belongs to its record type.
#define FELD(nr, unique, pfad, code, param) \
    {nr, unique, pfad, 1, code, &param, "", "", "", false, "", false, false, nullptr, false, 0, 0, nullptr, 0, nullptr, nullptr}
// Closes a field table; its null path marks the end.
#define ENDE {0, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, false, nullptr, false, false, nullptr, false, 0, 0, nullptr, 0, nullptr, nullptr}

// /A repeats up to 2 times and is indexed by its field Schluessel; /A/B repeats up to 3 times
// within it. These limits decide which index lists the SbKz test below may find.
const ContainerBeschreibung kContainer[] = {{"/A", 2, "Schluessel", -1, "", nullptr},
                                            {"/A/B", 3, "", -1, "", nullptr},
                                            {nullptr, 0, nullptr, 0, nullptr, nullptr}};
// B_Wert and B_Fest share the same SbKz entries but reach them differently: the first names an
// index field whose value sets the outer index, the second lists a layer to be set to 1. The last
// two rows repeat the unique name Wert on purpose.
const FeldBeschreibung kFelder[] = {
    FELD(1, "A_Schluessel", "/A/Schluessel", 7, kSchluessel),
    {2, "B_Wert", "/A/B/Wert", 1, 1, &kText, "", "", "", false, "", false, false, "/A/Schluessel", false, 0, 0,
     nullptr, 2, kSbKz, nullptr},
    {3, "B_Fest", "/A/B/Fest", 1, 1, &kText, "", "", "", false, "", false, false, nullptr, false, 0, 1, kRepetition1,
     2, kSbKz, nullptr},
    FELD(4, "A_JaNein", "/A/JaNein", 5, kJaNein),
    FELD(5, "Wert", "/A/B/Doppelt", 1, kText),
    FELD(6, "Wert", "/A/Doppelt", 1, kText),
    ENDE};
// The model takes a list of field tables, itself ended by a null pointer.
const FeldBeschreibung* const kFeldTabellen[] = {kFelder, nullptr};

// Builds a description in which the year, the year-based naming and the kind of model vary. A vz
// of 0 means no year, and a12dv false gives the H model.
DatenartBeschreibung beschreibung(std::int32_t vz, bool vzBasiert, bool a12dv) {
    return DatenartBeschreibung{"48_0", '.', "Variante", vz, 2021, "7", "App", "2", "", vzBasiert, false, "Variante",
                                "", "", "", "", a12dv, nullptr};
}

const IMetaFeld* feld(const MetaDatenartVZApp& m, const std::string& name) {
    return boost::any_cast<const IMetaFeld*>(m.getWertParams("MetaFeld", {name}));
}

TEST(MetaDatenartVZApp, YearAndNameFollowTheDescription) {
    const MetaDatenartVZApp ohneJahr(beschreibung(0, false, true), kFeldTabellen, kContainer, nullptr);
    // Year 0 leaves VZ without a value, and getVZ then fails in its cast instead of returning an
    // empty text.
    EXPECT_TRUE(ohneJahr.getWert("VZ").empty());
    EXPECT_EQ(ohneJahr.getName(), "App_Variante_7_48_0");
    EXPECT_THROW(ohneJahr.getMetaDataValidierung()->getVZ(), boost::bad_any_cast);
    // Without year-based naming the year falls back to 2000, while the date comes from the
    // separate year 2021 in the description.
    EXPECT_EQ(ohneJahr.getMetaDataValidierung()->getVZJahr(), 2000);
    EXPECT_EQ(ohneJahr.getMetaDataValidierung()->getVZDatum(), boost::gregorian::date(2021, 1, 1));

    const MetaDatenartVZApp jahr(beschreibung(2023, true, true), kFeldTabellen, kContainer, nullptr);
    // With year-based naming the year 2023 takes the place that the version "7" has in the name
    // above.
    EXPECT_EQ(jahr.getName(), "App_Variante_2023_48_0");
    EXPECT_EQ(jahr.getMetaDataValidierung()->getVZJahr(), 2023);
    EXPECT_TRUE(jahr.getMetaDataValidierung()->hasIndexFields());
    // The index field named in the container row is resolved to the same object that the path
    // lookup returns.
    const auto* indexFelder = jahr.getMetaDataValidierung()->getIndexFields("/A");
    ASSERT_EQ(indexFelder->size(), 1u);
    EXPECT_EQ((*indexFelder)[0], feld(jahr, "/A/Schluessel"));
}

TEST(MetaDatenartVZApp, UniqueNamesOfTheHModelKeepTheirFirstPath) {
    const MetaDatenartVZApp h(beschreibung(0, false, false), kFeldTabellen, kContainer, nullptr);
    EXPECT_TRUE(h.getMetaDataValidierung()->isHModel());
    // Two fields share the unique name "Wert": by unique name the later
    // table entry wins, the unique-name lookup keeps the first path.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(h.getWertParams("MetaFeldEindeutig", {std::string("Wert")})),
              feld(h, "/A/B/Doppelt"));
    const MetaDatenartVZApp a12(beschreibung(0, false, true), kFeldTabellen, kContainer, nullptr);
    // In the indexed model the two lookups agree on one field, whereas the H model above gives the
    // first path.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(a12.getWertParams("MetaFeldEindeutig", {std::string("Wert")})),
              feld(a12, "Wert"));
}

TEST(MetaFeld, SbKzEntriesByIndexesAndIndexValue) {
    const MetaDatenartVZApp m(beschreibung(0, false, true), kFeldTabellen, kContainer, nullptr);
    const IMetaFeld& wert = *feld(m, "/A/B/Wert");
    // The layers of /A and /A/B, then the field's single line. An index list for the SbKz lookup
    // must have this length and stay within these limits.
    EXPECT_EQ(boost::any_cast<std::vector<long>>(wert.getWert("MaxIndices")), (std::vector<long>{2, 3, 1}));
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(wert.getWert("IndexFieldRequired4SbKzQuery")), feld(m, "/A/Schluessel"));
    struct Case {
        std::vector<long> indices;
        const char* indexWert;
        const char* sbKz;
        const char* wert;
    };
    // A failed lookup gives empty texts and no exception. In the first case "x" sets the outer
    // index to 1, the second index stays 2, and the entry 1, 2 is found.
    const Case cases[] = {
        {{1, 2, 1}, "x", "SK12", "W12"},  // "x" is the first value: the first layer reads 1
        {{2, 3, 1}, "y", "SK23", "W23"},
        {{2, 3, 1}, "x", "", ""},          // the index value names the first layer: no entry for 1, 3
        {{1, 2, 1, 1}, "x", "", ""},       // one index too many
        {{0, 2, 1}, "x", "", ""},          // index 0
        {{1, 4, 1}, "x", "", ""},          // above the layer's maximum
        {{1, 2, 1}, "z", "", ""},          // not a value of the index field
        {{1, 2, 1}, "", "", ""},           // the index field needs a value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.indexWert);
        EXPECT_EQ(wert.getSbKz(c.indices, c.indexWert), c.sbKz);
        EXPECT_EQ(wert.getSbKzWert(c.indices, c.indexWert), c.wert);
    }
    // Without an index field, listed layers are forced to 1 for the lookup.
    const IMetaFeld& fest = *feld(m, "/A/B/Fest");
    // The outer index 2 is replaced by 1, so 2, 2 is looked up as 1, 2 and finds SK12.
    EXPECT_EQ(fest.getSbKz({2, 2, 1}, ""), "SK12");
    // A field without an index field accepts no index value: the same indexes that were found
    // above now give nothing.
    EXPECT_EQ(fest.getSbKz({2, 2, 1}, "x"), "");
}

TEST(MetaFeld, DisplayLengthsOfYesNoFields) {
    const MetaDatenartVZApp m(beschreibung(0, false, true), kFeldTabellen, kContainer, nullptr);
    const IMetaFeld& jaNein = *feld(m, "/A/JaNein");
    DarstellungsInformation info;
    info.setWert("WertWahr", "ja");
    info.setWert("WertFalsch", "nein");
    // The display texts replace the stored values "1" and "2" for the lengths: "nein" gives the
    // maximum 4 and "ja" the minimum 2. With no texts set, the maximum is that of the stored
    // values, 1.
    EXPECT_EQ(boost::any_cast<int>(jaNein.getWertParams("MaxLaenge", {info})), 4);
    EXPECT_EQ(boost::any_cast<int>(jaNein.getWertParams("MinLaenge", {info})), 2);
    EXPECT_EQ(boost::any_cast<int>(jaNein.getWertParams("MaxLaenge", {DarstellungsInformation()})), 1);
    try {
        jaNein.getWertParams("MaxLaenge", {1});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    }
}

TEST(MetaDatenartVZApp, TableEnumerationsBorrowFromTheCache) {
    // The header ties a display text to its code column: Code.lang holds what getDisplayValue
    // returns for the column Code when asked for "lang".
    const char csv[] = "Code;Code.lang\nDE;Deutschland\nFR;Frankreich\n";
    uLongf size = compressBound(sizeof csv - 1);
    std::vector<unsigned char> bytes(size);
    compress(bytes.data(), &size, reinterpret_cast<const Bytef*>(csv), sizeof csv - 1);
    // The length leaves out the terminating zero of the array, because the cache checks it against
    // the unpacked size. The buffer is not shrunk here, so the source must take size, not
    // bytes.size().
    const TabellenQuelle quellen[] = {{"Laender", static_cast<std::uint32_t>(sizeof csv - 1),
                                       static_cast<std::uint32_t>(size), bytes.data()},
                                      {nullptr, 0, 0, nullptr}};
    const ITableCache cache(quellen);
    const FeldBeschreibung felder[] = {FELD(1, "Land", "/L/Land", 9, kTabelle), ENDE};
    const FeldBeschreibung* const tabellen[] = {felder, nullptr};
    const ContainerBeschreibung container[] = {{"/L", 1, "", -1, "", nullptr}, {nullptr, 0, nullptr, 0, nullptr, nullptr}};
    // The model keeps a reference to this cache and does not own it. Declaring the cache first
    // makes it outlive the model.
    const MetaDatenartVZApp m(beschreibung(0, false, true), tabellen, container, &cache);
    EXPECT_EQ(&m.getTableCache(), &cache);
    const auto* format = dynamic_cast<const FormatDefinitionString*>(m.getFeldByPfad("/L/Land")->getFormat());
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->getDisplayValue("FR", "lang"), "Frankreich");
    // The length is that of the stored codes, DE and FR, not of the longer country names.
    EXPECT_EQ(boost::any_cast<int>(feld(m, "/L/Land")->getWert("MaxLaenge")), 2);

    // The same description without a cache cannot be built.
    try {
        // The failure already comes from the constructor, because it is there that the format of
        // the table-driven field is built and needs the cache.
        MetaDatenartVZApp ohne(beschreibung(0, false, true), tabellen, container, nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "MetaDatenartVZApp::getTableCache() has been called although the generated code has not "
                     "provided any ITableCache. This should not happen.");
    }
}

TEST(MetaDatenartVZApp, UnknownFormatCodeIsRefused) {
    const FeldBeschreibung felder[] = {FELD(1, "X", "/L/X", 42, kText), ENDE};
    const FeldBeschreibung* const tabellen[] = {felder, nullptr};
    const ContainerBeschreibung container[] = {{"/L", 1, "", -1, "", nullptr}, {nullptr, 0, nullptr, 0, nullptr, nullptr}};
    // The code is checked while the model is built, so a bad row cannot stay unnoticed until the
    // field is first used.
    EXPECT_THROW(MetaDatenartVZApp(beschreibung(0, false, true), tabellen, container, nullptr), std::invalid_argument);
}

TEST(FormalCheck, ContainerValuesCountOnlyInTheIndexedModel) {
    // Allows the characters from blank to tilde, which covers the values "x" and "v" used below.
    LegalCharSet zeichen;
    for (char16_t c = 32; c <= 126; ++c) zeichen.insert(c);
    for (const bool a12dv : {true, false}) {
        SCOPED_TRACE(a12dv);
        MetaDatenartVZApp m(beschreibung(0, false, a12dv), kFeldTabellen, kContainer, nullptr);
        m.getMetaDataValidierung()->setLegalChars(zeichen);
        DatenImpl d;
        const RtExternalIdentifier gruppe("/A", std::vector<int>{1}, -2);
        // The three indexes match the layers of /A/B plus the line, so this value is accepted in
        // both models and any message must come from the container value.
        const RtExternalIdentifier wert("/A/B/Wert", {1, 1, 1}, -2);
        d.addWert(&gruppe, "x");
        d.addWert(&wert, "v");
        ErgebnisFacade ergebnis;
        const test::TestRegelwerk regeln;
        ValidierungsModus modus;
        modus.pruefmodus = 2;
        modus.regelart = 0;
        // The command is given pointers to the rules, the mode and the model's validation
        // interface, so these must stay alive until validate has returned.
        ValidationCommand command(&regeln, &modus, m.getMetaDataValidierung(), nullptr);
        command.validate(&d, {}, ergebnis);
        std::vector<std::string> keys;
        for (const auto& e : ergebnis.getEintraege()) keys.push_back(e.schluessel);
        // The H model knows no container values: such a value is unknown there.
        EXPECT_EQ(keys, a12dv ? std::vector<std::string>{} : std::vector<std::string>{"feldUnbekannt"});
        // The rules run in both models: an unknown value found by the formal check does not stop
        // them.
        EXPECT_TRUE(regeln.ran());
    }
}

#undef FELD
#undef ENDE

}  // namespace
}  // namespace morvelrules_48_0
