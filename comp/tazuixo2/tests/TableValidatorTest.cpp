#include "tazuixo2/plugin/TableValidator.h"
#include "tazuixo2/services/PluginRegistration.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tazu::ixo2 {
namespace {

using namespace morvelrules_48_0;

const DatenartBeschreibung kJahresDatenart = {"48_0",      ',',     "Jahresart", 2024,    2024,  nullptr,
                                              "Anwendung", "3.1",   "zweig",     true,    false, "Wurzel",
                                              "1.0",       nullptr, nullptr,     nullptr, false, nullptr};
const DatenartBeschreibung kVersionsDatenart = {"48_0",      '.',     "Versionsart", 0,       2020,  "7",
                                                "Anwendung", "1.0",   nullptr,       false,   false, "Wurzel",
                                                "1.0",       nullptr, nullptr,       nullptr, true,  nullptr};

int metaBuilds = 0;

// Stands for a data type's meta object, whose model is large: the meta
// values must come without it.
const TableMeta& unbuiltMeta() {
    ++metaBuilds;
    throw std::logic_error("the meta object was built");
}

std::unique_ptr<IValidatorIntern> noRules(const TableMeta&) {
    return nullptr;
}

TEST(TableValidator, AnswersMetaValuesAndRegistersFromTheRecordWithoutBuildingTheMetaObject) {
    metaBuilds = 0;
    const TableValidator jahr("Validator_jahr", kJahresDatenart, &unbuiltMeta, &noRules);
    const TableValidator version("Validator_version", kVersionsDatenart, &unbuiltMeta, &noRules);

    const struct {
        const char* key;
        std::string jahr, version;
    } kTexts[] = {{"Datenart", "Jahresart", "Versionsart"},
                  {"AppVersion", "", "7"},
                  {"Version", "3.1", "1.0"},
                  {"Anwendung", "Anwendung", "Anwendung"},
                  {"BranchUrsprung", "zweig", ""}};
    for (const auto& c : kTexts) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(boost::any_cast<std::string>(jahr.getWert(c.key)), c.jahr);
        EXPECT_EQ(boost::any_cast<std::string>(version.getWert(c.key)), c.version);
    }
    EXPECT_EQ(boost::any_cast<char>(jahr.getWert("Dezimaltrenner")), ',');
    EXPECT_TRUE(boost::any_cast<bool>(jahr.getWert("VZbasiert")));
    EXPECT_FALSE(boost::any_cast<bool>(version.getWert("VZbasiert")));
    EXPECT_FALSE(boost::any_cast<bool>(jahr.getWert("A12DV")));
    EXPECT_TRUE(boost::any_cast<bool>(version.getWert("A12DV")));
    EXPECT_EQ(boost::any_cast<std::string>(jahr.getWert("VZ")), "2024");
    EXPECT_TRUE(version.getWert("VZ").empty());
    EXPECT_THROW(jahr.getWert("MetaFeld"), std::runtime_error);

    const plugin2::iface::PluginProperties jahrProperties = buildPluginProperties(jahr);
    EXPECT_EQ(jahrProperties.at("Datenart"), "Jahresart");
    EXPECT_EQ(jahrProperties.at("Veranlagungszeitraum"), "2024");
    EXPECT_EQ(jahrProperties.count("Version"), 0u);
    EXPECT_EQ(buildPluginProperties(version).at("Version"), "7");

    EXPECT_EQ(metaBuilds, 0);
    EXPECT_FALSE(jahr.hatRegelwerk());
}

}  // namespace
}  // namespace tazu::ixo2
