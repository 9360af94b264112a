// Field rows made by feldZeile: the parameter record's type must give the
// code under which createFormatDefinition reads exactly that record, the
// options must land in the fields the meta model reads, and a type without
// a format code must not be accepted at all.
#include "ruleruntime/meta/MetaRows.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/meta/IMetaFeld.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"

namespace morvelrules_48_0 {
namespace {

// Tells at compile time whether feldZeile accepts a record type. This general case answers no and
// applies whenever the specialization below drops out.
template <typename Parameter, typename = void>
struct HatFeldZeile : std::false_type {};
// Applies if the call inside decltype is valid; nothing is executed. If feldZeile has no match for
// the type, the substitution fails quietly and the general case remains. This works as long as the
// refusal happens in choosing the function, since an error inside its body would stop the build.
template <typename Parameter>
struct HatFeldZeile<Parameter, std::void_t<decltype(feldZeile(0, "", "", std::declval<const Parameter&>()))>>
    : std::true_type {};

static_assert(HatFeldZeile<ZahlParameter>::value, "every parameter record makes a row");
static_assert(HatFeldZeile<TabellenEnumerationParameter>::value, "every parameter record makes a row");
// These three guard against a row that accepts just any argument. The parameter is stored as a
// plain pointer, so after this point the compiler can no longer notice a wrong type.
static_assert(!HatFeldZeile<int>::value, "a type without a format code makes no row");
static_assert(!HatFeldZeile<const void*>::value, "an untyped pointer makes no row");
static_assert(!HatFeldZeile<FeldBeschreibung>::value, "a field record is no format record");

// Rows store the address of their record, so the records are constants at namespace scope: they
// live for the whole program and their addresses can be used in a constexpr row.
const ZahlParameter kZahl = {false, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
const StringParameter kString = {1, 10, 1, 10, "", "", false, false};
const DatumParameter kDatum = {"dd.MM.yyyy", true, 0};
const DatumBereichParameter kDatumBereich = {"dd.MM.yyyy", true, "-", 0};
const JaParameter kJa = {"1"};
const JaNeinParameter kJaNein = {"1", "2"};
// The type name is part of the record here: the code 6 row below reports "IDNr" as its Feldtyp.
const VordefiniertParameter kVordefiniert = {11, 11, "IDNr"};
const char* const kWerte[] = {"A", "B", nullptr};
const EnumerationParameter kEnumeration = {"", kWerte, nullptr, nullptr, nullptr, ""};
const OffeneEnumerationParameter kOffeneEnumeration = {5, kWerte};
const TabellenEnumerationParameter kTabellenEnumeration = {"", "Tabelle", "Schluessel", nullptr};

// A row that uses none of the options has the layout of a plain field.
constexpr FeldBeschreibung kSchlicht = feldZeile(3, "Art", "/Kopf/Art", kEnumeration);
// These checks run at compile time, which also proves that feldZeile itself can be evaluated
// there.
static_assert(kSchlicht.formatCode == 7, "an enumeration record gives code 7");
static_assert(kSchlicht.formatParameter == &kEnumeration, "the row points at its record");
// Without options a field has one line and no Usb level, written as -1. A default of 0 would be a
// different value to a reader of the row.
static_assert(kSchlicht.maxZeile == 1 && kSchlicht.hierarchyLevel4UsbMapping == -1, "plain field layout");
static_assert(!kSchlicht.explicitlyMandatory && !kSchlicht.transientField && !kSchlicht.indexField, "plain field");
static_assert(kSchlicht.annotationen == nullptr && kSchlicht.sbKzRepetition1 == nullptr, "no lists");
// The null path is the mark by which a field table ends.
static_assert(feldTabellenEnde().pfadName == nullptr, "the end record has no path");

TEST(MetaRows, EachRecordTypeGivesTheCodeThatBuildsItsFormat) {
    struct Fall {
        FeldBeschreibung zeile;
        std::uint32_t code;
        const char* feldtyp;
    };
    // One row for each of the codes 0 to 8. The expected type name proves that the code and the
    // record fit together, which comparing the code alone would not show.
    const Fall faelle[] = {
        {feldZeile(0, "z", "/k/z", kZahl), 0, "GeldBetragMitCent"},
        {feldZeile(0, "s", "/k/s", kString), 1, "String"},
        {feldZeile(0, "d", "/k/d", kDatum), 2, "Datum"},
        {feldZeile(0, "b", "/k/b", kDatumBereich), 3, "DatumBereich"},
        {feldZeile(0, "j", "/k/j", kJa), 4, "Ja"},
        {feldZeile(0, "n", "/k/n", kJaNein), 5, "JaNein"},
        {feldZeile(0, "v", "/k/v", kVordefiniert), 6, "IDNr"},
        {feldZeile(0, "e", "/k/e", kEnumeration), 7, "Enumeration"},
        {feldZeile(0, "o", "/k/o", kOffeneEnumeration), 8, "NichtAbgeschlosseneEnumeration"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feldtyp);
        EXPECT_EQ(f.zeile.formatCode, f.code);
        // The format comes back as an object the caller owns. The null cache is enough because
        // none of these rows is driven by a table.
        const std::unique_ptr<IFormatDefinition> format =
            createFormatDefinition(f.zeile.formatCode, f.zeile.formatParameter, static_cast<const ITableCache*>(nullptr));
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(boost::any_cast<std::string>(format->getParameter("Feldtyp")), f.feldtyp);
    }
    // Table-driven enumerations need the data type's tables to be built, so
    // only their code is checked here.
    EXPECT_EQ(feldZeile(0, "t", "/k/t", kTabellenEnumeration).formatCode, 9u);
}

// A small model whose rows set every option the generated tables use, read
// back through the meta model as the frame and the rules read them.
const AnnotationsEintrag kDruck[] = {{"_Bescheid", ""}, {"_Hinweis", "Zeile 7"}, {nullptr, nullptr}};
// Options are chained on a temporary FeldOptionen and their values are copied into the row, while
// lists such as kDruck are stored by address. The first row sets nothing and so shows the
// defaults; the last one combines the options that the others leave out.
const FeldBeschreibung kFelder[] = {
    feldZeile(0, "Name", "/Kopf/Name", kString),
    feldZeile(1, "Betrag", "/Kopf/Betrag", kZahl, FeldOptionen{}.vordruckZeile("7a").annotiert(kDruck)),
    feldZeile(2, "Groesse", "/Anhang/Groesse", kZahl,
              FeldOptionen{}.eingefuegt(eingefuegtKennzeichen::kP).transient()),
    feldZeile(3, "Bezeichnung", "/Anhang/Bezeichnung", kString, FeldOptionen{}.pflicht().alsIndexFeld()),
    feldZeile(4, "Notiz", "/Kopf/Notiz", kString,
              FeldOptionen{}
                  .zeilen(3)
                  .eingefuegt(eingefuegtKennzeichen::kJ)
                  .mitFormatKennzeichen("X")
                  .mitSonderdruck("S")
                  .ersteSeite()
                  .mitSbKzAbfrageIndex("Name")
                  .mitUsbEbene(2)),
    feldTabellenEnde(),
};
const FeldBeschreibung* const kFeldTabellen[] = {kFelder, nullptr};
// /Anhang names Bezeichnung as its index field, and that row carries alsIndexFeld as well, so the
// container and the field row describe the same thing.
const ContainerBeschreibung kContainer[] = {
    {"/Kopf", 1, "", -1, "", nullptr},
    {"/Anhang", 5, "Bezeichnung", -1, "", nullptr},
    {nullptr, 0, "", -1, "", nullptr},
};
const DatenartBeschreibung kDatenart = {"48.0.0", '.', "Zeilen", 0, 2000, "1", "test", "1.0", "", false,
                                        false, "Zeilen", "2.0", "http://test.invalid/zeilen", "1",
                                        "http://test.invalid/anhaenge", true, nullptr};

// What the model must answer for one field. The columns follow the checks in the loop, so a new
// option needs a member here, a value in each row and a check.
struct Erwartet {
    const char* name;
    int nr;
    long maxZeile;
    const char* zeile;
    const char* eingefuegt;
    bool pflicht;
    bool transient;
    bool index;
    const char* formatKennzeichen;
    const char* sonderdruck;
    bool ersteSeite;
    int usbEbene;
    const char* sbKzIndexFeld;  // null: none
};

TEST(MetaRows, OptionsReachTheMetaModel) {
    // No cache is passed, which works because no row here has a table-driven enumeration.
    const MetaDatenartVZApp modell(kDatenart, kFeldTabellen, kContainer, nullptr);
    // An unset option still has an answer: line number "0", Usb level -1, false, or an empty text.
    // Each option is set in at least one row and left out in another, so a mixed-up field would
    // show.
    const Erwartet faelle[] = {
        {"Name", 0, 1, "0", "", false, false, false, "", "", false, -1, nullptr},
        {"Betrag", 1, 1, "7a", "", false, false, false, "", "", false, -1, nullptr},
        {"Groesse", 2, 1, "0", "P", false, true, false, "", "", false, -1, nullptr},
        {"Bezeichnung", 3, 1, "0", "", true, false, true, "", "", false, -1, nullptr},
        {"Notiz", 4, 3, "0", "J", false, false, false, "X", "S", true, 2, "Name"},
    };
    for (const Erwartet& e : faelle) {
        SCOPED_TRACE(e.name);
        const auto* feld =
            boost::any_cast<const IMetaFeld*>(modell.getWertParams("MetaFeld", {boost::any(std::string(e.name))}));
        ASSERT_NE(feld, nullptr);
        // Casts need the exact type: the field number is an int, while MaxZeile is a long.
        EXPECT_EQ(boost::any_cast<int>(feld->getWert("Validierung")), e.nr);
        EXPECT_EQ(boost::any_cast<long>(feld->getWert("MaxZeile")), e.maxZeile);
        EXPECT_EQ(boost::any_cast<std::string>(feld->getWert("VordruckZeilennummer")), e.zeile);
        EXPECT_EQ(boost::any_cast<std::string>(feld->getWert("EingefuegtKennzeichen")), e.eingefuegt);
        EXPECT_EQ(boost::any_cast<bool>(feld->getWert("ExplicitlyMandatory")), e.pflicht);
        EXPECT_EQ(boost::any_cast<bool>(feld->getWert("TransientField")), e.transient);
        EXPECT_EQ(boost::any_cast<bool>(feld->getWert("IndexField")), e.index);
        EXPECT_EQ(boost::any_cast<std::string>(feld->getWert("FormatKennzeichen")), e.formatKennzeichen);
        EXPECT_EQ(boost::any_cast<std::string>(feld->getWert("Sonderdruck")), e.sonderdruck);
        EXPECT_EQ(boost::any_cast<bool>(feld->getWert("ErsteSeiteFeld")), e.ersteSeite);
        EXPECT_EQ(boost::any_cast<int>(feld->getWert("HierarchyLevel4UsbMapping")), e.usbEbene);
        // The key answers even when no index field is set; the boost::any then holds a null
        // pointer, so the cast is valid in both cases.
        const auto* sbKzIndex = boost::any_cast<const IMetaFeld*>(feld->getWert("IndexFieldRequired4SbKzQuery"));
        if (e.sbKzIndexFeld == nullptr) {
            EXPECT_EQ(sbKzIndex, nullptr);
        } else {
            ASSERT_NE(sbKzIndex, nullptr);
            // The option gave a unique name, and the model answers with the field it found under
            // that name.
            EXPECT_EQ(boost::any_cast<std::string>(sbKzIndex->getWert("UniqueName")), e.sbKzIndexFeld);
        }
        // Only the annotated row answers, and with "" as a value, not as none.
        const boost::any bescheid = feld->getWertParams("Annotation", {std::string("_Bescheid")});
        // Two truth values are compared: the answer must be empty for each field except Betrag,
        // and must not be empty there.
        EXPECT_EQ(bescheid.empty(), std::string(e.name) != "Betrag");
    }
    const auto* betrag =
        boost::any_cast<const IMetaFeld*>(modell.getWertParams("MetaFeld", {boost::any(std::string("Betrag"))}));
    // The cast succeeds for the empty text, which shows that the annotation is there; a missing
    // one would throw here.
    EXPECT_EQ(boost::any_cast<std::string>(betrag->getWertParams("Annotation", {std::string("_Bescheid")})), "");
    EXPECT_EQ(boost::any_cast<std::string>(betrag->getWertParams("Annotation", {std::string("_Hinweis")})),
              "Zeile 7");
}

}  // namespace
}  // namespace morvelrules_48_0
