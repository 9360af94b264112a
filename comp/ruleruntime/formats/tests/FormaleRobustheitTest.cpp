/*
 * Runs a fixed list of malformed, oversized and odd texts through the formal check of formats
 * built by createFormatDefinition, once with default display settings and once with conversions
 * and a decimal comma switched on. The formats are collected first and stay alive for both passes.
 * For each combination the check must return a code from 0 to 2, report at most one finding and
 * throw nothing, and compare must not throw either.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeDefdaten.h"
#include "PruefKontext.h"
#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/formats/IFeldtypVordefiniert.h"

using namespace morvelrules_48_0;

namespace {

// Values a payload may carry into any field.
std::vector<std::string> boeseWerte() {
    // The explicit length 8 keeps the zero byte inside the "nul" text; built from the bare
    // literal, the string would end after "nul". Of the two escaped byte texts, C3 28 is invalid
    // UTF-8, while F0 9F 98 80 is one valid character of four bytes.
    return {"",
            "-",
            "+",
            ",",
            ".",
            "@",
            "@@",
            "0",
            "-0,00",
            "99999999999999999999999999999999",
            "1e5",
            "31.02.2020",
            "00.00.0000",
            "99.99.9999",
            "0.0.0",
            "2020-13-45T25:61:61",
            "01.01.2020-",
            "-01.01.2020",
            "31.12.2020-01.01.2020",
            "\xC3\x28",
            "\xF0\x9F\x98\x80",
            "\n",
            "a\rb",
            std::string(300, '9'),
            std::string(5000, 'x'),
            std::string("nul\0byte", 8),
            "93/123/45678",
            "93/123/45678@",
            "93/123/45678@xx",
            "141 123@BY",
            "9141412345678912340",
            "DE00000000000000000000",
            "NL00000000+*00",
            "x@" + std::string(70, 'a') + ".de"};
}

}  // namespace

// Whatever a value holds, the formal check answers with a code.
TEST(FormaleRobustheit, NoFormatThrowsForABadValue) {
    const ZahlParameter zahl{true, false, false, 12, 2, 2, 1, 4, 10, 15, true, "-5", "1000"};
    const ZahlParameter bis{false, true, true, 3, 0, 3, -1, 1, -1, 15, false, "", ""};
    const StringParameter text{1, 20, 1, 20, "[A-Z][a-z]*", "$Feld.Wert$ falsch in $Feld$", false, false};
    const char* const werte[] = {"A", "B", nullptr};
    // The same array serves as values and as display texts, and its nullptr entry marks the end.
    const EnumerationParameter liste{"", werte, werte, nullptr, nullptr, ""};
    const DatumParameter datum{"dd.MM.yyyy", true, 3};
    const DatumParameter zeit{"yyyy-MM-dd'T'HH:mm:ss", true, 0};
    const DatumParameter ohneJahr{"dd.MM", true, 0};
    const DatumBereichParameter bereich{"dd.MM.", true, "-", 1};
    const JaNeinParameter jaNein{"1", "2"};
    std::vector<std::unique_ptr<IFormatDefinition>> formate;
    formate.push_back(createFormatDefinition(0, &zahl, nullptr));
    formate.push_back(createFormatDefinition(0, &bis, nullptr));
    formate.push_back(createFormatDefinition(1, &text, nullptr));
    formate.push_back(createFormatDefinition(7, &liste, nullptr));
    formate.push_back(createFormatDefinition(2, &datum, nullptr));
    formate.push_back(createFormatDefinition(2, &zeit, nullptr));
    formate.push_back(createFormatDefinition(2, &ohneJahr, nullptr));
    formate.push_back(createFormatDefinition(3, &bereich, nullptr));
    formate.push_back(createFormatDefinition(5, &jaNein, nullptr));
    for (const char* typ : {"IDNr", "Steuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel", "UStIdNr",
                            "Bundessteuernummer", "EMail", "IBAN", "BIC", "DATUM_MMJJ", "DATUM_TTMMJJ",
                            "deutscheUStIdNr", "EinheitswertAktenzeichen", "WirtschaftsIdentifikationsnummer"}) {
        // p ends with each pass of this loop while the created format lives on in formate. A
        // definition that kept a pointer to p would read a dead object in the checks below; typ
        // itself is a literal and stays valid.
        const VordefiniertParameter p{-1, 128, typ};
        formate.push_back(createFormatDefinition(6, &p, nullptr));
    }
    const test::FakeDefdaten defdaten;
    DarstellungsInformation konvertieren;
    konvertieren.setWert("KonvertiereSteuernummer", "j");
    konvertieren.setWert("KonvertiereEnumerationen", "j");
    konvertieren.setWert("DezimalTrenner", ",");
    for (const DarstellungsInformation& info : {DarstellungsInformation(), konvertieren}) {
        test::PruefKontext k(info);
        for (const auto& format : formate) {
            for (const std::string& wert : boeseWerte()) {
                // Starting at -1 means that a throwing check leaves a value outside 0 to 2, so the
                // range expectation fails as well.
                int ergebnis = -1;
                EXPECT_NO_THROW(ergebnis = k.pruefe(*format, wert, false, &defdaten))
                    << boost::any_cast<std::string>(format->getParameter("Feldtyp")) << " '" << wert << "'";
                EXPECT_TRUE(ergebnis >= 0 && ergebnis <= 2);
                // k serves all formats and values of a pass, so this bound holds only if a check
                // does not pile its finding onto those of earlier calls.
                EXPECT_LE(k.ergebnis.meldungen.size(), 1u);
                EXPECT_NO_THROW(format->compare(wert, "01.01.2020"));
            }
        }
    }
}
