/*
 * Fills the value store and the result collector by hand and reads them back. DatenImpl is checked
 * for its first-value rule, its iteration order, copying and moving, and the text it makes from an
 * identifier. ErgebnisFacade is checked for keeping errors, hints and infos in one list in the
 * order they were added.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/ErgebnisFacade.h"
#include "ruleruntime/meta/IDatenIterator.h"
#include "ruleruntime/meta/LoggerImpl.h"

namespace morvelrules_48_0 {
namespace {

TEST(DatenImpl, StoresTheFirstValueAndWalksInIdentifierOrder) {
    DatenImpl d;
    // /Y goes in first and has the smaller Usb, so neither insertion order nor a comparison by Usb
    // first could put /X in front.
    const RtExternalIdentifier b("/Y", std::vector<int>{1}, 1);
    const RtExternalIdentifier a("/X", std::vector<int>{1}, 9);
    d.addWert(&b, "b");
    d.addWert(&a, "a");
    d.addWert(&a, "zweiter");
    EXPECT_EQ(d.getWert(&a), "a");
    const RtExternalIdentifier fehlt("/X", std::vector<int>{2}, 9);
    // A missing identifier reads as an empty string, so getWert alone cannot tell it from a stored
    // empty value.
    EXPECT_EQ(d.getWert(&fehlt), "");
    // createIterator hands over a raw pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<IDatenIterator> it(d.createIterator());
    ASSERT_TRUE(it->hasNext());
    EXPECT_EQ(it->getIdentifier()->getPath(), "/X");  // by path before Usb
    EXPECT_EQ(it->getWert(), "a");
    it->next();
    EXPECT_EQ(it->getWert(), "b");
    it->next();
    EXPECT_FALSE(it->hasNext());
    EXPECT_EQ(it->getIdentifier(), nullptr);
}

// Values of one path arrive in rising order from a payload, but any order
// must give the same store as a plain map: first value wins, identifier
// order when walking, and copies and moved stores go on taking values.
TEST(DatenImpl, AnyInsertOrderGivesTheSameStore) {
    struct Wert {
        const char* path;
        std::vector<int> indexes;
        const char* wert;
    };
    // The sequence mixes rising indexes, returns to an earlier path, steps backwards, index lists
    // of different lengths and two repeated identifiers. Of the 13 entries, 11 are distinct.
    const std::vector<Wert> folge = {
        {"/A/B", {1, 1}, "1"}, {"/A/B", {1, 2}, "2"}, {"/A/C", {1, 1}, "3"},
        {"/A/B", {2, 1}, "4"}, {"/A/B", {1, 1}, "doppelt"}, {"/A/B", {1, 3}, "5"},
        {"/A/B", {1}, "6"},    {"/A", {1}, "7"},          {"/A/B", {3, 1}, "8"},
        {"/A/B", {2, 5}, "9"}, {"/A/C", {1, 1}, "doppelt"}, {"/A/C", {0, 9}, "10"},
        {"/A/B", {3, 1, 1}, "11"},
    };
    DatenImpl::Werte erwartet;
    DatenImpl d;
    DatenImpl kopie;
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const RtExternalIdentifier id(folge[i].path, folge[i].indexes, -2);
        // emplace leaves an existing key untouched, which gives the plain map the same first-value
        // rule.
        erwartet.emplace(id, folge[i].wert);
        d.addWert(&id, folge[i].wert);
        if (i == 5) kopie = d;  // from here on both take the same values
        if (i > 5) kopie.addWert(&id, folge[i].wert);
    }
    EXPECT_EQ(d.getWerte(), erwartet);
    EXPECT_EQ(kopie.getWerte(), erwartet);

    // The value added after the first move must still block "nicht" after the second, so a move
    // has to carry over whatever the store uses to find known identifiers.
    DatenImpl bewegt(std::move(d));
    const RtExternalIdentifier neu("/A/B", std::vector<int>{9, 9}, -2);
    bewegt.addWert(&neu, "n");
    DatenImpl zugewiesen;
    zugewiesen = std::move(bewegt);
    zugewiesen.addWert(&neu, "nicht");
    EXPECT_EQ(zugewiesen.getWert(&neu), "n");
    EXPECT_EQ(zugewiesen.getWerte().size(), erwartet.size() + 1);
}

TEST(DatenImpl, DisplayPath) {
    const DatenImpl d;
    const RtExternalIdentifier ohneUsb("/A/B", {2, 3}, -2);
    // Usb -2 shows as empty brackets. The leading slash makes an empty first segment that takes
    // index 2, the last segment takes 3, and A between them stays without an index.
    EXPECT_EQ(d.getXPath(&ohneUsb), "/[]/[2]/A[]/B[3]");
    const RtExternalIdentifier mitUsb("/A/B", {2, 3}, 1);
    EXPECT_EQ(d.getXPath(&mitUsb), "/[1]/[2]/A[]/B[3]");
    const RtExternalIdentifier jeSegment("A/B/C", {1, 2, 3}, -2);
    EXPECT_EQ(d.getXPath(&jeSegment), "/[]/A[1]/B[2]/C[3]");
    const RtExternalIdentifier ohneIndex("/A", std::vector<int>{}, -2);
    EXPECT_EQ(d.getXPath(&ohneIndex), "/[]/[]/A[]");  // no indexes: empty brackets, no overread
}

TEST(ErgebnisFacade, CollectsEveryKindAndCountsThemTogether) {
    ErgebnisFacade e;
    const RtExternalIdentifier id("/A", std::vector<int>{1}, -2);
    e.fuegeFehlerEin("R1", "k1", &id, "t1");
    e.fuegeHinweisEin("R2", "k2", &id, "t2");
    e.fuegeInfoEin("R3", "k3", &id, "t3");
    EXPECT_EQ(e.getAnzahl(), 3);
    // The argument does not narrow the count: the total stays 3.
    EXPECT_EQ(e.getAnzahl("egal"), 3);
    const auto eintraege = e.getEintraege();
    EXPECT_EQ(eintraege[0].art, 0);
    EXPECT_EQ(eintraege[1].art, 1);
    EXPECT_EQ(eintraege[2].art, 2);
    EXPECT_EQ(eintraege[2].regelId, "R3");
    EXPECT_EQ(eintraege[2].text, "t3");
    EXPECT_EQ(eintraege[0].identifier, RtInternalIdentifier("/A", {1}, -2));
    const LoggerImpl stumm;
    EXPECT_FALSE(stumm.isErrorEnabled());
}

}  // namespace
}  // namespace morvelrules_48_0
