/*
 * Checks the key and value store behind the display settings: unset keys read "null", a later
 * value replaces an earlier one, and copies are independent.
 */
#include "ruleruntime/meta/DarstellungsInformation.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace morvelrules_48_0 {
namespace {

TEST(DarstellungsInformation, UnsetReadsNullAndQualifiersAreSeparate) {
    DarstellungsInformation info;
    EXPECT_EQ(info.getWert("WertWahr"), "null");
    info.setWert("DatumTrenner", "q", "-");
    // A value stored under a qualifier stays invisible to a lookup without one.
    EXPECT_EQ(info.getWert("DatumTrenner"), "null");
    EXPECT_EQ(info.getWert("DatumTrenner", "q"), "-");
    info.setWert("DezimalTrenner", ".");
    info.setWert("DezimalTrenner", ",");
    EXPECT_EQ(getDarstellungsWert(info, "DezimalTrenner"), ",");
    DarstellungsInformation copy = info;
    info.setWert("DezimalTrenner", ".");
    EXPECT_EQ(copy.getWert("DezimalTrenner"), ",");
}

TEST(DarstellungsInformation, EmptyKeyIsRefusedAndNothingChanges) {
    DarstellungsInformation info;
    try {
        info.setWert("", "", "x");
        FAIL();
    } catch (const std::runtime_error& e) {
        // The refusal quotes key and value but not the qualifier, and the store stays empty
        // afterwards.
        EXPECT_STREQ(e.what(),
                     "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation "
                     "(Schluessel = '', Wert = 'x')");
    }
    EXPECT_TRUE(info.isEmpty());
}

}  // namespace
}  // namespace morvelrules_48_0
