/*
 * Evaluates two print conditions against one set of global variables and compares both results
 * with a table. Each row gets its own stores, so a variable missing from a row is really absent
 * and not left over from the row before. A second test hands both conditions a state without
 * stores, where they have to throw a PrintException instead of returning a result.
 */
#include "PrintTestSupport.h"

#include "tazuixo2/print/expressions/Bedingung_istVorschau.h"
#include "tazuixo2/print/expressions/Bedingung_nichtFuerFABestimmt.h"

#include "tazu/print2/PrintException.h"
#include "tazu/print2/PrintNames.h"

#include <gtest/gtest.h>

#include <optional>

namespace tazu::print2 {
namespace {

// A nullptr or nullopt entry means the variable is not written at all, which is a different input
// from an empty string: dokumentTyp is "" in the first row but absent in the last.
struct Case {
    const char* betriebsmodus; // nullptr: absent
    const char* dokumentTyp;
    std::optional<int> druckmodus;
    const char* signiert;
    bool nichtFuerFA;
    bool vorschau;
};

// Spelling counts: client with mode 1 gives a preview, Client with mode 1 does not. For client an
// absent mode gives the same result as mode 1, and mode 2 with a signed case gives nichtFuerFA
// unless the document type is FZD.
TEST(BedingungTest, TableOfModes) {
    const Case cases[] = {
        {"server", "", 2, "ja", false, false},
        {"server", "", 1, "ja", false, false},
        {"client", "", 2, "ja", true, false},
        {"client", "", 2, "nein", false, false},
        {"client", "", 1, "ja", false, true},
        {"client", "", 3, "ja", false, true},
        {"unbekannt", "", 1, "ja", false, true},
        {"unbekannt", "", 2, "ja", false, false},
        {"client", "FZD", 2, "ja", false, false},
        {"client", "FZD", 1, "ja", false, false},
        {"client", "", std::nullopt, "ja", false, true},
        {"Client", "", 1, "ja", false, false},
        {"Client", "", 2, "ja", false, false},
        {nullptr, nullptr, std::nullopt, nullptr, false, false},
    };
    for (const Case& c : cases) {
        testing::StateWithStores s;
        if (c.betriebsmodus != nullptr) s.globals->setStringVariable("export.tazuprint.betriebsmodus", c.betriebsmodus);
        if (c.dokumentTyp != nullptr) s.globals->setStringVariable("export.dokument.typ", c.dokumentTyp);
        if (c.druckmodus) s.globals->setIntVariable(getTAZUPRINT2_CONTEXT_PRINT_MODE(), *c.druckmodus);
        if (c.signiert != nullptr) s.globals->setStringVariable("export.steuerfall.istSigniert", c.signiert);
        Bedingung_nichtFuerFABestimmt nichtFA;
        Bedingung_istVorschau vorschau;
        const std::string label = std::string(c.betriebsmodus ? c.betriebsmodus : "-") + "/" +
                                  (c.dokumentTyp ? c.dokumentTyp : "-") + "/" +
                                  (c.druckmodus ? std::to_string(*c.druckmodus) : "-") + "/" +
                                  (c.signiert ? c.signiert : "-");
        EXPECT_EQ(c.nichtFuerFA, nichtFA.evaluate(s.state)) << label;
        EXPECT_EQ(c.vorschau, vorschau.evaluate(s.state)) << label;
        // Both conditions may be false, as in the server rows, but they must not hold for the same
        // state.
        EXPECT_FALSE(nichtFA.evaluate(s.state) && vorschau.evaluate(s.state)) << label;
    }
}

TEST(BedingungTest, MissingGlobalStoreIsLoggedAndThrown) {
    testing::CapturingLogger logger;
    FormatState bare;
    Bedingung_istVorschau vorschau;
    Bedingung_nichtFuerFABestimmt nichtFA;
    try {
        vorschau.evaluate(bare);
        // FAIL leaves the test function, so the checks further down run only once the exception
        // has been caught.
        FAIL() << "no exception";
    } catch (const PrintException& e) {
        EXPECT_EQ("Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.", e.getMessage());
        EXPECT_NE(0, e.getLine());
    }
    EXPECT_THROW(nichtFA.evaluate(bare), PrintException);
    EXPECT_TRUE(logger.contains(4, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - "
                                   "Bedingung wird ignoriert!"));
}

} // namespace
} // namespace tazu::print2
