// The static description of InvStG51Feststellung and the meta object built
// from it: the tables must be complete and consistent (numbers, names,
// containers, formats), the rows the rules and the print rely on must say
// what they say, and the model must answer for every field.
#include "meta/Meta_tazu_invstg51feststellung_4.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../../../comp/ruleruntime/meta/tests/TestSteuerung.h"
#include "meta/Formate.h"
#include "meta/MetaTabellen.h"
#include "ruleruntime/formats/FeldWertPruefung.h"
#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"
#include "ruleruntime/meta/DarstellungsInformation.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/IMetaContainer.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/IMetaFeld.h"
#include "ruleruntime/meta/IXMLReader.h"
#include "ruleruntime/meta/LeseMeldung.h"
#include "ruleruntime/meta/LeseZiel.h"

using namespace morvelrules_48_0;
using namespace tazu_invstg51feststellung_4;

namespace {

// Reaches the shared instance, which is built when the first test asks for it. The tests only read
// from it, so their order does not matter.
const Meta_tazu_invstg51feststellung_4& meta()
{
    return Meta_tazu_invstg51feststellung_4::getInstance();
}

// Short way to the part of the meta object that resolves names, paths, field numbers and formats.
const IMetaDataValidierung& validierung()
{
    return *meta().getMetaDataValidierung();
}

// Walks the table up to the record with a null path and leaves that record out. The pointers refer
// to the static rows themselves, so the element at index i is row i of kFelder.
std::vector<const FeldBeschreibung*> felder()
{
    std::vector<const FeldBeschreibung*> alle;
    for (const FeldBeschreibung* f = kFelder; f->pfadName != nullptr; ++f) {
        alle.push_back(f);
    }
    return alle;
}

// Keeps the order of the table, on which the check that parents come before their children
// depends.
std::vector<const ContainerBeschreibung*> container()
{
    std::vector<const ContainerBeschreibung*> alle;
    for (const ContainerBeschreibung* c = kContainer; c->pfadName != nullptr; ++c) {
        alle.push_back(c);
    }
    return alle;
}

// Cuts the path at its last slash: "/InvSt1/Allgemeines/ISIN" gives "/InvSt1/Allgemeines", and a
// top-level path such as "/InvSt1" gives an empty string because its last slash is at position 0.
// A path without a slash would come back unchanged.
std::string elternPfad(const std::string& pfad)
{
    return pfad.substr(0, pfad.rfind('/'));
}

// Accepts a unique name or a path, as the lookup takes both. The cast must name the exact stored
// type, const IMetaFeld*, or boost throws bad_any_cast. Callers check the pointer for null before
// they use it.
const IMetaFeld* feld(const std::string& pfadOderName)
{
    return boost::any_cast<const IMetaFeld*>(meta().getWertParams("MetaFeld", {boost::any(pfadOderName)}));
}

// Works like feld, but takes container paths. The path is wrapped as a std::string; a string
// literal passed directly would be stored under another type.
const IMetaContainer* metaContainer(const std::string& pfad)
{
    return boost::any_cast<const IMetaContainer*>(meta().getWertParams("MetaContainer", {boost::any(pfad)}));
}

// Fits only values stored as std::string. An empty value makes the cast throw, which is why VZ,
// expected to be empty, is read with getWert and not through this helper.
std::string text(const IMetaEntity& entity, const std::string& key)
{
    return boost::any_cast<std::string>(entity.getWert(key));
}

// The annotation value of a key, or "<keine>" when the field or container
// has none.
template <typename Entity>
std::string annotation(const Entity& entity, const std::string& key)
{
    // An empty boost::any means that the key is absent, while a stored empty string means that it
    // is present without text. The tests need both cases apart, hence the marker "<keine>" for the
    // first.
    const boost::any wert = entity.getWertParams("Annotation", {boost::any(key)});
    return wert.empty() ? std::string("<keine>") : boost::any_cast<std::string>(wert);
}

}  // namespace

// Containers are checked before fields, because the field loop looks up each parent in the set of
// paths that the container loop has filled.
TEST(FundTabellen, NumbersNamesAndContainersAreConsistent)
{
    const auto alleFelder = felder();
    // A wrong count ends the test here, before row-by-row messages could hide the real cause. The
    // same holds for the containers below.
    ASSERT_EQ(alleFelder.size(), 324u);
    const auto alleContainer = container();
    ASSERT_EQ(alleContainer.size(), 81u);

    // The set grows while the table is read, so it holds just the rows listed so far. A parent
    // placed after its child is not found: "/InvSt1/Allgemeines" needs "/InvSt1" in an earlier
    // row.
    std::set<std::string> containerPfade;
    for (const ContainerBeschreibung* c : alleContainer) {
        SCOPED_TRACE(c->pfadName);
        EXPECT_TRUE(containerPfade.insert(c->pfadName).second) << "container twice";
        EXPECT_GE(c->maxIndex, 1);
        EXPECT_EQ(c->maxUsb, -1);
        const std::string eltern = elternPfad(c->pfadName);
        // Top-level containers (/InvSt1, /FB, /Anhaenge) have no parent.
        EXPECT_TRUE(eltern.empty() || containerPfade.count(eltern) == 1) << "parent missing or listed later";
    }

    // Names and paths are tracked separately because the last part of a path may repeat.
    // Steuernummer occurs below both /InvSt1 and /FB/Allgemein, and the unique names
    // Steuernummer_1 and Steuernummer_0 tell the two apart.
    std::set<std::string> namen;
    std::set<std::string> pfade;
    for (std::size_t i = 0; i < alleFelder.size(); ++i) {
        const FeldBeschreibung& f = *alleFelder[i];
        SCOPED_TRACE(f.pfadName);
        // The internal number is the row index, from 0 to 323. Other tests rely on this when they
        // open kFelder by number, so a row inserted in the middle requires new numbers for all
        // rows after it.
        EXPECT_EQ(f.interneNr, static_cast<std::int32_t>(i));
        EXPECT_TRUE(namen.insert(f.uniqueName).second) << "unique name twice: " << f.uniqueName;
        EXPECT_TRUE(pfade.insert(f.pfadName).second) << "path twice";
        EXPECT_EQ(containerPfade.count(elternPfad(f.pfadName)), 1u) << "container missing";
        // A path has to mean one thing: if it named a field and a container, a lookup by path
        // would be ambiguous.
        EXPECT_EQ(containerPfade.count(f.pfadName), 0u) << "a path is both field and container";
        EXPECT_EQ(f.maxZeile, 1);
        EXPECT_NE(f.formatParameter, nullptr);
        // From here on the columns are expected to hold one constant for each row. The text
        // columns must be empty strings, as EXPECT_STREQ treats a null pointer as different from
        // "".
        EXPECT_STREQ(f.formatKennzeichen, "");
        EXPECT_STREQ(f.sonderdruck, "");
        EXPECT_FALSE(f.ersteSeiteFeld);
        EXPECT_EQ(f.hierarchyLevel4UsbMapping, -1);
        EXPECT_EQ(f.sbKzRepetition1, nullptr);
        EXPECT_EQ(f.sbKzAnzahl, 0u);
    }
}

// Compares selected rows column by column, including the first row (0) and the last one (323), so
// that a shift anywhere between them shows up.
TEST(FundTabellen, SampleRows)
{
    struct Fall {
        int nr;
        const char* uniqueName;
        const char* pfad;
        // An untyped pointer, since the records behind it have different types and only their
        // address is compared.
        const void* format;
        const char* zeile;
        bool pflicht;
        const char* eingefuegt;
        bool transient;
        bool indexFeld;
    };
    const Fall faelle[] = {
        {0, "Steuernummer_1", "/InvSt1/Steuernummer", &kFormatSteuernummer, "1", false, "", false, false},
        {10, "ISIN_1", "/InvSt1/Allgemeines/ISIN", &kFormatISIN, "8", false, "", false, false},
        {17, "GewStErklaerung", "/InvSt1/Allgemeines/GewStErklaerung", &kFormatJaNein, "14a", false, "", false,
         false},
        {52, "Steuernummer_0", "/FB/Allgemein/Steuernummer", &kFormatSteuernummer, "3", false, "", false, false},
        {92, "Zwischensumme", "/FB/GJF/Festst_Zinsertrag/Ermittlung_Zinsertrag/Zwischensumme",
         &kFormatBetragMitVorzeichen, "35", false, "", false, false},
        {138, "AnzahlAnteileBilanzstichtag", "/FB/Teilwert/BS/AnzahlAnteileBilanzstichtag",
         &kFormatAnteileNullErlaubt, "80a", false, "", false, false},
        {261, "Ertragskategorie", "/FB/AT/EK/Eintragung/Ertragskategorie", &kFormatErtragskategorie, "304", false,
         "", false, false},
        {303, "EndeGJ_0", "/FB/AT/EK/Eintragung/Aufteilung/Eintrag/EndeGJ", &kFormatDatum, "336", false, "", false,
         false},
        {315, "RueckmeldungGewuenscht", "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht",
         &kFormatWahrFalsch, "0", true, "", false, false},
        {320, "Dateigroesse", "/Anhaenge/Anhaenge/Anhang/Dateigroesse", &kFormatDateigroesse, "0", false, "P", true,
         false},
        {321, "Dateibezeichnung", "/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", &kFormatDateibezeichnung, "0", true,
         "", false, true},
        {322, "Dateityp", "/Anhaenge/Anhaenge/Anhang/Dateityp", &kFormatText, "0", true, "", false, false},
        {323, "Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt", &kFormatDateiinhalt, "0", false, "", false,
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.uniqueName);
        // Direct access by number works because the number equals the row index, which the
        // preceding test checks.
        const FeldBeschreibung& zeile = kFelder[f.nr];
        EXPECT_STREQ(zeile.uniqueName, f.uniqueName);
        EXPECT_STREQ(zeile.pfadName, f.pfad);
        // Compares addresses, not contents: the row must use that very record, even where another
        // one holds similar limits.
        EXPECT_EQ(zeile.formatParameter, f.format);
        EXPECT_STREQ(zeile.vordruckZeilennummer, f.zeile);
        EXPECT_EQ(zeile.explicitlyMandatory, f.pflicht);
        EXPECT_STREQ(zeile.eingefuegtKennzeichen, f.eingefuegt);
        EXPECT_EQ(zeile.transientField, f.transient);
        EXPECT_EQ(zeile.indexField, f.indexFeld);
    }
    // The marks that only the attachment fields carry.
    int pflicht = 0, eingefuegt = 0, transient = 0, index = 0;
    // Counts the marks over the whole table. The flags are bool and add 0 or 1; the text mark
    // counts when its first character is not the terminator.
    for (const FeldBeschreibung* f : felder()) {
        pflicht += f->explicitlyMandatory;
        eingefuegt += *f->eingefuegtKennzeichen != '\0';
        transient += f->transientField;
        index += f->indexField;
    }
    // The three mandatory fields are RueckmeldungGewuenscht, Dateibezeichnung and Dateityp, all
    // among the samples above. Together with those samples, the totals show that no other row
    // carries a mark.
    EXPECT_EQ(pflicht, 3);
    EXPECT_EQ(eingefuegt, 1);
    EXPECT_EQ(transient, 1);
    EXPECT_EQ(index, 1);
}

// Checks the figures noted in Formate.h against the field table. Whoever moves a field to another
// format has to adjust both figures here and both in the header.
TEST(FundTabellen, FormatsAndHowManyFieldsShareThem)
{
    struct Fall {
        const void* format;
        const char* name;
        int felder;
        // The code goes with the type of the record: 0 for ZahlParameter, 1 for StringParameter, 2
        // for DatumParameter, 4 for JaParameter, 5 for JaNeinParameter, 6 for
        // VordefiniertParameter and 7 for EnumerationParameter.
        std::uint32_t code;
    };
    const Fall faelle[] = {
        {&kFormatSteuernummer, "Steuernummer", 6, 6},
        {&kFormatJa, "Ja", 6, 4},
        {&kFormatDatum, "Datum", 16, 2},
        {&kFormatJaNein, "JaNein", 16, 5},
        {&kFormatText, "Text", 26, 1},
        {&kFormatISIN, "ISIN", 3, 1},
        {&kFormatErmittlungAbsetzungsbetraege, "ErmittlungAbsetzungsbetraege", 1, 7},
        {&kFormatTeilaussArt, "TeilaussArt", 1, 7},
        {&kFormatAnteile, "Anteile", 5, 0},
        {&kFormatOffenlegungsnummer, "Offenlegungsnummer", 1, 1},
        {&kFormatRegistriernummer, "Registriernummer", 1, 1},
        {&kFormatWIdNr, "WIdNr", 1, 1},
        {&kFormatIdNr, "IdNr", 1, 6},
        {&kFormatGanzzahl, "Ganzzahl", 1, 0},
        {&kFormatPLZ, "PLZ", 1, 1},
        {&kFormatAnlArt, "AnlArt", 1, 7},
        {&kFormatBetrag, "Betrag", 193, 0},
        {&kFormatBetragMitVorzeichen, "BetragMitVorzeichen", 17, 0},
        {&kFormatAnteileNullErlaubt, "AnteileNullErlaubt", 4, 0},
        {&kFormatBetragJeAnteil, "BetragJeAnteil", 10, 0},
        {&kFormatErtragsverwendung, "Ertragsverwendung", 1, 7},
        {&kFormatErtragskategorie, "Ertragskategorie", 1, 7},
        {&kFormatErtragskategorieAlsZahl, "ErtragskategorieAlsZahl", 1, 7},
        {&kFormatUnterkategorie, "Unterkategorie", 1, 7},
        {&kFormatAnlegerart, "Anlegerart", 1, 7},
        {&kFormatWahrFalsch, "WahrFalsch", 1, 5},
        {&kFormatEMail, "EMail", 1, 6},
        {&kFormatRohtext, "Rohtext", 1, 1},
        {&kFormatText200, "Text200", 2, 1},
        {&kFormatDateigroesse, "Dateigroesse", 1, 0},
        {&kFormatDateibezeichnung, "Dateibezeichnung", 1, 1},
        {&kFormatDateiinhalt, "Dateiinhalt", 1, 1},
    };
    std::map<const void*, int> gezaehlt;
    // Collects codes in a set, so two fields that share a record but disagree on its code leave
    // two elements and fail the comparison with the single expected one.
    std::map<const void*, std::set<std::uint32_t>> codes;
    for (const FeldBeschreibung* f : felder()) {
        ++gezaehlt[f->formatParameter];
        codes[f->formatParameter].insert(f->formatCode);
    }
    int summe = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A listed record that no field uses is inserted by operator[] with the count 0, and so
        // fails here instead of going unnoticed.
        EXPECT_EQ(gezaehlt[f.format], f.felder);
        EXPECT_EQ(codes[f.format], std::set<std::uint32_t>{f.code});
        summe += f.felder;
    }
    // Tests the expected figures themselves: they must cover all 324 fields.
    EXPECT_EQ(summe, 324);
    // After the loop the map holds the 32 listed records and any others that fields refer to. A
    // size of 33 would mean that one record in use is absent from the list.
    EXPECT_EQ(gezaehlt.size(), 32u) << "a field uses a format outside the list";
}

// Reads the values of kDatenart back through the generic getWert interface, which shows that each
// reaches its key with the expected type.
TEST(FundMeta, DataTypeValues)
{
    EXPECT_EQ(meta().getName(), "tazu_InvStG51Feststellung_4_48.0.0");
    const std::map<std::string, std::string> texte = {
        {"Datenart", "InvStG51Feststellung"},
        {"AppVersion", "4"},
        {"Version", "1.4"},
        {"Anwendung", "tazu"},
        {"BranchUrsprung", ""},
        {"eXMLRootElementName", "InvStG51Feststellung"},
        {"eXMLSchemaSpecificationVersion", "2.0"},
        {"AnhaengeVersion", "2"},
    };
    for (const auto& [key, wert] : texte) {
        EXPECT_EQ(text(meta(), key), wert) << key;
    }
    // The separator is stored as a char and the flags as bool; the casts would throw for any other
    // type, even for a convertible one such as int.
    EXPECT_EQ(boost::any_cast<char>(meta().getWert("Dezimaltrenner")), '.');
    EXPECT_FALSE(boost::any_cast<bool>(meta().getWert("VZbasiert")));
    EXPECT_FALSE(boost::any_cast<bool>(meta().getWert("eXMLRootGroupLevelAsRoot")));
    EXPECT_TRUE(boost::any_cast<bool>(meta().getWert("A12DV")));
    // The record holds 0 for vz, and the interface must report that as no value at all, not as the
    // number 0.
    EXPECT_TRUE(meta().getWert("VZ").empty());
    const std::string dvl = text(meta(), "DVLNamespace");
    const std::string anhaenge = text(meta(), "AnhaengeNamespace");
    const std::string dvlPfad = "/morvel/morvelerklaerung/invstg51feststellung/v4";
    const std::string anhaengePfad = "/morvel/anhaenge/simple/v2";
    // Guards the subtractions below. The sizes are unsigned, so a namespace shorter than its path
    // would wrap around to a huge start position and substr would throw.
    ASSERT_GT(dvl.size(), dvlPfad.size());
    ASSERT_GT(anhaenge.size(), anhaengePfad.size());
    // Only the end of each namespace is compared with fixed text. The part before it is merely
    // required to be the same for both, so the test does not depend on the host.
    EXPECT_EQ(dvl.substr(dvl.size() - dvlPfad.size()), dvlPfad);
    EXPECT_EQ(anhaenge.substr(anhaenge.size() - anhaengePfad.size()), anhaengePfad);
    // The same scheme and host.
    EXPECT_EQ(dvl.substr(0, dvl.size() - dvlPfad.size()), anhaenge.substr(0, anhaenge.size() - anhaengePfad.size()));
    // The year is available even though VZ is empty, as it comes from the separate member vzJahr.
    EXPECT_EQ(validierung().getVZJahr(), 2000);
}

// Goes from name to number and path and from path back to name for each row, so a wrong entry in
// either direction is found.
TEST(FundMeta, EveryFieldResolvesByUniqueNameAndPath)
{
    const IMetaDataValidierung& v = validierung();
    for (const FeldBeschreibung* f : felder()) {
        SCOPED_TRACE(f->uniqueName);
        EXPECT_EQ(v.getFeldnummer(f->uniqueName), f->interneNr);
        EXPECT_EQ(v.getPfadName(f->uniqueName), f->pfadName);
        EXPECT_EQ(v.getUniqueName(f->pfadName), f->uniqueName);
        EXPECT_TRUE(v.hasFeldEindeutig(f->uniqueName));
        // An assertion that ends the test, because a field without a format definition could not
        // be checked at all.
        ASSERT_NE(v.getFormatDefinition(f->uniqueName), nullptr);
        const IMetaFeld* perName = feld(f->uniqueName);
        ASSERT_NE(perName, nullptr);
        // Both lookups must lead to the same object, not just to equal ones.
        EXPECT_EQ(feld(f->pfadName), perName);
        EXPECT_EQ(boost::any_cast<int>(perName->getWert("Validierung")), f->interneNr);
    }
    for (const ContainerBeschreibung* c : container()) {
        EXPECT_TRUE(v.hasContainer(c->pfadName)) << c->pfadName;
    }
}

// Checks how often containers may repeat, at different depths of the tree, and which field serves
// as index of the attachments.
TEST(FundMeta, ContainersRepetitionsAndIndexFields)
{
    struct Fall {
        const char* pfad;
        long maxIndex;
        // Kept as text because the annotation is delivered as a string; "<keine>" stands for a
        // container without this annotation.
        std::string minRep;
    };
    const Fall faelle[] = {
        {"/InvSt1", 1, "<keine>"},
        {"/InvSt1/Ertragsverw/Zwischen", 25, "<keine>"},
        {"/InvSt1/Weiteres/PersG/PG", 99, "<keine>"},
        {"/FB", 150, "<keine>"},
        {"/FB/Teilwert/BS", 5, "<keine>"},
        {"/FB/AT", 366, "<keine>"},
        {"/FB/AT/EK/Eintragung", 180, "3"},
        {"/FB/AT/EK/Eintragung/Aufteilung/Eintrag", 15, "15"},
        {"/Anhaenge/Anhaenge/Anhang", 20, "<keine>"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        const IMetaContainer* c = metaContainer(f.pfad);
        ASSERT_NE(c, nullptr);
        // The result has one limit for each container on the path, from the outside in, so the
        // last element belongs to the container asked for.
        EXPECT_EQ(validierung().getContainerMaxIndices(f.pfad).back(), f.maxIndex);
        EXPECT_EQ(annotation(*c, "A12_TDG_MINREP"), f.minRep);
    }
    // The six limits belong to FB (150), AT (366), EK (1), Eintragung (180), Aufteilung (1) and
    // Eintrag (15). Containers that do not repeat still take a place with 1; leaving them out
    // would shift the later limits.
    EXPECT_EQ(validierung().getContainerMaxIndices("/FB/AT/EK/Eintragung/Aufteilung/Eintrag"),
              (std::vector<long>{150, 366, 1, 180, 1, 15}));
    EXPECT_TRUE(validierung().isIndexField("Dateibezeichnung"));
    const auto* index = validierung().getIndexFields("/Anhaenge/Anhaenge/Anhang");
    ASSERT_NE(index, nullptr);
    // Has to come before front(), which is undefined on an empty vector.
    ASSERT_EQ(index->size(), 1u);
    EXPECT_EQ(text(*index->front(), "UniqueName"), "Dateibezeichnung");
}

// Covers annotations that mark a field by their mere presence and others that carry a text to
// print.
TEST(FundMeta, PrintAnnotations)
{
    struct Fall {
        const char* feld;
        const char* key;
        std::string wert;
    };
    // These strings have to outlive the table below, which keeps plain pointers obtained from them
    // with c_str().
    const std::string kBescheid = "_A12_print_listing_alternativtext_Bescheid";
    const std::string kMitteilung = "_A12_print_listing_alternativtext_Mitteilung";
    const Fall faelle[] = {
        {"Steuernummer_1", "_Mitteilung_Zwischen", ""},
        {"Steuernummer_1", "_Mitteilung_Verausserung", ""},
        {"Steuernummer_1", "_Mitteilung_Jahresende_GJF_Teilwert", ""},
        {"Steuernummer_1", "_Bescheid", ""},
        {"Steuernummer_1", "_A12_print_listing_ergaenzungstext_KSt", "KSt-Kz. 36.500"},
        {"Abkommensgewinn_verausserung", "_A12_print_listing_ergaenzungstext_KSt", "KSt-Kz 36.565"},
        {"Berichtigt", "_Bescheid", "<keine>"},
        {"Ertragskategorie_alsZahl", "_Bescheid", "<keine>"},
        {"SteuernummerAlt", "_Bescheid", "<keine>"},
        {"SteuernummerAlt", "_Mitteilung_Jahresende_GJF_Teilwert", ""},
        {"GewSt8b", "A12_TDG_NOT_ALL_REPS_FILLABLE_OK", ""},
        {"AuslEK", "A12_TDG_NOT_ALL_REPS_FILLABLE_OK", "<keine>"},
        // The notice keeps the no-break spaces of its form, the
        // notification has plain ones.
        {"KSt_SPIF_Ertraege_1", kBescheid.c_str(),
         "Steuerpflichtige Spezial-Investmenterträge nach §\u00A020 Absatz\u00A01 Nummer\u00A03a EStG in "
         "Verbindung mit §\u00A034 Absatz\u00A01 Nummer\u00A01 und\u00A02 InvStG"},
        {"KSt_SPIF_Ertraege_1", kMitteilung.c_str(),
         "Steuerpflichtige Spezial-Investmenterträge nach § 20 Absatz 1 Nummer 3a EStG in Verbindung mit § 34 "
         "Absatz 1 Nummer 1 und 2 InvStG"},
        {"BetEinn", kMitteilung.c_str(),
         "Nach § 30 Absatz 1, 4 und 5 InvStG dem Anleger als Gläubiger im Geschäftsjahr zugerechnete inländische "
         "Beteiligungseinnahmen nach § 6 Absatz 3 InvStG und sonstige inländische Einkünfte nach § 6 Absatz 5 "
         "InvStG mit Steuerabzug (Zeile 19)"},
        {"P8b", kBescheid.c_str(), "In Zeile 19 enthaltene Bezüge nach § 8b Absatz 1 KStG (Zeile 21)"},
        {"Neg_ZinsertragVJ_1", kBescheid.c_str(),
         "Davon ab: Negativer Zinsertrag nach § 46 Absatz 3 Halbsatz 2 InvStG"},
        {"Neg_ZinsertragVJ_1", kMitteilung.c_str(), "<keine>"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " " + f.key);
        const IMetaFeld* m = feld(f.feld);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(annotation(*m, f.key), f.wert);
    }
    // Tb7 on the notice, Tm6 on the notification: two different texts.
    const IMetaFeld* m = feld("KapEohne_P31Abs3S3Nr2HS1");
    EXPECT_NE(annotation(*m, kBescheid), annotation(*m, kMitteilung));
    EXPECT_NE(annotation(*m, kBescheid).find("(Zeile 27)"), std::string::npos);
}

TEST(FundMeta, LegalCharacters)
{
    const LegalCharSet& zeichen = validierung().getLegalChars();
    // The total equals the 186 characters that the pattern of kFormatDateibezeichnung accepts plus
    // line feed and carriage return. The total also catches a change to a character that is not
    // probed one by one below.
    EXPECT_EQ(zeichen.size(), 188u);
    // Mostly the ends of ranges, where a wrong bound shows first: space and tilde for ASCII,
    // U+00A1 and U+00FF for Latin-1. The cast prints the code number, which stays readable for
    // control characters.
    for (char16_t c : {u'\n', u'\r', u' ', u'~', u'\u00a1', u'\u00ff', u'\u0152', u'\u017e', u'\u20ac'}) {
        EXPECT_EQ(zeichen.count(c), 1u) << static_cast<int>(c);
    }
    // Close neighbours that must stay out: U+007F follows the tilde, U+00A0 precedes U+00A1 and
    // U+0100 follows U+00FF. The others are a control character and gaps inside the Latin-1 range.
    for (char16_t c : {u'\t', u'\u007f', u'\u00a0', u'\u00a4', u'\u00a9', u'\u00ad', u'\u00be', u'\u0100'}) {
        EXPECT_EQ(zeichen.count(c), 0u) << static_cast<int>(c);
    }
}

// Runs values through the format definitions that the model builds from the records in
// Formate.cpp, so a wrong limit or pattern there shows here.
TEST(FundMeta, FormalCheckOfRepresentativeValues)
{
    struct Fall {
        const char* feld;
        const char* wert;
        bool gueltig;
    };
    // Pairs lie close to a limit. DED20240229ABC123 splits into DE, D, 20240229 and ABC123 and
    // passes because 2024 is a leap year; the same day in 2023 matches no date branch. DEA fails
    // for Offenlegungsnummer, which needs D after the state, and USA fails because US is not among
    // the listed states. The postal code 01067 passes, but 00123 has a second zero where 1 to 9 is
    // required.
    const Fall faelle[] = {
        {"BetEinn", "1234.56", true},
        {"BetEinn", "0.00", true},
        {"BetEinn", "-1.00", false},
        {"BetEinn", "12.345", false},
        {"Zwischensumme", "-1.00", true},
        {"AAnt_0", "12.3456", true},
        {"AAnt_0", "0.0000", false},
        {"AnzahlAnteileBilanzstichtag", "0.0000", true},
        {"BeginnGJ", "31.12.2023", true},
        {"BeginnGJ", "31.02.2023", false},
        {"BeginnGJ", "2023-12-31", false},
        {"TO", "1", true},
        {"TO", "2", true},
        {"TO", "0", false},
        {"RueckmeldungGewuenscht", "true", true},
        {"RueckmeldungGewuenscht", "1", false},
        {"Berichtigt", "1", true},
        {"Berichtigt", "2", false},
        {"ISIN_1", "DE0008404005", true},
        {"ISIN_1", "DE000840400", false},
        {"ISIN_1", "de0008404005", false},
        {"PLZ", "01067", true},
        {"PLZ", "00123", false},
        {"W_IdNr", "DE123456789", true},
        {"W_IdNr", "AT123456789", false},
        {"Offenlegungsnummer", "DED20240229ABC123", true},
        {"Offenlegungsnummer", "DED20230229ABC123", false},
        {"Offenlegungsnummer", "DEA20240101ABC123", false},
        {"RegNr", "FRA20191231Z9Y8X7", true},
        {"RegNr", "USA20191231Z9Y8X7", false},
        {"Ertragskategorie", "8a", true},
        {"Ertragskategorie", "20", false},
        {"Ertragskategorie_alsZahl", "85", true},
        {"Ertragskategorie_alsZahl", "8a", false},
        {"Anlegerart", "3", true},
        {"Anlegerart", "4", false},
        {"Bezeichnung", "Fonds Eins\nZeile zwei", false},
        {"Dateibezeichnung", "Bericht_2023.pdf", true},
        {"Dateibezeichnung", "Bericht\t2023.pdf", false},
        {"OrdnungsbegriffRueckmeldung", "", false},
    };
    // Uses the separator and the year from kDatenart. It is declared outside the loop because each
    // check keeps a pointer to it.
    const DarstellungsEinstellungen einstellungen('.', DarstellungsInformation(), 2000);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " = " + f.wert);
        const IFormatDefinition* format = validierung().getFormatDefinition(f.feld);
        ASSERT_NE(format, nullptr);
        // A fresh object for each case, so nothing set by one check can affect the next.
        FeldWertPruefung pruefung;
        pruefung.wert = f.wert;
        pruefung.ohneMeldung = true;
        pruefung.einstellungen = &einstellungen;
        // The check returns 0 for an accepted value; the comparison turns that into the bool of
        // the table. Which other code a refused value gets is not tested.
        EXPECT_EQ(format->check(pruefung, validierung()) == 0, f.gueltig);
    }
}

// The payload is the content of the data type's element followed by the
// attachments; the field paths start below the document element, the
// attachment paths carry the inner Anhaenge level of version 2.
TEST(FundMeta, ReaderPutsEveryValueUnderAFieldPath)
{
    // The repeated elements test the counting: two FB, the second with two Eintragung, and two
    // Anhang. The attachments follow the closing tag of the data type's element, so the text has
    // two elements at its top level.
    const std::string nutzdaten =
        "<InvStG51Feststellung version=\"4\">"
        "<InvSt1><Steuernummer>9198081508152</Steuernummer><Allgemeines><ISIN>DE0008404005</ISIN></Allgemeines>"
        "</InvSt1>"
        "<FB><Allgemein><Steuernummer>1</Steuernummer></Allgemein></FB>"
        "<FB><Allgemein><Steuernummer>2</Steuernummer></Allgemein>"
        "<AT><EK><Eintragung><Ertragskategorie>8a</Ertragskategorie></Eintragung>"
        "<Eintragung><Ertragskategorie>9</Ertragskategorie></Eintragung></EK></AT></FB>"
        "</InvStG51Feststellung>"
        "<Anhaenge version=\"2\"><Anhang><Dateibezeichnung>a.pdf</Dateibezeichnung></Anhang>"
        "<Anhang><Dateibezeichnung>b.pdf</Dateibezeichnung></Anhang></Anhaenge>";
    // The reader writes through the pointers in ziel, so both objects must exist until the results
    // have been examined.
    morvelrules_48_0::test::Steuerung steuerung;
    DatenImpl daten;
    LeseZiel ziel;
    ziel.steuerung = &steuerung;
    ziel.daten = &daten;
    std::vector<LeseMeldung> meldungen;
    boost::any_cast<const IXMLReader*>(meta().getWert("XMLReader"))->read(nutzdaten, ziel, nullptr, &meldungen);
    // Checked before the values, since a message would explain why some of them are absent.
    EXPECT_TRUE(meldungen.empty());
    // The version attributes end up in the control object and not among the field values, which is
    // why they do not appear in the expected map.
    EXPECT_EQ(steuerung.getVersion(), "4");
    EXPECT_EQ(steuerung.getAnhaengeVersion(), "2");

    std::map<std::string, std::string> gelesen;
    for (const auto& [id, wert] : daten.getWerte()) {
        // Each path the reader produces must be a known field, otherwise the rules could not
        // address the value.
        EXPECT_TRUE(validierung().hasFeld(id.getPath())) << id.getPath();
        std::string key = id.getPath();
        // Appends one index for each container on the path and a last one for the field itself.
        // "/FB/Allgemein/Steuernummer,2,1,1" is thus the second FB, its first Allgemein and the
        // first occurrence of the field.
        for (int i : id.getIndices()) {
            key += "," + std::to_string(i);
        }
        gelesen[key] = wert;
    }
    // The second Eintragung has the indices 2,1,1,2,1: second FB, first AT, first EK, second
    // Eintragung, first value. The attachment paths have Anhaenge twice although the payload has
    // it once, so four indices belong to each file name.
    const std::map<std::string, std::string> erwartet = {
        {"/InvSt1/Steuernummer,1,1", "9198081508152"},
        {"/InvSt1/Allgemeines/ISIN,1,1,1", "DE0008404005"},
        {"/FB/Allgemein/Steuernummer,1,1,1", "1"},
        {"/FB/Allgemein/Steuernummer,2,1,1", "2"},
        {"/FB/AT/EK/Eintragung/Ertragskategorie,2,1,1,1,1", "8a"},
        {"/FB/AT/EK/Eintragung/Ertragskategorie,2,1,1,2,1", "9"},
        {"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung,1,1,1,1", "a.pdf"},
        {"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung,1,1,2,1", "b.pdf"},
    };
    // Comparing whole maps finds a value that is absent, one too many and one stored under a wrong
    // index alike.
    EXPECT_EQ(gelesen, erwartet);
}
