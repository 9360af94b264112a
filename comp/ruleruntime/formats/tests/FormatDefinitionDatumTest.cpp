/*
 * Checks how single dates and date ranges are validated, compared, described and converted between
 * stored and display form. Most cases are table rows: a row's pattern and options build a format,
 * PruefKontext runs the check on the value, and the returned code and finding key are compared
 * with the row. Exact message texts are then tested on a few chosen values. Later parts pass
 * display settings into the context, after which the same formats expect their input in display
 * form.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../meta/tests/RecordingLogger.h"
#include "PruefKontext.h"
#include "ruleruntime/formats/FormatDefinitionDatum.h"
#include "ruleruntime/formats/FormatDefinitionDatumBereich.h"

using namespace morvelrules_48_0;
using test::PruefKontext;

namespace {

// The field label as it appears in messages, with its surrounding single quotes; it has to match
// the identifier that PruefKontext supplies.
const std::string F = "'$/Test[1]/Feld[1]$'";
const std::string kUngueltig = "Das Datum im Feld " + F + " ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ).";

struct Fall {
    // The number of letters fixes the digit width: "0.00.2020" does not fit dd.MM.yyyy and is a
    // format error, while d.M.yyyy reads it and rejects it for another reason.
    const char* muster;
    // Which parts may be left open by writing zeros. In the table 0 accepts no open part, 1
    // accepts "00.05.2020", 2 accepts "00.00.2020" and 3 accepts "00.00.0000".
    int teilbekanntheit;
    const char* wert;
    const char* key;
    int nummer;  // runtime text, 0 valid
};

}  // namespace

TEST(FormatDefinitionDatum, TheTraceNamesTheCheckButNotTheValue) {
    const test::RecordingLogger aufzeichnung(true);
    const ValidationLogger logger(&aufzeichnung);
    test::PruefKontext k;
    // The context holds only a pointer, so logger and the recorder behind it are declared before k
    // and outlive it.
    k.logger = &logger;
    const FormatDefinitionDatum datum(DatumParameter{"dd.MM.yyyy", false, 0});
    EXPECT_EQ(k.pruefe(datum, "29.02.2020"), 0);
    EXPECT_TRUE(aufzeichnung.contains("debug", "Validiere Datum <###> ."));
    // Goes through the recorded lines of every level, not just debug, since the value must not
    // turn up in any of them.
    for (const auto& zeile : aufzeichnung.lines) EXPECT_EQ(zeile.second.find("29.02.2020"), std::string::npos);
}

TEST(FormatDefinitionDatum, DatesAndPartlyKnownDates) {
    // Open parts must run from the day upwards. Even at level 3 "05.00.2020" fails because the day
    // is known but the month open, and "00.05.0000" fails because the month is known but the year
    // open. A date before 1900 has its own key, datumFalsch, because it is well formed: 01.01.1900
    // is the first one accepted here.
    const Fall faelle[] = {
        {"dd.MM.yyyy", 0, "29.02.2020", "", 0},
        {"dd.MM.yyyy", 0, "31.02.2020", "datumFormatFalsch", 51},  // a calendar error is a finding
        {"dd.MM.yyyy", 0, "29.02.2021", "datumFormatFalsch", 51},
        {"dd.MM.yyyy", 0, "01-01-2020", "datumFormatFalsch", 51},
        {"dd.MM.yyyy", 0, "1.1.2020", "datumFormatFalsch", 51},
        {"dd.MM.yyyy", 0, "01.13.2020", "datumFormatFalsch", 51},
        {"dd.MM.yyyy", 0, "00.00.0000", "datumFormatFalsch", 51},
        {"dd.MM.yyyy", 0, "01.01.1899", "datumFalsch", 52},
        {"dd.MM.yyyy", 0, "01.01.1900", "", 0},
        {"dd.MM", 0, "29.02", "datumFormatFalsch", 51},  // completed with 2023, no leap day
        {"dd.MM", 0, "28.02", "", 0},
        {"yyyy-MM-dd'T'HH:mm:ss", 0, "2020-05-06T23:59:59", "", 0},
        {"yyyy-MM-dd'T'HH:mm:ss", 0, "2020-05-06T24:00:00", "datumFormatFalsch", 51},
        {"dd.MM.yyyy", 3, "00.00.0000", "", 0},
        {"dd.MM.yyyy", 3, "00.05.0000", "datumFalsch", 58},
        {"dd.MM.yyyy", 3, "05.00.2020", "datumFalsch", 56},
        {"d.M.yyyy", 3, "0.00.2020", "datumFalsch", 61},
        {"d.M.yyyy", 3, "00.0.0000", "datumFalsch", 62},
        {"dd.MM.yyyy", 3, "0.00.2020", "datumFormatFalsch", 51},
        {"dd.MM.yyyy", 3, "00.0.0000", "datumFormatFalsch", 51},
        {"dd.MM.yyyy", 3, "31.02.2020", "datumFormatFalsch", 51},
        {"dd.MM.yyyy", 2, "00.00.2020", "", 0},
        {"dd.MM.yyyy", 2, "05.00.2020", "datumFalsch", 56},
        {"dd.MM.yyyy", 2, "00.00.0000", "datumFalsch", 55},
        {"d.M.yyyy", 2, "00.0.2020", "datumFalsch", 59},
        {"d.M.yyyy", 2, "5.0.2020", "datumFalsch", 57},
        {"dd.MM.yyyy", 1, "00.05.2020", "", 0},
        {"dd.MM.yyyy", 1, "00.00.2020", "datumFalsch", 53},
        {"dd.MM.yyyy", 1, "00.05.0000", "datumFalsch", 55},
        {"d.M.yyyy", 1, "0.5.2020", "datumFalsch", 60},
        {"d.M.yyyy", 1, "5.0.2020", "datumFalsch", 54},
    };
    for (const Fall& f : faelle) {
        PruefKontext k;
        const FormatDefinitionDatum format(DatumParameter{f.muster, true, f.teilbekanntheit});
        // An empty key stands for a valid value, so the expected code is derived from it: 0
        // without a key, 1 with one.
        EXPECT_EQ(*f.key == '\0' ? 0 : 1, k.pruefe(format, f.wert)) << f.muster << " " << f.wert;
        EXPECT_EQ(f.key, k.key()) << f.muster << " " << f.wert;
        // The number only switches the text checks on; it is not itself compared with anything. A
        // leftover '<' would show a placeholder that was never replaced.
        if (f.nummer != 0) {
            EXPECT_FALSE(k.text().empty());
            EXPECT_EQ(std::string::npos, k.text().find('<')) << k.text();  // every placeholder filled
        }
    }
    PruefKontext k;
    k.pruefe(FormatDefinitionDatum(DatumParameter{"dd.MM.yyyy", true, 0}), "31.02.2020");
    EXPECT_EQ(kUngueltig, k.text());
    k.pruefe(FormatDefinitionDatum(DatumParameter{"dd.MM.yyyy", true, 0}), "01.01.1899");
    EXPECT_EQ("Das Datum im Feld " + F + " darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: TT.MM.JJJJ).",
              k.text());
    // The message quotes the zeros expected for each part, so the pattern's widths show up in it:
    // four for the year, two each for day and month.
    k.pruefe(FormatDefinitionDatum(DatumParameter{"dd.MM.yyyy", true, 3}), "00.05.0000");
    EXPECT_EQ("'$/Test[1]/Feld[1]$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' "
              "für den Monat spezifiziert werden.",
              k.text());
}

TEST(FormatDefinitionDatum, OrderParametersAndDisplay) {
    const FormatDefinitionDatum format(DatumParameter{"dd.MM.yyyy", false, 3});
    EXPECT_EQ(1, format.compare("00.00.0000", "31.12.3999"));  // an open year sorts as the year 4000
    // An open day sorts behind the last day of its month, so "00.05.2020" comes after
    // "31.05.2020", and swapping the arguments flips the sign.
    EXPECT_EQ(1, format.compare("00.05.2020", "31.05.2020"));
    EXPECT_EQ(-1, format.compare("31.05.2020", "00.05.2020"));
    EXPECT_EQ(1, format.compare("00.00.2020", "00.12.2020"));   // fewer known parts sort later
    EXPECT_EQ(1, format.compare("01.02.2020", "1.2.2020"));     // the second does not parse: 1.1.1970
    EXPECT_EQ(0, format.compare("01.02.2020", "01.02.2020"));
    EXPECT_EQ(0, format.compare("31.02.2020", "30.02.2020"));   // outside the calendar: no throw
    EXPECT_EQ(0, format.compare("00.05.0001", "01.01.1970"));   // an open day in a year the calendar lacks
    EXPECT_EQ("TT.MM.JJJJ", boost::any_cast<std::string>(format.getParameter("Format")));
    EXPECT_EQ(10, boost::any_cast<int>(format.getParameter("MaxLaenge")));
    // The length is that of a finished value, not of the pattern. "2020-05-06T23:59:59" has 19
    // characters, while the pattern has 21 because of the two quotes around T.
    EXPECT_EQ(19, boost::any_cast<int>(
                      FormatDefinitionDatum(DatumParameter{"yyyy-MM-dd'T'HH:mm:ss", false, 0}).getParameter("MinLaenge")));
    EXPECT_TRUE(format.allowsPartialDate());
    EXPECT_EQ("<dateFormat>", std::string(format.getFormatPlaceholder()));

    DarstellungsInformation info;
    info.setWert("DatumTrenner", "-");
    info.setWert("DatumBereichTrenner", "/");
    // J, M and T give the order of year, month and day, so with the separator "-" the stored
    // 06.05.2020 is shown as 2020-05-06.
    info.setWert("DatumReihenfolge", "JMT");
    const DarstellungsEinstellungen e('.', info, 2023);
    EXPECT_EQ("2020-05-06", format.convert("06.05.2020", e, true, nullptr));
    EXPECT_EQ("06.05.2020", format.convert("2020-05-06", e, false, nullptr));
    EXPECT_EQ("0000-05-00", format.convert("00.05.0000", e, true, nullptr));  // open parts stay open
    PruefKontext k(info);
    // With these settings the check reads the display form. The stored form is now the wrong one,
    // and the message names the required format in display order.
    EXPECT_EQ(0, k.pruefe(format, "2020-05-06"));
    EXPECT_EQ(1, k.pruefe(format, "06.05.2020"));
    EXPECT_EQ("Das Datum im Feld " + F + " ist nicht gültig. (Erforderliches Format: JJJJ-MM-TT).", k.text());
}

TEST(FormatDefinitionDatumBereich, Ranges) {
    struct Bereich {
        const char* muster;
        // Decides whether the end may lie before the start. Variant 0 rejects "01.10.-31.03." as a
        // reversed interval, while 1 and 2 accept it as a span across the turn of the year. None
        // of them relaxes the calendar: 29.02. fails for 1 and 2 alike.
        int variante;
        const char* wert;
        // The key tells how far the check got: no separator found, a half that is no date (an
        // empty half included), a well-formed date before 1900, or two good dates in the wrong
        // order. Equal start and end are valid.
        const char* key;
    } faelle[] = {
        {"dd.MM.yyyy", 0, "01.01.2020-31.12.2020", ""},
        {"dd.MM.yyyy", 0, "01.01.2020-01.01.2020", ""},
        {"dd.MM.yyyy", 0, "31.12.2020-01.01.2020", "datumBereichNichtGueltig"},
        {"dd.MM.yyyy", 0, "01.01.2020 31.12.2020", "datumBereichTrennerFehlt"},
        {"dd.MM.yyyy", 0, "01.01.2020-", "datumBereichFormatFalsch"},
        {"dd.MM.yyyy", 0, "-01.01.2020", "datumBereichFormatFalsch"},
        {"dd.MM.yyyy", 0, "01.01.2020-31.02.2020", "datumBereichFormatFalsch"},
        {"dd.MM.yyyy", 0, "01.01.1899-01.01.2020", "datumBereichDatumFalsch"},
        {"dd.MM.", 1, "01.10.-31.03.", ""},
        {"dd.MM.", 2, "01.10.-31.03.", ""},
        {"dd.MM.", 0, "01.10.-31.03.", "datumBereichNichtGueltig"},
        {"dd.MM.", 1, "29.02.-31.03.", "datumBereichFormatFalsch"},  // 2023 has no leap day
        {"dd.MM.", 2, "29.02.-31.03.", "datumBereichFormatFalsch"},
    };
    for (const Bereich& f : faelle) {
        PruefKontext k;
        // The separator "-" comes from the parameters here; no display settings override it in
        // this loop.
        const FormatDefinitionDatumBereich format(DatumBereichParameter{f.muster, true, "-", f.variante});
        EXPECT_EQ(*f.key == '\0' ? 0 : 1, k.pruefe(format, f.wert)) << f.wert;
        EXPECT_EQ(f.key, k.key()) << f.wert;
    }
    PruefKontext k;
    const FormatDefinitionDatumBereich format(DatumBereichParameter{"dd.MM.yyyy", true, "-", 0});
    k.pruefe(format, "01.01.2020 31.12.2020");
    EXPECT_EQ("Der Datumsbereich im Feld " + F + " ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ-TT.MM.JJJJ).",
              k.text());
    k.pruefe(format, "31.12.2020-01.01.2020");
    EXPECT_EQ("Der Datumsbereich im Feld " + F + " beschreibt kein gültiges Datumsintervall, da das Ende des "
              "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: "
              "TT.MM.JJJJ-TT.MM.JJJJ).",
              k.text());
    // Only the start decides the order: two ranges from 01.01.2020 are equal although their ends
    // differ by half a year.
    EXPECT_EQ(0, format.compare("01.01.2020-31.12.2020", "01.01.2020-30.06.2020"));
    EXPECT_EQ(-1, format.compare("01.01.2020-31.12.2020", "02.01.2020-03.01.2020"));
    EXPECT_EQ("DatumBereich", boost::any_cast<std::string>(format.getParameter("Feldtyp")));
    EXPECT_EQ("TT.MM.JJJJ-TT.MM.JJJJ", boost::any_cast<std::string>(format.getParameter("Format")));
    // Two dates of ten characters and one separator: 10 + 1 + 10 = 21.
    EXPECT_EQ(21, boost::any_cast<int>(format.getParameter("MaxLaenge")));
    EXPECT_EQ(3, format.getFeldtyp());
    EXPECT_EQ("-", format.getBereichsTrenner());

    // A configured separator of the display settings splits after itself.
    DarstellungsInformation info;
    info.setWert("DatumTrenner", ".");
    info.setWert("DatumBereichTrenner", "~");
    info.setWert("DatumReihenfolge", "TMJ");
    PruefKontext anzeige(info);
    // The "~" from the display settings replaces the "-" given in the parameters instead of being
    // accepted beside it. The next check therefore finds no separator in a range written with "-".
    EXPECT_EQ(0, anzeige.pruefe(format, "01.01.2020~31.12.2020"));
    EXPECT_EQ(1, anzeige.pruefe(format, "01.01.2020-31.12.2020"));
    EXPECT_EQ("datumBereichTrennerFehlt", anzeige.key());
}
