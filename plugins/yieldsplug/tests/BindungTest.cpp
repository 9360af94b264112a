// The version check of the step list: the payload version of a block
// against the data type's version, for an A12 model and an older one, and
// a meta value of the wrong type.
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <map>
#include <set>
#include <string>

#include "binding/CheckVersion.h"
#include "tazuapi/ProcessingParameters.h"
#include "tazuapi/ResultCollector.h"
#include "tazuixo2/model/IXOErklDaten.h"
#include "tazuixo2/steps/ResultCodes.h"

using tazu::kapestinvstg::CheckVersion;
namespace rc = tazu::ixo2::rc;

namespace {

// A meta object that answers only the values the check reads.
class VersionMeta : public morvelrules_48_0::IMetaDatenartVZApp {
public:
    VersionMeta(boost::any a12dv, boost::any vzBasiert, boost::any vz) {
        werte["A12DV"] = std::move(a12dv);
        werte["VZbasiert"] = std::move(vzBasiert);
        werte["VZ"] = vz;
        werte["AppVersion"] = std::move(vz);
    }
    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override { return werte.at(key); }
    boost::any getWertParams(const std::string&, const morvelrules_48_0::MetaParameter&) const override { return {}; }

private:
    std::map<std::string, boost::any> werte;
    std::set<std::string> schluessel;
    std::string name = "Test";
};

int pruefe(const VersionMeta& meta, const std::string& nutzdatenVersion) {
    tazu::ixo2::IXOErklDaten block;
    block.setNutzdatenVersion(nutzdatenVersion);
    CheckVersion check(meta);
    tazu::host::ProcessingParameters parameters;
    tazu::host::ResultCollector collector;
    return check.run(parameters, block, tazu::ixo2::ProcessingContext(nullptr, nullptr), collector);
}

struct VersionFall {
    const char* name;
    bool a12dv;
    const char* version;
    const char* nutzdaten;
    int ergebnis;
};

// An A12 model expects the version itself; an older one the version
// without its leading v, and refuses a version without one.
const VersionFall kFaelle[] = {
    {"Passt", true, "2024", "2024", rc::OK},
    {"Vorjahr", true, "2024", "2023", rc::VERSION_UNPASSEND},
    {"MitLeerzeichen", true, "2024", " 2024", rc::VERSION_UNPASSEND},
    {"Leer", true, "2024", "", rc::VERSION_UNPASSEND},
    {"KeineVersionImModell", true, "", "", rc::INTERN},
    {"AltesModellOhneV", false, "v5", "5", rc::OK},
    {"AltesModellMitV", false, "v5", "v5", rc::VERSION_UNPASSEND},
    {"AltesModellVersionOhneV", false, "5", "5", rc::INTERN},
    {"AltesModellNurV", false, "v", "", rc::INTERN},
};

}  // namespace

TEST(KapEStCheckVersion, ComparesThePayloadVersionWithTheDataTypeVersion) {
    for (const VersionFall& f : kFaelle) {
        const VersionMeta meta(f.a12dv, true, std::string(f.version));
        EXPECT_EQ(pruefe(meta, f.nutzdaten), f.ergebnis) << f.name;
    }
}

TEST(KapEStCheckVersion, AMetaValueOfAnotherTypeIsItsOwnCode) {
    // The year as a number instead of a text.
    const VersionMeta meta(true, true, 2024);
    EXPECT_EQ(pruefe(meta, "2024"), tazu::kapestinvstg::kVersionNichtInMeta);
}
