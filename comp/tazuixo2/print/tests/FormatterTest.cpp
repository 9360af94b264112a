/*
 * Runs field values through the formatter that FormatterRegistry picks for a field format and
 * compares two results: the printed text and the separate kennzahl output. Each table row becomes
 * a data item wrapped in a FieldContext, which also gives the formatter the print state, the
 * period and the data view. Formatters read their text templates and switches from the stores, so
 * some tests set item variables before calling check. The last tests cover the fallback for
 * unknown formats and a context that has neither state nor view.
 */
#include "PrintTestSupport.h"

#include "FakePrintDaten.h"

#include "tazuixo2/print/formatter/FormatterRegistry.h"
#include "tazuixo2/print/formatter/ZahlFormatter.h"

#include <gtest/gtest.h>

#include <optional>
#include <typeinfo>

namespace tazu::print2::businesslogic::formatter {
namespace {

using print2::testing::CapturingLogger;
using print2::testing::StateWithStores;

// An empty kennzahl and nullopt are different expectations: "" means the formatter wrote an empty
// string, nullopt means it left the output alone.
struct Case {
    const char* fieldFormat;
    const char* value;
    const char* format = "";      // item format and date format
    int decimals = -1;
    const char* period = "";
    const char* path = "/X/Feld";
    const char* predefined = "";
    const char* expected = "";
    std::optional<std::string> kennzahl; // nullopt: not written
};

class FormatterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The value replaces ${wert} in these templates. Ja fields use k_true_drucktext for the
        // text but k_true_kennzahltext for the kennzahl, so X gives "X (= Ja)" and "KZ X".
        stores.globals->setStringVariable("k_true_drucktext", "${wert} (= Ja)");
        stores.globals->setStringVariable("k_false_drucktext", "${wert} (= Nein)");
        stores.globals->setStringVariable("k_true_kennzahltext", "KZ ${wert}");
        // These tables hold one entry each, so any other number takes the path where the
        // conversion fails and the value is printed unchanged.
        defdaten.steuernummern = {{"9198012345678", "198/123/45678"}};
        defdaten.aktenzeichen = {{"123456789", "12/345/6789"}};
        view.setDefdaten(&defdaten);
        view.setEnumerationText("/X/Art", "2", "Zweite Art");
    }

    void check(const Case& c) {
        DataField::Description d;
        d.fieldId = c.path;
        d.value = c.value;
        d.fieldFormat = c.fieldFormat;
        // One column of the table fills both format fields, since number formatters look at the
        // item format and date formatters at the date format.
        d.format = c.format;
        d.dateFormat = c.format;
        d.decimalPlaces = c.decimals;
        d.predefinedType = c.predefined;
        const auto item = print2::testing::makeItem(d);
        const FieldContext context(*item, &stores.state, c.period, &view);
        // The marker text shows whether the formatter touched the output at all; an empty start
        // value could not be told from an empty result.
        std::string kennzahl = "<unberuehrt>";
        const std::string text =
            FormatterRegistry::instance().getFormatter(c.fieldFormat).format(context, &kennzahl);
        EXPECT_EQ(c.expected, text) << c.fieldFormat << " " << c.value << " " << c.format;
        EXPECT_EQ(c.kennzahl.value_or("<unberuehrt>"), kennzahl) << c.fieldFormat << " " << c.value;
    }

    CapturingLogger logger;
    StateWithStores stores;
    print2::testing::StubDefdaten defdaten;
    print2::testing::FakePrintDaten view{"x.pdf"};
};

// Areas are cut into pairs from the right and padded with zeros: 123456 gives 12/34/56 and 5 gives
// 0/00/05. Amounts with cents take the last two digits as cents, so 1234567 gives 12.345,67, 7 is
// padded to 0,07 and an empty value becomes 0,00. A value that already has a comma, such as 12,5,
// is left alone. With JJJJ the number is a year, so it gets no thousands dot and no kennzahl is
// written.
TEST_F(FormatterFixture, NumbersAmountsAndAreas) {
    const Case cases[] = {
        {"Zahl", "123456", "ha/a/m", -1, "", "/X/F", "", "12/34/56", "12/34/56"},
        {"Zahl", "5", "ha/a/m", -1, "", "/X/F", "", "0/00/05", "0/00/05"},
        {"Zahl", "100000", "ha/a/m", -1, "", "/X/F", "", "10/00/00", "10/00/00"},
        {"Zahl", "0", "ha/a/m", -1, "", "/X/F", "", "0/00/00", "0/00/00"},
        {"Zahl", "2024", "JJJJ", -1, "", "/X/F", "", "2024", std::nullopt},
        {"GeldBetragMitCent", "1234567", "", 2, "", "/X/F", "", "12.345,67", "12.345,67"},
        {"Zahl", "1234567.5", "", 1, "", "/X/F", "", "1.234.567,5", "1.234.567,5"},
        {"GeldBetragMitCent", "7", "", 2, "", "/X/F", "", "0,07", "0,07"},
        {"GeldBetragMitCent", "", "", 2, "", "/X/F", "", "0,00", "0,00"},
        {"GeldBetragMitCent", "45", "", 2, "", "/X/F", "", "0,45", "0,45"},
        {"GeldBetragMitCent", "-1234567", "", 2, "", "/X/F", "", "-12.345,67", "-12.345,67"},
        {"GeldBetragMitCent", "12,5", "", 2, "", "/X/F", "", "12,5", "12,5"},
        // The sign stays in front of the cents.
        {"GeldBetragMitCent", "-7", "", 2, "", "/X/F", "", "-0,07", "-0,07"},
        {"GeldBetragOhneCent", "1234567", "", -1, "", "/X/F", "", "1.234.567", "1.234.567"},
    };
    for (const Case& c : cases) {
        check(c);
    }
}

TEST_F(FormatterFixture, YesAndYesNoFields) {
    // jaWert names the value that means yes, so with "1" the value 2 is a no. When it is "true",
    // the printed text shrinks to Ja or Nein, while the kennzahl still gets the full template
    // text.
    stores.item->setStringVariable("jaWert", "1");
    check({"JaNein", "1", "", -1, "", "/X/F", "", "1 (= Ja)", "1 (= Ja)"});
    check({"JaNein", "2", "", -1, "", "/X/F", "", "2 (= Nein)", "2 (= Nein)"});
    stores.item->setStringVariable("jaWert", "true");
    check({"JaNein", "true", "", -1, "", "/X/F", "", "Ja", "true (= Ja)"});
    check({"JaNein", "false", "", -1, "", "/X/F", "", "Nein", "false (= Nein)"});
    check({"Ja", "X", "", -1, "", "/X/F", "", "X (= Ja)", "KZ X"});
}

TEST_F(FormatterFixture, EmptyYesNoValueWithoutYesValuePrintsTheYesText) {
    // jaWert is not set here. The template is filled with an empty value, which leaves the blank
    // in front of the bracket.
    check({"JaNein", "", "", -1, "", "/X/F", "", " (= Ja)", " (= Ja)"});
}

// The date format decides whether the period is added: 05 with MM and 2023 gives 05.2023, and
// 05.12. with TT.MM. gives 05.12.2023, but 0512 with TTMM stays without a year. JJJJMMTT is
// reordered from 20231231 to 31.12.2023. Where a kennzahl results, it is either the text itself or
// the digits of the value, as in 0512 for 05.12.; the cut formats TTMM and JJJJMMTT leave it
// empty.
TEST_F(FormatterFixture, DatesByTheirDateFormat) {
    const Case cases[] = {
        {"Datum", "05", "MM", -1, "2023", "/X/F", "", "05.2023", "05.2023"},
        {"Datum", "0512", "TTMM", -1, "2023", "/X/F", "", "05.12.", ""},
        {"Datum", "05.12.", "TT.MM.", -1, "2023", "/X/F", "", "05.12.2023", "0512"},
        {"Datum", "20231231", "JJJJMMTT", -1, "", "/X/F", "", "31.12.2023", ""},
        {"Datum", "31.12.2023", "", -1, "", "/X/F", "", "31.12.2023", "31122023"},
        // Too short for the cut: printed as it is, logged, never thrown.
        {"Datum", "05", "TTMM", -1, "", "/X/F", "", "05", ""},
        {"Datum", "2023", "JJJJMMTT", -1, "", "/X/F", "", "2023", ""},
        {"Datum", "", "JJJJMMTT", -1, "", "/X/F", "", "", ""},
    };
    for (const Case& c : cases) {
        check(c);
    }
    EXPECT_TRUE(logger.contains(3, "ist zu kurz fuer das Datumsformat TTMM"));
}

// The printed text keeps the full range; clipping affects the kennzahl and depends on the number
// at the end of the path. For 01.07.2022-30.06.2023 the period 2023 moves the start to 1 January,
// giving 01013006, and 2022 moves the end to 31 December, giving 01073112. In 2024 nothing of the
// range is left, hence keinWert. The path ending in 0599999 is not clipped and yields all 16
// digits.
TEST_F(FormatterFixture, DateRangesClipTheirKennzahlToThePeriod) {
    const Case cases[] = {
        {"DatumBereich", "01.07.2022-30.06.2023", "", -1, "2023", "/A/0501903", "", "01.07.2022-30.06.2023",
         "01013006"},
        {"DatumBereich", "01.07.2022-30.06.2023", "", -1, "2024", "/A/0501903", "", "01.07.2022-30.06.2023",
         "keinWert"},
        {"DatumBereich", "01.07.2022-30.06.2023", "", -1, "2022", "/A/0500703", "", "01.07.2022-30.06.2023",
         "01073112"},
        {"DatumBereich", "01.07.2022-30.06.2023", "", -1, "2023", "/A/0599999", "", "01.07.2022-30.06.2023",
         "0107202230062023"},
        // 21 characters but not 16 digits: the digits as they are.
        {"DatumBereich", "01.07.2022-30.06.20x3", "", -1, "2023", "/A/0503903", "", "01.07.2022-30.06.20x3",
         "010720223006203"},
        {"DatumBereich", "kurz", "", -1, "2023", "/A/0503903", "", "kurz", ""},
    };
    for (const Case& c : cases) {
        check(c);
    }
}

// The readable form goes into the text, while the kennzahl keeps the stored value; DATUM_MMJJ is
// the reverse case, printing 12/23 as it is and dropping the slash for the kennzahl. A number that
// cannot be converted appears unchanged in both. The last row has the field format IBAN but no
// predefined type, so the value is still printed, the kennzahl is emptied and an error is logged.
TEST_F(FormatterFixture, PredefinedTypes) {
    const Case cases[] = {
        {"Steuernummer", "9198012345678", "", -1, "", "/X/F", "Steuernummer", "198/123/45678", "9198012345678"},
        {"Steuernummer", "123", "", -1, "", "/X/F", "Steuernummer", "123", "123"},
        {"EinheitswertAktenzeichen", "123456789", "", -1, "", "/X/F", "EinheitswertAktenzeichen", "12/345/6789",
         "123456789"},
        {"EinheitswertAktenzeichen", "99", "", -1, "", "/X/F", "EinheitswertAktenzeichen", "99", "99"},
        {"EMail", "info@xn--mller-kva.de", "", -1, "", "/X/F", "EMail", "info@müller.de", "info@xn--mller-kva.de"},
        {"EMail", "info@beispiel.de", "", -1, "", "/X/F", "EMail", "info@beispiel.de", "info@beispiel.de"},
        {"DATUM_MMJJ", "12/23", "", -1, "", "/X/F", "DATUM_MMJJ", "12/23", "1223"},
        {"IBAN", "DE02120300000000202051", "", -1, "", "/X/F", "IBAN", "DE02120300000000202051",
         "DE02120300000000202051"},
        {"IBAN", "abc", "", -1, "", "/X/F", "", "abc", ""},
    };
    for (const Case& c : cases) {
        check(c);
    }
    EXPECT_TRUE(logger.contains(4, "convertToBescheidEWAz fehlgeschlagen bei Feld /X/F"));
    EXPECT_TRUE(logger.contains(4, "Illegales Feldformat für VordefiniertFormatter: /X/F"));
}

TEST_F(FormatterFixture, EnumerationsPrintTheirDisplayTextOnlyWhenAsked) {
    check({"Enumeration", "2", "", -1, "", "/X/Art", "", "2", "2"});
    // The switch changes the printed text alone; the kennzahl must stay the code 2.
    stores.item->setStringVariable("oberflaechenwertDrucken", "ja");
    check({"Enumeration", "2", "", -1, "", "/X/Art", "", "Zweite Art", "2"});
}

TEST_F(FormatterFixture, UnknownFieldFormatFallsBackToString) {
    const Formatter& f = FormatterRegistry::instance().getFormatter("zahl");
    // Comparing addresses proves that the lookup returned the very formatter registered for
    // String, not an equal one. Names are case-sensitive, so zahl misses Zahl, and the number
    // below is printed without thousands dots.
    EXPECT_EQ(&f, &FormatterRegistry::instance().getFormatter("String"));
    EXPECT_TRUE(logger.contains(4, "Unbekanntes Feldformat: zahl. Es wird das Feldformat 'String' verwendet."));
    EXPECT_NE(nullptr, dynamic_cast<const ZahlFormatter*>(&FormatterRegistry::instance().getFormatter("Zahl")));
    check({"zahl", "1234567", "", 2, "", "/X/F", "", "1234567", "1234567"});
}

TEST_F(FormatterFixture, ContextWithoutStateOrViewStillFormats) {
    DataField::Description d;
    d.fieldId = "/X/F";
    d.value = "9198012345678";
    d.predefinedType = "Steuernummer";
    const auto item = print2::testing::makeItem(d);
    const FieldContext bare(*item);
    // A null kennzahl pointer is allowed and means that the caller wants the text only. Without a
    // view the tax number cannot be converted, and without a state the Ja template cannot be read,
    // so both return the raw value.
    EXPECT_EQ("9198012345678", FormatterRegistry::instance().getFormatter("Steuernummer").format(bare, nullptr));
    EXPECT_EQ("9198012345678", FormatterRegistry::instance().getFormatter("Ja").format(bare, nullptr));
}

} // namespace
} // namespace tazu::print2::businesslogic::formatter
