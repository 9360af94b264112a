#include <memory>
#include <string>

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
    const RtExternalIdentifier b("/Y", std::vector<int>{1}, 1);
    const RtExternalIdentifier a("/X", std::vector<int>{1}, 9);
    d.addWert(&b, "b");
    d.addWert(&a, "a");
    d.addWert(&a, "zweiter");
    EXPECT_EQ(d.getWert(&a), "a");
    const RtExternalIdentifier fehlt("/X", std::vector<int>{2}, 9);
    EXPECT_EQ(d.getWert(&fehlt), "");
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

TEST(DatenImpl, DisplayPath) {
    const DatenImpl d;
    const RtExternalIdentifier ohneUsb("/A/B", {2, 3}, -2);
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
