/*
 * Tests the number format and the two small formats for yes/no and yes-only fields. Number formats
 * are plain parameter rows, and the table test fixes which finding wins when a value breaks
 * several rules. A second table runs check, which can accept a value in one pass, against
 * checkStepByStep and demands the same code, key, text and number of findings from both. The
 * remaining tests cover quiet checks, default values, conversion and ordering.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PruefKontext.h"
#include "ruleruntime/formats/FormatDefinitionJa.h"
#include "ruleruntime/formats/FormatDefinitionJaNein.h"
#include "ruleruntime/formats/FormatDefinitionZahl.h"

using namespace morvelrules_48_0;
using test::PruefKontext;

namespace {

// Field label including its quotes, as the messages contain it.
const std::string F = "'$/Test[1]/Feld[1]$'";

// The rows the generated descriptions use.
const ZahlParameter kGeldOhneVorzeichen{false, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
// The values are positional. The three flags admit a minus, zero and leading zeros; then come the
// most digits before the separator and the least and most decimal places. The seventh and ninth
// values are the shortest and longest length. The flag near the end marks an amount of money, and
// the last two texts are the lower and upper bound, empty for none. -1 lifts a limit.
const ZahlParameter kGeldMitVorzeichen{true, true, false, 12, 2, 2, -1, 4, -1, 16, true, "", ""};
// Least and most decimal places are both 4, so exactly four are required and "1.12345" fails.
const ZahlParameter kVierStellen{false, true, false, -1, 4, 4, -1, 6, -1, 16, false, "", ""};
const ZahlParameter kGanzzahl{false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
const ZahlParameter kGanzzahlMitVorzeichen{true, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};

struct Fall {
    const ZahlParameter* parameter;
    // The decimal separator the value is checked with. Only a comma is set explicitly; a point
    // leaves the settings at their default.
    char trenner;
    const char* wert;
    const char* key;  // "" valid
    std::string text;
};

}  // namespace

TEST(FormatDefinitionZahl, FindingsWithCatalogueTexts) {
    // The three formats without zero show how "-0" is judged. This one, an amount without minus,
    // reports the zero before the sign, and the text asks for a value greater than 0.
    const ZahlParameter geldOhneNull{false, false, false, 12, 0, 0, -1, 1, -1, 15, true, "", ""};
    // Same flags but no amount of money: here the forbidden sign is reported before the zero.
    const ZahlParameter zahlOhneNull{false, false, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
    // The minus is admitted, so only the zero remains to be reported, and the text says "ungleich
    // 0" because negative values are possible.
    const ZahlParameter minusOhneNull{true, false, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
    // Lengths from 2 to 4 and bounds from 1.5 to 99.5. Length is tested first: "1" is too short
    // rather than too small, and "12345" too long rather than too large. The bounds are written
    // with a point, but the message shows them with the active separator, as in "1,5".
    const ZahlParameter grenzen{true, true, true, -1, 0, 1, 2, 1, 4, 15, false, "1.5", "99.5"};
    // With 0 to 3 decimal places the separator itself is optional: "1" passes, while "1.1234" has
    // one place too many.
    const ZahlParameter bis{false, true, false, -1, 0, 3, -1, 1, -1, 15, false, "", ""};
    // The rows also fix the order of the tests. A leading plus has its own key, but a plus at the
    // end is merely an invalid character. A point under a comma setting is an invalid character
    // too, not a separator in the wrong place. The limit of 15 digits leaves out the minus, so
    // "-123456789012345" passes with 16 characters.
    const Fall faelle[] = {
        {&kGeldOhneVorzeichen, '.', "12.00", "", ""},
        {&kGeldOhneVorzeichen, '.', "+12.00", "zahlMitPlus",
         "Feld " + F + ": Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
        {&kGanzzahl, '.', "+7", "zahlMitPlus",
         "Feld " + F + ": Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."},
        {&kGeldOhneVorzeichen, '.', "12.00+", "zahlHatUngueltigeZeichen",
         "Feld " + F + ": Geldbeträge müssen vom Format '0.00' mit genau 2 Nachkommastellen sein. Leerzeichen oder "
                       "Kommata sind nicht zulässig."},
        {&kGanzzahl, '.', "1234567890123456", "stelligkeitZuLang",
         "Das Feld " + F + " darf nur maximal 15 Stellen umfassen."},
        {&kGanzzahlMitVorzeichen, '.', "-123456789012345", "", ""},  // the minus does not count
        {&kGanzzahlMitVorzeichen, '.', "-1234567890123456", "stelligkeitZuLang",
         "Das Feld " + F + " darf nur maximal 15 Stellen umfassen."},
        {&geldOhneNull, '.', "-0", "zahlIstNull", "Der im Feld " + F + " eingegebene Wert muss größer als 0 sein."},
        {&zahlOhneNull, '.', "-0", "zahlMitVorzeichen",
         "Feld " + F + ": Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."},
        {&kGanzzahlMitVorzeichen, '.', "-0", "zahlNullEnthaeltVorzeichen",
         "Feld " + F + ": Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen "
                       "eingetragen werden."},
        {&kGeldMitVorzeichen, '.', "-0.00", "zahlNullEnthaeltVorzeichen",
         "Feld " + F + ": Unzulässiges Vorzeichen. Der Betrag 0.00 sowie positive Beträge müssen ohne Vorzeichen "
                       "eingegeben werden."},
        {&minusOhneNull, '.', "-0", "zahlIstNull", "Der im Feld " + F + " eingegebene Wert muss ungleich 0 sein."},
        {&kGeldOhneVorzeichen, ',', "12", "zahlOhneDezimalTrenner",
         "Feld " + F + ": Geldbeträge müssen vom Format '0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder "
                       "Punkte sind nicht zulässig."},
        {&kGeldOhneVorzeichen, ',', "12,5", "zahlFalscheAnzahlNachkommastellen",
         "Feld " + F + ": Geldbeträge müssen vom Format '0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder "
                       "Punkte sind nicht zulässig."},
        {&kGeldOhneVorzeichen, ',', "12.50", "zahlHatUngueltigeZeichen",
         "Feld " + F + ": Geldbeträge müssen vom Format '0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder "
                       "Punkte sind nicht zulässig."},
        {&kGeldOhneVorzeichen, ',', "1234567890123,00", "zahlZuvieleVorkommastellen",
         "Das Feld " + F + " darf maximal 12 Vorkommastellen enthalten."},
        {&kGeldOhneVorzeichen, '.', "012.00", "zahlHatFuehrendeNullen",
         "Im Feld " + F + " sind führende Nullen nicht zulässig."},
        {&kGeldOhneVorzeichen, '.', "0.00", "", ""},
        {&kGeldMitVorzeichen, '.', "-0.50", "", ""},
        {&kGanzzahl, '.', "007", "zahlHatFuehrendeNullen", "Im Feld " + F + " sind führende Nullen nicht zulässig."},
        {&kGanzzahl, '.', "0", "", ""},
        {&kGanzzahl, '.', "1.5", "zahlHatDezimalTrenner",
         "Das Feld " + F + " darf nur einen ganzzahligen Wert enthalten."},
        {&kGanzzahl, '.', "1,5", "zahlHatUngueltigeZeichen",
         "Das Feld " + F + " darf nur einen ganzzahligen Wert enthalten."},
        {&kVierStellen, '.', "1.12345", "zahlFalscheAnzahlNachkommastellen",
         "Das Feld " + F + " muss vom Format '0.0000' mit genau 4 Nachkommastellen sein. Leerzeichen oder Kommata "
                           "sind nicht zulässig."},
        {&bis, '.', "1.1234", "zahlFalscheAnzahlNachkommastellen",
         "Das Feld " + F + " muss eine Zahl mit 0 bis 3 Nachkommastellen sein. Leerzeichen oder Kommata sind nicht "
                           "zulässig."},
        {&bis, '.', "1", "", ""},
        {&bis, '.', "1.123", "", ""},
        {&grenzen, '.', "1", "zahlZuKurz", "Das Feld " + F + " muss mindestens 2 Zeichen enthalten."},
        {&grenzen, '.', "12345", "zahlZuLang", "Das Feld " + F + " darf maximal 4 Zeichen enthalten."},
        {&grenzen, ',', "1,4", "zahlZuKlein",
         "Der im Feld " + F + " eingegebene Wert muss größer oder gleich 1,5 sein."},
        {&grenzen, '.', "99.6", "zahlZuGross",
         "Der im Feld " + F + " eingegebene Wert muss kleiner oder gleich 99.5 sein."},
        {&grenzen, '.', "1.5", "", ""},
        {&grenzen, '.', "0.5", "zahlZuKlein",
         "Der im Feld " + F + " eingegebene Wert muss größer oder gleich 1.5 sein."},
    };
    for (const Fall& f : faelle) {
        // Settings and context are built anew for each row, so neither the separator nor a finding
        // can carry over.
        DarstellungsInformation info;
        if (f.trenner == ',') info.setWert("DezimalTrenner", ",");
        PruefKontext k(info);
        const FormatDefinitionZahl format(*f.parameter);
        const int ergebnis = k.pruefe(format, f.wert);
        EXPECT_EQ(*f.key == '\0' ? 0 : 1, ergebnis) << f.wert;
        EXPECT_EQ(f.key, k.key()) << f.wert;
        EXPECT_EQ(f.text, k.text()) << f.wert;
        EXPECT_LE(k.ergebnis.meldungen.size(), 1u);
        if (!k.ergebnis.meldungen.empty()) {
            EXPECT_EQ("formalePruefung", k.ergebnis.meldungen.front().regelId);
            // Compares addresses: the finding points at the identifier owned by k instead of
            // holding a copy, so it must not be used after k is gone.
            EXPECT_EQ(&k.id, k.ergebnis.meldungen.front().identifier);
        }
    }
}

TEST(FormatDefinitionZahl, QuietCheckStillAnswers) {
    PruefKontext k;
    const FormatDefinitionZahl format(kGanzzahl);
    EXPECT_EQ(1, k.pruefe(format, "abc", true));
    EXPECT_TRUE(k.ergebnis.meldungen.empty());
}

// The one-pass acceptance of check against every test in turn: on every
// format and value below, both give the same answer and the same findings.
TEST(FormatDefinitionZahl, OnePassAcceptanceAgreesWithTheStepByStepCheck) {
    // The rows past the named formats cover limits at their edges: no limit, a limit of zero,
    // ranges of decimal places, and counts of 2000. A new parameter or a change to the one-pass
    // scan needs a row here, as otherwise a disagreement between the two checks would go
    // unnoticed.
    const ZahlParameter formate[] = {
        kGeldOhneVorzeichen,
        kGeldMitVorzeichen,
        kVierStellen,
        kGanzzahl,
        kGanzzahlMitVorzeichen,
        {false, false, false, 12, 0, 0, -1, 1, -1, 15, true, "", ""},       // amount without zero
        {true, false, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""},       // minus, no zero
        {true, true, true, -1, 0, 1, 2, 1, 4, 15, false, "1.5", "99.5"},    // leading zeros, lengths, bounds
        {false, true, false, -1, 0, 3, -1, 1, -1, 15, false, "", ""},       // up to 3 decimal places
        {false, true, false, -1, 0, 2, 2, 1, 4, 15, false, "", ""},         // 2 to 4 characters
        {false, true, false, -1, 2, 4, -1, 1, -1, 15, false, "", ""},       // 2 to 4 decimal places
        {false, true, false, -1, 2, 2, -1, 1, -1, 15, false, "", ""},       // exactly 2, as a range
        {false, true, false, -1, 0, -1, -1, 1, -1, 15, false, "", ""},      // decimal places unbounded
        {false, true, false, -1, -1, -1, -1, 1, -1, 15, false, "", ""},     // no rule on decimal places
        {false, true, false, 0, 0, 0, -1, 1, -1, 15, false, "", ""},        // no digit admitted before the point
        {false, true, false, 3, 0, 0, -1, 1, -1, 15, false, "", ""},        // three digits before the point
        {false, true, false, 2000, 0, 2000, -1, 1, -1, 15, false, "", ""},  // counts beyond the scan
        {true, true, false, -1, 0, 0, -1, 1, -1, 15, false, "-5", "5"},     // bounds around zero
    };
    // The values by theme, each list split at '|'.
    const std::string werteListen[] = {
        "| |1 | 1|1\n|\xd9\xa1|12a|a12",                      // empty, blanks, other characters
        "0|-0|00|007|-007|000000000000000|0000000000000000",  // zeros
        "+1|+1.5|-|--1|1-|-+1|1e5|1E5|1.5e3",                 // signs and exponents
        ".|1.|.5|-.5|1,|,5|1.2.3|1,2,3|1.2,3",                // separators out of place
        "1.5|1,5|-1.5|-1,5|1.50|1,50|-0.00|0.00|0,00|0.0|00.00|12.00|-12.00|1.500|1.5000|1.12345",
        "123|1234|99.5|99.6|1.4|5|-5|-6|6",  // lengths and bounds
        "123456789012345|1234567890123456|-123456789012345|-1234567890123456|123456789012.34|1234567890123.45|"
        "1234567890123,45|12345678901234.5|0.000000000000001|0.0000000000000001|9223372036854775807|"
        "99999999999999999999999",  // many digits
    };
    std::vector<std::string> werte;
    for (const std::string& liste : werteListen) {
        std::size_t anfang = 0;
        // Cuts at each '|' and resumes one character behind it. Empty pieces are kept on purpose:
        // "| |1" gives an empty text, a blank and "1".
        for (std::size_t ende; (ende = liste.find('|', anfang)) != std::string::npos; anfang = ende + 1) {
            werte.push_back(liste.substr(anfang, ende - anfang));
        }
        // The loop ends when no '|' is left, so the last piece of a list has to be added here.
        werte.push_back(liste.substr(anfang));
    }
    int gueltig = 0;
    for (const ZahlParameter& parameter : formate) {
        const FormatDefinitionZahl format(parameter);
        for (const char trenner : {'.', ','}) {
            DarstellungsInformation info;
            if (trenner == ',') info.setWert("DezimalTrenner", ",");
            for (const std::string& wert : werte) {
                // Each way of checking gets its own context; with a shared one their findings
                // could not be compared.
                PruefKontext einmal(info);
                const int antwort = einmal.pruefe(format, wert);
                PruefKontext schrittweise(info);
                // checkStepByStep is called directly, so the request that pruefe otherwise
                // prepares is filled in by hand. Fields not set here keep their defaults. The
                // pointers refer to schrittweise, which lives until the end of this pass.
                FeldWertPruefung p;
                p.wert = wert;
                p.identifier = &schrittweise.id;
                p.ergebnis = &schrittweise.ergebnis;
                p.einstellungen = &schrittweise.einstellungen;
                p.daten = &schrittweise.daten;
                // The address difference gives the row's index. It works only because parameter is
                // a reference into formate; a copy would have an unrelated address.
                const std::string fall =
                    "'" + wert + "' with '" + trenner + "', format " + std::to_string(&parameter - formate);
                EXPECT_EQ(format.checkStepByStep(p), antwort) << fall;
                EXPECT_EQ(schrittweise.key(), einmal.key()) << fall;
                EXPECT_EQ(schrittweise.text(), einmal.text()) << fall;
                // Key and text do not reveal how many findings there are, so the number is
                // compared separately.
                EXPECT_EQ(schrittweise.ergebnis.meldungen.size(), einmal.ergebnis.meldungen.size()) << fall;
                if (antwort == 0) ++gueltig;
            }
        }
    }
    // If nearly all values were rejected, the two checks could agree without the quick acceptance
    // ever being used; this lower bound guards against that.
    EXPECT_GT(gueltig, 100);  // the table reaches the one-pass acceptance often
}

TEST(FormatDefinitionZahl, ParametersDefaultsConversionAndOrder) {
    const FormatDefinitionZahl geld(kGeldOhneVorzeichen);
    // An amount with two decimal places reports a name of its own, whereas the plain whole number
    // below reports "Zahl", although both have field type 0.
    EXPECT_EQ("GeldBetragMitCent", boost::any_cast<std::string>(geld.getParameter("Feldtyp")));
    EXPECT_EQ(15, boost::any_cast<int>(geld.getParameter("MaxLaenge")));
    EXPECT_EQ(2, boost::any_cast<int>(geld.getParameter("Nachkommastellen")));
    EXPECT_TRUE(geld.getParameter("Unbekannt").empty());
    EXPECT_EQ(0, geld.getFeldtyp());
    EXPECT_EQ("Zahl", boost::any_cast<std::string>(FormatDefinitionZahl(kGanzzahl).getParameter("Feldtyp")));

    test::FakeMeta meta;
    // The default is a zero written so that it fits the format: no decimals for whole numbers,
    // four for kVierStellen, and for amounts two behind the configured comma.
    EXPECT_EQ("0", FormatDefinitionZahl(kGanzzahl).getDefaultValue(meta, DarstellungsInformation()));
    EXPECT_EQ("0.0000", FormatDefinitionZahl(kVierStellen).getDefaultValue(meta, DarstellungsInformation()));
    DarstellungsInformation komma;
    komma.setWert("DezimalTrenner", ",");
    EXPECT_EQ("0,00", geld.getDefaultValue(meta, komma));

    const DarstellungsEinstellungen anzeige('.', komma, 2023);
    // Conversion swaps the separator and leaves the digits alone, so "12.50" keeps its trailing
    // zero in both directions.
    EXPECT_EQ("12,50", geld.convert("12.50", anzeige, true, nullptr));
    EXPECT_EQ("12.50", geld.convert("12,50", anzeige, false, nullptr));
    const DarstellungsEinstellungen ohne('.', DarstellungsInformation(), 2023);
    EXPECT_EQ("12.50", geld.convert("12.50", ohne, true, nullptr));

    // Compared as numbers: as text "2" would sort after "10.5". Point and comma are both
    // understood here without any settings, and trailing zeros do not count, so "1.50" equals
    // "1,5".
    EXPECT_EQ(-1, geld.compare("2", "10.5"));
    EXPECT_EQ(1, geld.compare("10,5", "2"));
    EXPECT_EQ(0, geld.compare("1.50", "1,5"));
}

TEST(FormatDefinitionJaNein, DisplayTextsAndConversion) {
    const JaNeinParameter p{"1", "2"};
    const FormatDefinitionJaNein format(p);
    DarstellungsInformation info;
    // The configured texts replace the stored values during a check. "ja" and "nein" pass and "1"
    // fails, and the message names the texts the user has to enter.
    info.setWert("WertWahr", "ja");
    info.setWert("WertFalsch", "nein");
    PruefKontext k(info);
    EXPECT_EQ(0, k.pruefe(format, "ja"));
    EXPECT_EQ(0, k.pruefe(format, "nein"));
    EXPECT_EQ(1, k.pruefe(format, "1"));
    EXPECT_EQ("feldJaNeinFalsch", k.key());
    EXPECT_EQ("'$/Test[1]/Feld[1]$': Unzulässiges Zeichen: Es darf nur 'ja' (für Ja) oder 'nein' (für Nein) "
              "eingetragen werden.",
              k.text());
    EXPECT_EQ("1", format.convert("ja", k.einstellungen, false, nullptr));
    EXPECT_EQ("2", format.convert("nein", k.einstellungen, false, nullptr));
    EXPECT_EQ("ja", format.convert("1", k.einstellungen, true, nullptr));
    // An empty value is neither yes nor no and stays empty.
    EXPECT_EQ("", format.convert("", k.einstellungen, true, nullptr));
    PruefKontext ohne;
    EXPECT_EQ(0, ohne.pruefe(format, "2"));
    EXPECT_EQ(1, ohne.pruefe(format, "3"));
    EXPECT_EQ(-1, format.compare("1", "2"));
    EXPECT_EQ(1, format.compare("2", "1"));
    // Only the two known values have an order; paired with an unknown one, "2" compares as equal.
    EXPECT_EQ(0, format.compare("2", "x"));
    EXPECT_EQ(1, boost::any_cast<int>(format.getParameter("MinLaenge")));
    const FormatDefinitionJaNein wahrFalsch(JaNeinParameter{"true", "false"});
    // The limits come from the two texts: "true" with 4 characters gives the minimum, "false" with
    // 5 the maximum.
    EXPECT_EQ(4, boost::any_cast<int>(wahrFalsch.getParameter("MinLaenge")));
    EXPECT_EQ(5, boost::any_cast<int>(wahrFalsch.getParameter("MaxLaenge")));
}

TEST(FormatDefinitionJa, OnlyTheYesText) {
    const FormatDefinitionJa format(JaParameter{"1"});
    PruefKontext k;
    EXPECT_EQ(0, k.pruefe(format, "1"));
    // "X" is wrong only as long as nothing is configured; once WertWahr is set to "X" further
    // down, the same format accepts it.
    EXPECT_EQ(1, k.pruefe(format, "X"));
    EXPECT_EQ("feldJaFalsch", k.key());
    EXPECT_EQ("'$/Test[1]/Feld[1]$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) eingetragen werden.", k.text());
    DarstellungsInformation info;
    info.setWert("WertWahr", "X");
    PruefKontext anzeige(info);
    EXPECT_EQ(0, anzeige.pruefe(format, "X"));
    // Converting to the stored form does not look at the text: there is just one possible value,
    // so whatever comes in gives "1". A wrong entry must therefore be caught by the check, because
    // it can no longer be recognised after the conversion.
    EXPECT_EQ("1", format.convert("irgendwas", anzeige.einstellungen, false, nullptr));
    EXPECT_EQ("X", format.convert("1", anzeige.einstellungen, true, nullptr));
    EXPECT_EQ(4, format.getFeldtyp());
}
