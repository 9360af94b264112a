/*
 * Covers the catalogue of error texts: loading the embedded document, looking up texts by number
 * or by key and id, and refusing inconsistent documents. Small JSON documents are put together by
 * katalog and loaded through fehlerBeimLaden, which returns the exception text so that it can be
 * compared. The lookup tests use the embedded texts through free functions and pass no catalogue.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ruleruntime/formats/DefaultFehlerLookup.h"
#include "ruleruntime/formats/FehlertextKatalog.h"

using namespace morvelrules_48_0;

namespace {

// Only the outcome matters, so the loaded catalogue is discarded. Exceptions not derived from
// std::runtime_error pass through and fail the test.
std::string fehlerBeimLaden(const std::string& dokument) {
    try {
        FehlertextKatalog::laden(dokument);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "kein Fehler";
}

// A catalogue with the runtime numbers 1 .. count, each listed once, plus
// the extra entries given.
std::string katalog(int count, const std::string& extra = std::string()) {
    std::string doc = "{\"formalErrors\": [";
    for (int i = 1; i <= count; ++i) {
        doc += "{\"runtimeFormalError\": " + std::to_string(i) +
               ", \"fieldtype\": null, \"errorKey\": \"k\", \"description\": \"d\", \"errorText\": \"t\"},";
    }
    doc += extra;
    // Each entry ends with a comma, which JSON forbids before the closing bracket. With no entries
    // at all the last character is '[' and nothing is removed.
    if (doc.back() == ',') doc.pop_back();
    return doc + "], \"parameters\": []}";
}

// Loading puts this in front of every refusal checked below, whether the cause is the JSON itself
// or its content.
const std::string kPrefix = "Fehler beim Initialisieren der Fehlertexte: ";

}  // namespace

TEST(FehlertextKatalog, EmbeddedCatalogueLoadsCompletely) {
    const FehlertextKatalog k = FehlertextKatalog::laden(buildFehlertextKatalog());
    EXPECT_EQ(86u, k.runtimeTexte.size());
    // verifierTexte is nested, key first and then id, so its own size would count the keys and not
    // the 27 texts.
    std::size_t verifier = 0;
    for (const auto& key : k.verifierTexte) verifier += key.second.size();
    EXPECT_EQ(27u, verifier);
    // The embedded text starts with a line break, which JSON allows as white space before the
    // document.
    EXPECT_EQ('\n', buildFehlertextKatalog().front());
}

TEST(FehlertextKatalog, LookupsAndPlaceholderConversion) {
    // Number 0 means no error and gives an empty text; the key is not even checked in that case.
    EXPECT_EQ("", getRuntimeFehlertext(0));
    EXPECT_EQ("", getFehlertext("irgendwas", 0));
    EXPECT_EQ("Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.", getRuntimeFehlertext(47));
    EXPECT_EQ("Sie haben angegeben, dass Sie Angaben für '$<fieldName>.Value$' machen möchten, haben aber außer "
              "der Angabe im Feld '$<fieldName>$' keine weiteren Angaben getätigt.",
              getRuntimeFehlertext(85));
    EXPECT_EQ("Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
              "<numberOfIndicesExpected> Indices erwartet.",
              getRuntimeFehlertext(80));
    // The decimal separator stays a placeholder, so the text can follow whichever separator is
    // configured.
    EXPECT_EQ("Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 "
              "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.",
              getRuntimeFehlertext(34));
    EXPECT_EQ("Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne "
              "Vorzeichen eingetragen werden.",
              getRuntimeFehlertext(8));
    // The enumeration default keeps the field placeholder of the string format.
    EXPECT_EQ("Das Feld '$Feld$' enthält einen ungültigen Wert.", getRuntimeFehlertext(86));
    // One text for every id of a key.
    EXPECT_EQ("Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.",
              getFehlertext("ungueltigeSteuernummer", 1003));
    EXPECT_EQ("Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.",
              getFehlertext("testIDNummer", 705));
}

TEST(FehlertextKatalog, UnknownNumbersAndCombinationsThrow) {
    try {
        // The catalogue holds numbers 1 to 86, which makes 87 the first unknown one.
        getRuntimeFehlertext(87);
        FAIL();
    } catch (const std::runtime_error& e) {
        // The line break at the end belongs to the message.
        EXPECT_STREQ("Unbekannte fehlerId '87'\n", e.what());
    }
    try {
        getFehlertext("ungueltigeIBAN", 605);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n", e.what());
    }
}

TEST(FehlertextKatalog, BrokenCataloguesAreRefused) {
    const std::string verifier = "{\"feldTypVordefiniertFehlerId\": %ID%, \"fieldtype\": null, "
                                 "\"errorKey\": \"%KEY%\", \"description\": \"d\", \"errorText\": \"t\"},";
    // Each call fills a fresh copy of the template. The lengths 4 and 5 are those of %ID% and
    // %KEY% and must change with them.
    auto v = [&](const std::string& key, int id) {
        std::string s = verifier;
        s.replace(s.find("%ID%"), 4, std::to_string(id));
        s.replace(s.find("%KEY%"), 5, key);
        return s;
    };
    struct Fall {
        std::string dokument;
        // Empty means that the document must load.
        std::string meldung;
    } faelle[] = {
        {katalog(86), ""},
        {katalog(86,
                         "{\"runtimeFormalError\": 5, \"errorKey\": \"\", \"errorText\": \"x\"},"),
         "Mehrmals verwendeter runtimeFormalError 5"},
        {katalog(85), "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
        {katalog(86, v("a", 601) + v("a", 601)), "Mehrmals verwendete feldTypVordefiniertFehlerId 601"},
        {katalog(86, v("a", 601) + v("a", -1)),
         "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
         "FehlerIdZuFehlertextMap sein"},
        {katalog(86, v("a", -1) + v("a", 601)),
         "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
         "FehlerIdZuFehlertextMap sein"},
    };
    // The rows break one rule at a time: number 5 listed twice, number 86 missing, id 601 twice
    // under one key, and id -1 beside another id. The last pair comes in both orders, because -1
    // must be the only entry of its key whether it arrives first or second.
    for (const Fall& f : faelle) {
        const std::string got = fehlerBeimLaden(f.dokument);
        if (f.meldung.empty()) {
            EXPECT_EQ("kein Fehler", got);
        } else {
            EXPECT_EQ(kPrefix + f.meldung, got);
        }
    }
    // Malformed JSON and a missing member come back with the prefix as well.
    EXPECT_EQ(0u, fehlerBeimLaden("{\"formalErrors\": [").find(kPrefix));
    EXPECT_EQ(0u, fehlerBeimLaden("{\"formalErrors\": [{\"runtimeFormalError\": 1}]}").find(kPrefix));
    EXPECT_EQ(0u, fehlerBeimLaden("{}").find(kPrefix));
}
