/*
 * Tests the string format in its variants: free text with pattern and lengths, closed and open
 * enumerations, and enumerations read from a compressed table. The value checks go through
 * PruefKontext, while comparison, conversion, category lookup and parameters are asked of the
 * format directly. The table case compresses its own CSV text, wraps it in a source list and
 * builds an ITableCache that the format looks its rows up in. The last test covers the factory
 * that picks a definition by type code.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <zlib.h>

#include "PruefKontext.h"
#include "ruleruntime/formats/FormatDefinitionString.h"
#include "ruleruntime/formats/FormatParameter.h"

using namespace morvelrules_48_0;
using test::PruefKontext;

namespace {

const std::string F = "'$/Test[1]/Feld[1]$'";
// These arrays run in parallel and end with nullptr. The position links them: "2" at index 1 has
// the display text "zwei" and, in the single category "Art", the value "A". Adding or moving an
// entry means changing the other lists as well.
const char* const kWerte[] = {"1", "2", "3", "4", nullptr};
const char* const kAnzeige[] = {"eins", "zwei", "drei", "vier", nullptr};
const char* const kKategorien[] = {"Art", nullptr};
const char* const kKategoriewerte[] = {"A", "A", "B", "B", nullptr};

}  // namespace

TEST(FormatDefinitionString, PatternNewlineAndLengths) {
    // Pattern and lengths both demand 12 characters, yet the value with 13 is reported as a
    // pattern mismatch, not as too long. The pattern is thus judged first and its own text used.
    // In that text $Feld.Wert$ becomes the value and $Feld$ the field path without quotes.
    const StringParameter muster{12, 12, 12, 12, "[A-Z]{2}[0-9A-Z]{9}[0-9]{1}", "Der Wert $Feld.Wert$ in $Feld$ ist falsch.",
                                 false, false};
    // A length of -1 sets no limit. "12\n3" shows that a failed pattern takes precedence over the
    // finding for line breaks.
    const StringParameter ohneText{-1, -1, -1, -1, "[0-9]+", "", false, false};
    // Lengths count characters, not bytes. Three umlauts take six bytes: by bytes they would
    // exceed the maximum of 5, by characters they miss the minimum of 4. The values with a line
    // break are five characters long, so the break alone is the reason for their finding.
    const StringParameter laenge{4, 5, 4, 5, "", "", false, false};
    // Null for pattern and text has to work like an empty one. The first flag is set here, and
    // "ab\ncd" passes.
    const StringParameter umbruch{-1, 10, -1, 10, nullptr, nullptr, true, false};
    const StringParameter kurz{3, 10, 3, 10, "", "", false, false};
    struct Fall {
        const StringParameter* p;
        std::string wert;
        const char* key;
        std::string text;
    } faelle[] = {
        {&muster, "XY12345ABCD7", "", ""},
        {&muster, "xy12345ABCD7", "stringFalschesMuster", "Der Wert xy12345ABCD7 in $/Test[1]/Feld[1]$ ist falsch."},
        {&muster, "XY12345ABCD7X", "stringFalschesMuster", "Der Wert XY12345ABCD7X in $/Test[1]/Feld[1]$ ist falsch."},
        {&ohneText, "12a", "stringFalschesMuster", ""},  // no field text: the text stays empty
        {&ohneText, "12\n3", "stringFalschesMuster", ""},
        {&laenge, "ab\ncd", "stringMitNewline", "Das Feld " + F + " darf keine Zeilenumbrüche enthalten."},
        {&laenge, "ab\rcd", "stringMitNewline", "Das Feld " + F + " darf keine Zeilenumbrüche enthalten."},
        {&umbruch, "ab\ncd", "", ""},
        {&laenge, "\xC3\xA4\xC3\xB6\xC3\xBC", "stringZuKurz", "Das Feld " + F + " muss mindestens 4 Zeichen enthalten."},
        {&laenge, "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "", ""},  // four characters, eight bytes
        // Three-byte characters within the maximum by their bytes: two of
        // them are too few, three enough.
        {&kurz, "\xE2\x82\xAC\xE2\x82\xAC", "stringZuKurz", "Das Feld " + F + " muss mindestens 3 Zeichen enthalten."},
        {&kurz, "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "", ""},
        {&laenge, "abcdef", "stringZuLang", "Das Feld " + F + " darf maximal 5 Zeichen enthalten."},
    };
    for (const Fall& f : faelle) {
        PruefKontext k;
        const FormatDefinitionString format(*f.p);
        EXPECT_EQ(*f.key == '\0' ? 0 : 1, k.pruefe(format, f.wert)) << f.wert;
        EXPECT_EQ(f.key, k.key()) << f.wert;
        // Also compared for valid values, where the text has to be empty.
        EXPECT_EQ(f.text, k.text()) << f.wert;
    }
}

TEST(FormatDefinitionString, ClosedEnumeration) {
    // The empty error text selects the general message; mitText below brings its own, in which the
    // value is filled in.
    const EnumerationParameter p{"", kWerte, kAnzeige, kKategorien, kKategoriewerte, ""};
    const FormatDefinitionString format(p);
    PruefKontext k;
    EXPECT_EQ(0, k.pruefe(format, "3"));
    EXPECT_EQ(1, k.pruefe(format, "5"));
    EXPECT_EQ("stringFalschesMuster", k.key());
    EXPECT_EQ("Das Feld '$/Test[1]/Feld[1]$' enthält einen ungültigen Wert.", k.text());
    const EnumerationParameter mitText{"Wert $Feld.Wert$ unbekannt", kWerte, nullptr, nullptr, nullptr, "S"};
    EXPECT_EQ(1, k.pruefe(FormatDefinitionString(mitText), "5"));
    EXPECT_EQ("Wert 5 unbekannt", k.text());

    DarstellungsInformation info;
    info.setWert("KonvertiereEnumerationen", "j");
    // Display settings change what the check accepts: the stored "1" fails and its display text
    // "eins" passes, so a value must be in the form that the settings call for.
    PruefKontext anzeige(info);
    EXPECT_EQ(1, anzeige.pruefe(format, "1"));  // the display text is expected now
    EXPECT_EQ(0, anzeige.pruefe(format, "eins"));
    EXPECT_EQ("zwei", format.convert("2", anzeige.einstellungen, true, nullptr));
    EXPECT_EQ("2", format.convert("zwei", anzeige.einstellungen, false, nullptr));
    // A value outside the list has no display text and comes back unchanged, so convert does not
    // report it; that is left to the check.
    EXPECT_EQ("7", format.convert("7", anzeige.einstellungen, true, nullptr));
    EXPECT_EQ("2", format.convert("2", k.einstellungen, true, nullptr));  // switch off

    // "2" is at index 1, and entry 1 of the category values is "A". An unknown category and an
    // unknown value both give an empty string.
    EXPECT_EQ("A", format.getDisplayValue("2", "Art"));
    EXPECT_EQ("", format.getDisplayValue("2", "Farbe"));
    EXPECT_EQ("", format.getDisplayValue("9", "Art"));
    EXPECT_TRUE(format.getCategoryValues({"A"}).empty());  // only table enumerations have rows

    EXPECT_EQ("Enumeration", boost::any_cast<std::string>(format.getParameter("Feldtyp")));
    // boost::any_cast needs the exact stored type. Enumerations store this length as int, whereas
    // the plain string format further down stores a long; asking for the wrong one throws.
    EXPECT_EQ(1, boost::any_cast<int>(format.getParameter("MinLaenge")));
    EXPECT_EQ(-1, boost::any_cast<int>(format.getParameter("MaxLaenge")));
    EXPECT_EQ(std::vector<std::string>({"1", "2", "3", "4"}),
              boost::any_cast<std::vector<std::string>>(format.getParameter("EnumerationWerte")));
    EXPECT_EQ("", boost::any_cast<std::string>(format.getParameter("Fehlertext")));
    // Here the any itself is empty, so a cast would throw. That differs from "Fehlertext" above,
    // which is present and holds an empty string.
    EXPECT_TRUE(format.getParameter("SValue").empty());
    EXPECT_EQ("S", boost::any_cast<std::string>(FormatDefinitionString(mitText).getParameter("SValue")));
    EXPECT_TRUE(format.getParameter("Gibtsnicht").empty());
}

TEST(FormatDefinitionString, OpenEnumerationAndOrder) {
    // The list does not restrict the value: "xyz" is not in it and passes. Only the maximum length
    // of 5 is enforced, so "abcdef" with 6 characters fails.
    const OffeneEnumerationParameter offen{5, kWerte};
    const FormatDefinitionString format(offen);
    PruefKontext k;
    EXPECT_EQ(0, k.pruefe(format, "xyz"));
    EXPECT_EQ(1, k.pruefe(format, "abcdef"));
    EXPECT_EQ("stringZuLang", k.key());
    EXPECT_EQ("NichtAbgeschlosseneEnumeration", boost::any_cast<std::string>(format.getParameter("Feldtyp")));
    EXPECT_TRUE(format.getParameter("Fehlertext").empty());
    EXPECT_EQ(1, format.getFeldtyp());

    // Enumerations are ordered by position in the list. "10" stands first and so sorts before "2",
    // where a comparison by number would say the opposite.
    const char* const zahlen[] = {"10", "2", nullptr};
    const FormatDefinitionString liste(EnumerationParameter{"", zahlen, nullptr, nullptr, nullptr, ""});
    EXPECT_EQ(-1, liste.compare("10", "2"));
    EXPECT_EQ(1, liste.compare("2", "10"));
    EXPECT_EQ(0, liste.compare("x", "y"));  // both outside the list
    // The maximum of 20 is the fourth number; the second, also a maximum, stays at -1.
    // getMaxLaenge below reports the 20.
    const FormatDefinitionString text(StringParameter{-1, -1, -1, 20, "", "", false, true});
    // Free text is compared without regard to case.
    EXPECT_EQ(0, text.compare("abc", "ABC"));
    EXPECT_EQ(-1, text.compare("abc", "abd"));
    EXPECT_TRUE(text.keepsRawValue());
    EXPECT_EQ(20, text.getMaxLaenge());
    // No minimum is set, as the parameter is -1, yet the reported one is 1.
    EXPECT_EQ(1L, boost::any_cast<long>(text.getParameter("MinLaenge")));
    EXPECT_TRUE(text.getParameter("EnumerationWerte").empty());
}

TEST(FormatDefinitionString, TableEnumeration) {
    // The header ties the columns together: "Code" holds the values, "Code_Display" their display
    // texts, "Code.kurz" a further text asked for as "kurz", and "Gruppe" is a category.
    const std::string csv = "Code;Code_Display;Code.kurz;Gruppe\n1;Eins;E;A\n2;Zwei;Z;A\n3;Drei;D;B\n";
    // compressBound gives the worst-case size, so compress cannot run out of room. zl goes in as
    // that capacity and comes out as the number of bytes really written, and this smaller number
    // is what the source entry must carry.
    std::vector<unsigned char> z(compressBound(csv.size()));
    uLongf zl = z.size();
    ASSERT_EQ(Z_OK, compress(z.data(), &zl, reinterpret_cast<const Bytef*>(csv.data()), csv.size()));
    // An entry holds the name, the plain size, the compressed size and a pointer into z, so z is
    // declared first and outlives the cache. The entry with the null name closes the list.
    const TabellenQuelle quellen[] = {{"Liste", static_cast<std::uint32_t>(csv.size()), static_cast<std::uint32_t>(zl),
                                       z.data()},
                                      {nullptr, 0, 0, nullptr}};
    const ITableCache cache(quellen);
    const char* const gruppen[] = {"Gruppe", nullptr};
    const TabellenEnumerationParameter p{"", "Liste", "Code", gruppen};
    const FormatDefinitionString format(p, cache);
    PruefKontext k;
    EXPECT_EQ(0, k.pruefe(format, "2"));
    EXPECT_EQ(1, k.pruefe(format, "4"));
    // Categories are searched in reverse here: the rows whose "Gruppe" is "A" are those of the
    // codes 1 and 2.
    EXPECT_EQ(std::set<std::string>({"1", "2"}), format.getCategoryValues({"A"}));
    EXPECT_EQ(std::set<std::string>({"3"}), format.getCategoryValues({"B"}));
    EXPECT_EQ("Z", format.getDisplayValue("2", "kurz"));
    EXPECT_EQ("Drei", format.convert("3", DarstellungsEinstellungen('.', [] {
                                                  DarstellungsInformation i;
                                                  i.setWert("KonvertiereEnumerationen", "j");
                                                  return i;
                                              }(), 2023),
                                      true, nullptr));
    EXPECT_EQ(std::vector<std::string>({"Eins", "Zwei", "Drei"}),
              boost::any_cast<std::vector<std::string>>(format.getParameter("EnumerationOberflaechenwerte")));
    // A table name missing from the cache already fails in the constructor, not at the first
    // check.
    EXPECT_THROW(FormatDefinitionString(TabellenEnumerationParameter{"", "Fehlt", "Code", nullptr}, cache),
                 std::out_of_range);
}

// Several codes can share a field type: 1, 7 and 8 all report 1, and only the "Feldtyp" name tells
// them apart.
TEST(FormatDefinitionFactory, TypeCodes) {
    const ZahlParameter zahl{false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
    const char* const werte[] = {"a", nullptr};
    const EnumerationParameter e{"", werte, nullptr, nullptr, nullptr, ""};
    const OffeneEnumerationParameter o{3, nullptr};
    const DatumParameter d{"dd.MM.yyyy", true, 0};
    const DatumBereichParameter db{"dd.MM.yyyy", true, "-", 0};
    const JaParameter ja{"1"};
    const JaNeinParameter jn{"1", "2"};
    const VordefiniertParameter v{-1, 128, "EMail"};
    const StringParameter s{-1, -1, -1, -1, "", "", false, false};
    struct Fall {
        unsigned code;
        // The parameter travels as an untyped pointer, so code and struct must match; the compiler
        // cannot notice a mixed-up pair in this table.
        const void* p;
        int feldtyp;
        const char* name;
    } faelle[] = {{0, &zahl, 0, "Zahl"},   {1, &s, 1, "String"},        {2, &d, 2, "Datum"},
                  {3, &db, 3, "DatumBereich"}, {4, &ja, 4, "Ja"},        {5, &jn, 5, "JaNein"},
                  {6, &v, 6, "EMail"},     {7, &e, 1, "Enumeration"},   {8, &o, 1, "NichtAbgeschlosseneEnumeration"}};
    for (const Fall& f : faelle) {
        const std::unique_ptr<IFormatDefinition> format = createFormatDefinition(f.code, f.p, nullptr);
        ASSERT_NE(nullptr, format) << f.code;
        EXPECT_EQ(f.feldtyp, format->getFeldtyp()) << f.code;
        EXPECT_EQ(f.name, boost::any_cast<std::string>(format->getParameter("Feldtyp"))) << f.code;
    }
    // Two outcomes for codes outside the table, with the same arguments: 10 gives a null pointer,
    // which a caller has to test for, while 9 with a null third argument throws.
    EXPECT_EQ(nullptr, createFormatDefinition(10, &s, nullptr));
    EXPECT_THROW(createFormatDefinition(9, &s, nullptr), std::runtime_error);
}
