// The static description of KapEStInvStG_Jahresvers 2024 and the meta
// object and validator built from it: the tables complete and consistent,
// the rows the rules and the print rely on as they are, the meta values
// with their types.
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "meta/Formate.h"
#include "meta/MetaTabellen.h"
#include "meta/Meta_tazu_kapestinvstg_jahresvers_2024.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "validator/IXValidator_tazu_kapestinvstg_jahresvers_2024.h"

using namespace morvelrules_48_0;
using namespace tazu_kapestinvstg_jahresvers_2024;

namespace {

const IMetaDataValidierung& validierung() {
    return *Meta_tazu_kapestinvstg_jahresvers_2024::getInstance().getMetaDataValidierung();
}

}  // namespace

TEST(KapEStMetaTabellen, FieldsAreNumberedByPositionWithUniqueNamesUnderTheirContainers) {
    std::set<std::string> container;
    int anzahlContainer = 0;
    for (const ContainerBeschreibung* c = kContainer; c->pfadName != nullptr; ++c, ++anzahlContainer) {
        container.insert(c->pfadName);
        EXPECT_EQ(c->maxIndex, 1) << c->pfadName;
    }
    EXPECT_EQ(anzahlContainer, 36);
    std::set<std::string> namen;
    int nummer = 0;
    for (const FeldBeschreibung* f = kFelder; f->pfadName != nullptr; ++f, ++nummer) {
        EXPECT_EQ(f->interneNr, nummer) << f->uniqueName;
        EXPECT_TRUE(namen.insert(f->uniqueName).second) << f->uniqueName;
        const std::string pfad = f->pfadName;
        EXPECT_EQ(container.count(pfad.substr(0, pfad.rfind('/'))), 1u) << pfad;
        EXPECT_EQ(validierung().getFeldnummer(f->uniqueName), nummer) << f->uniqueName;
    }
    EXPECT_EQ(nummer, 123);
}

TEST(KapEStMetaTabellen, RowsTheRulesAndThePrintReadOn) {
    EXPECT_EQ(validierung().getFeldnummer("ZoZ"), 114);
    EXPECT_EQ(validierung().getFeldnummer("ZSum"), 115);
    EXPECT_EQ(validierung().getFeldnummer("Email_1"), 122);
    EXPECT_STREQ(kFelder[115].vordruckZeilennummer, "0");
    EXPECT_STREQ(kFelder[116].vordruckZeilennummer, "54");
    EXPECT_STREQ(kFelder[117].vordruckZeilennummer, "54");
    // The yes fields are ticked with X.
    for (const char* ja : {"KapEAnm", "AnmZahl36a", "AuslSteuern", "WeitereSachvAuswahl", "StBer"}) {
        const FeldBeschreibung& f = kFelder[validierung().getFeldnummer(ja)];
        EXPECT_EQ(f.formatParameter, &kFormatJa) << ja;
    }
    EXPECT_STREQ(kFormatJa.WertWahr, "X");
    // The two kind markers carry the mark S, the two mandatory fields the
    // flag, the identification number its annotation.
    EXPECT_STREQ(kFelder[0].eingefuegtKennzeichen, "S");
    EXPECT_STREQ(kFelder[1].eingefuegtKennzeichen, "S");
    EXPECT_TRUE(kFelder[3].explicitlyMandatory);
    EXPECT_TRUE(kFelder[4].explicitlyMandatory);
    ASSERT_NE(kFelder[2].annotationen, nullptr);
    EXPECT_STREQ(kFelder[2].annotationen[0].name, "A12_TDG_UNFILLABLE_OK");
    EXPECT_EQ(kFelder[2].annotationen[1].name, nullptr);
    // The only number record with a limit of its own on the length.
    EXPECT_EQ(kFormatZerlegungsbetrag.MaxLaengeVorgabe, 15);
}

TEST(KapEStMeta, ModelNameAndMetaValues) {
    const auto& meta = Meta_tazu_kapestinvstg_jahresvers_2024::getInstance();
    EXPECT_EQ(meta.getName(), "tazu_KapEStInvStG_Jahresvers_2024_48.0.0");
    const IXValidator_tazu_kapestinvstg_jahresvers_2024 validator;
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("Datenart")), "KapEStInvStG_Jahresvers");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("AppVersion")), "2024");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("Version")), "2.0");
    // The year is a text, not a number.
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("VZ")), "2024");
    EXPECT_TRUE(boost::any_cast<bool>(validator.getWert("VZbasiert")));
    EXPECT_TRUE(boost::any_cast<bool>(validator.getWert("A12DV")));
    EXPECT_EQ(boost::any_cast<char>(validator.getWert("Dezimaltrenner")), '.');
    EXPECT_THROW(validator.getWert("Jahr"), std::runtime_error);
}
