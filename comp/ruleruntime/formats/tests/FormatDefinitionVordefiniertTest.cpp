/*
 * Tests the predefined formats, which are chosen by a type name such as "IBAN" and judge a value
 * by rules of their own. The first test walks a table of bad values and compares key and full
 * message, handing in FakeDefdaten for the checks that need reference data. The others cover test
 * numbers, quiet checks, length limits and tax numbers, which are converted from display to stored
 * form before they are verified when the settings ask for it.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeDefdaten.h"
#include "PruefKontext.h"
#include "ruleruntime/formats/FormatDefinitionVordefiniert.h"

using namespace morvelrules_48_0;
using test::PruefKontext;

namespace {
// Field label with its quotes, as the messages print it.
const std::string F = "'$/Test[1]/Feld[1]$'";
}

TEST(FormatDefinitionVordefiniert, FindingPerErrorIdWithCatalogueText) {
    const test::FakeDefdaten defdaten;
    // One type can give different texts under the same key, so key and text are both compared. The
    // two IBAN rows share ungueltigeIBAN, but one fails on its structure and the other on its
    // check digits.
    struct Fall {
        const char* typ;
        const char* wert;
        const char* key;
        std::string text;
    } faelle[] = {
        {"IDNr", "86095742719", "", ""},
        {"IDNr", "8609574271", "ungueltigeIDNummer", "Feld " + F + ": Ungültige Identifikationsnummer."},
        {"IBAN", "DE89 3704", "ungueltigeIBAN",
         "Feld " + F + ": Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer "
                       "gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen "
                       "einzugeben."},
        {"IBAN", "DE89370400440532013001", "ungueltigeIBAN",
         "Feld " + F + ": Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden "
                       "Prüfziffer."},
        {"BIC", "DEUTXXFF", "ungueltigeBIC",
         "Feld " + F + ": Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im MORVEL-Verfahren "
                       "nicht unterstützt."},
        {"EMail", "x@localhost", "ungueltigeEmail", "Feld " + F + ": ungültige E-Mail-Adresse."},
        {"UStIdNr", "DE13669597", "ungueltigeUStIDNr",
         "Feld " + F + ": Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland "
                       "muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
        {"deutscheUStIdNr", "036695976", "ungueltigeDeutscheUStIDNr",
         "Feld " + F + ": Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland "
                       "besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
        {"Steuernummer", "9198081508151", "ungueltigeSteuernummer",
         "Feld " + F + ": Sie haben eine ungültige Steuernummer angegeben."},
        {"Bundesfinanzamtsnummer", "919", "ungueltigeBundesfinanzamtsnummer",
         "Feld " + F + ": Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen "
                       "Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl "
                       "anzugeben."},
        {"Laenderkuerzel", "XX", "ungueltigesLaenderkuerzel",
         "Feld " + F + ": Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im "
                       "MORVEL-Verfahren nicht unterstützt."},
        {"DATUM_MMJJ", "13.99", "ungueltigesDatumMMJJ",
         "Das Datum im Feld " + F + " ist nicht gültig. (Erforderliches Format: MM.JJ)."},
        {"DATUM_TTMMJJ", "31.04.21", "ungueltigesDatumTTMMJJ",
         "Das Datum im Feld " + F + " ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
        {"Bundessteuernummer", "9198081508152", "ungueltigeBundessteuernummer",
         "Feld " + F + ": Sie haben eine ungültige Bundessteuernummer angegeben."},
        {"EinheitswertAktenzeichen", "9141412345678912341", "ungueltigesEinheitswertAktenzeichen",
         "Feld " + F + ": Sie haben ein ungültiges Aktenzeichen angegeben."},
        {"WirtschaftsIdentifikationsnummer", "DE136695977", "ungueltigeWirtschaftsIdentifikationsnummer",
         "Feld " + F + ": Ungültige Wirtschafts-Identifikationsnummer: Die angegebene "
                       "Wirtschafts-Identifikationsnummer ist ungültig."},
    };
    for (const Fall& f : faelle) {
        PruefKontext k;
        // Both lengths are -1, so the findings in this table come from the type's own rules and
        // not from a length limit.
        const FormatDefinitionVordefiniert format(-1, -1, f.typ);
        // The row "Bundessteuernummer" fails with 9198081508152, a value that passes as
        // "Steuernummer" in the next test; the two types are not interchangeable.
        EXPECT_EQ(*f.key == '\0' ? 0 : 1, k.pruefe(format, f.wert, false, &defdaten)) << f.typ << " " << f.wert;
        EXPECT_EQ(f.key, k.key()) << f.typ;
        EXPECT_EQ(f.text, k.text()) << f.typ;
    }
}

TEST(FormatDefinitionVordefiniert, TestNumbersLengthsAndQuietChecks) {
    PruefKontext k;
    const FormatDefinitionVordefiniert idnr(VordefiniertParameter{11, 11, "IDNr"});
    // 2 is a third outcome beside valid and invalid: the number is recognised as a test number and
    // still produces a finding, with a key of its own. Callers that treat the code as a mere yes
    // or no would lose this difference.
    EXPECT_EQ(2, k.pruefe(idnr, "01234567812"));
    EXPECT_EQ("testIDNummer", k.key());
    EXPECT_EQ(2, k.pruefe(idnr, "01234567812", true));  // quiet: the same answer, nothing reported
    EXPECT_TRUE(k.ergebnis.meldungen.empty());

    // 120 letters plus the 8 characters of "@test.de" make exactly the permitted 128; one more
    // letter in front gives 129 and the finding stringZuLang. For "EMail" the limit is enforced,
    // while the "IBAN" below passes with 22 characters despite a limit of 13.
    const std::string lang = std::string(120, 'a') + "@test.de";  // 128 characters
    const FormatDefinitionVordefiniert email(VordefiniertParameter{-1, 128, "EMail"});
    EXPECT_EQ(0, k.pruefe(email, lang));
    EXPECT_EQ(1, k.pruefe(email, "a" + lang));
    EXPECT_EQ("stringZuLang", k.key());
    EXPECT_EQ("Das Feld " + F + " darf maximal 128 Zeichen enthalten.", k.text());
    // The limits of other types are the verifier's business.
    EXPECT_EQ(0, k.pruefe(FormatDefinitionVordefiniert(VordefiniertParameter{13, 13, "IBAN"}),
                          "DE89370400440532013000"));

    const test::FakeDefdaten defdaten;
    const FormatDefinitionVordefiniert stnr(VordefiniertParameter{13, 13, "Steuernummer"});
    // A quiet check gives the code for an invalid number but leaves no finding, not even one from
    // the earlier calls on k.
    EXPECT_EQ(1, k.pruefe(stnr, "9198081508151", true, &defdaten));
    EXPECT_TRUE(k.ergebnis.meldungen.empty());
    // checkValue takes just the value and the reference data, with no context to report into, and
    // uses the same codes. The two numbers differ only in their last digit, the check digit.
    EXPECT_EQ(1, stnr.checkValue("9198081508151", &defdaten));
    EXPECT_EQ(0, stnr.checkValue("9198081508152", &defdaten));
    EXPECT_EQ(6, stnr.getFeldtyp());
    EXPECT_EQ("Steuernummer", boost::any_cast<std::string>(stnr.getParameter("Feldtyp")));
    EXPECT_EQ(0, stnr.compare("abc", "ABC"));
}

// In this pair the display form 198/815/08152@91 stands for the stored 9198081508152: 198 becomes
// 9198, 815 gets a 0 in front, and 08152 stays as it is. The part after "@" is needed to get back
// to the stored form.
TEST(FormatDefinitionVordefiniert, TaxNumbersInDisplayForm) {
    const test::FakeDefdaten defdaten;
    const FormatDefinitionVordefiniert stnr(VordefiniertParameter{13, 13, "Steuernummer"});
    DarstellungsInformation info;
    info.setWert("KonvertiereSteuernummer", "j");
    // With the switch on, a value is first converted and then verified. Either step can fail, and
    // both failures end in the same key.
    PruefKontext an(info);
    EXPECT_EQ(0, an.pruefe(stnr, "198/815/08152@91", false, &defdaten));
    EXPECT_EQ(1, an.pruefe(stnr, "198/815/08151@91", false, &defdaten));  // converts, then fails the check digit
    EXPECT_EQ("ungueltigeSteuernummer", an.key());
    // A display value without its Land number is reported, not thrown.
    EXPECT_EQ(1, an.pruefe(stnr, "198/815/08152", false, &defdaten));
    EXPECT_EQ("ungueltigeSteuernummer", an.key());
    EXPECT_EQ("Feld " + F + ": Sie haben eine ungültige Steuernummer angegeben.", an.text());
    // Without the switch no conversion takes place, so the display form goes to the verifier as it
    // stands and fails.
    PruefKontext aus;
    EXPECT_EQ(1, aus.pruefe(stnr, "198/815/08152@91", false, &defdaten));  // the display form is no tax number
    EXPECT_EQ("198/815/08152@91", stnr.convert("9198081508152", an.einstellungen, true, &defdaten));
    EXPECT_EQ("9198081508152", stnr.convert("198/815/08152@91", an.einstellungen, false, &defdaten));
    // convert follows the switch too: under the plain settings the number comes back unchanged
    // even when the display form is requested.
    EXPECT_EQ("9198081508152", stnr.convert("9198081508152", aus.einstellungen, true, &defdaten));
}
