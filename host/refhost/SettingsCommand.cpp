#include "pathwalk/ShownName.h"
#include "refhost/Commands.h"
#include "refhost/DataTypeService.h"
#include "refhost/JsonWriter.h"
#include "refhost/PluginServices.h"

#include <iostream>
#include <set>

namespace tazu::refhost {

namespace {

// The processing-information service answers keys but cannot list them:
// these are the settings a host asks a data type for.
const char* const kKnownKeys[] = {
    "isBetaVersion",     "verfahren",           "datenArt",
    "allowNonAuthenticatedTransmission", "allowAuthenticatedTransmission", "allowPrinting",
    "transformNutzdaten", "allowTransportSchluessel", "requireOrganisationCertificate",
    "validReceiver",     "validateXmlFull",     "maxInputSize",
    "allowEchtfall",     "maxCompressedSize",   "allowMultipleData",
};

} // namespace

int runSettings(HostSession& session, const Options& options) {
    const std::string& datatype = options.args[0];
    const auto service = dataTypeService(session, datatype, &PluginServices::processingInfo);
    if (!service) return kExitCannotRun;
    std::vector<std::pair<std::string, std::string>> found;
    const auto ask = [&](const std::string& key) {
        std::string value;
        if (!service->getValue(key, value)) return false;
        found.emplace_back(key, value);
        return true;
    };
    std::set<std::string> has, lacks, told;
    for (const char* key : kKnownKeys) (ask(key) ? has : lacks).insert(key);
    // A key asked for by name is listed once, and one the data type does
    // not have is told on stderr, so that silence is never taken for an
    // answer.
    int status = kExitValid;
    for (const std::string& key : options.keys) {
        if (has.count(key)) continue;
        if (!lacks.count(key) && ask(key)) {
            has.insert(key);
            continue;
        }
        if (told.insert(key).second)
            std::cerr << "tazu: " << pathwalk::shownName(datatype) << ": no setting " << pathwalk::quotedName(key)
                      << "\n";
        status = kExitCannotRun;
    }
    if (options.json) {
        JsonWriter json;
        json.beginObject();
        for (const auto& [k, v] : found) {
            json.member(k, v);
        }
        json.endObject();
        std::cout << json.text() << "\n";
    } else {
        for (const auto& [k, v] : found)
            std::cout << k << "=" << v << "\n";
    }
    return status;
}

} // namespace tazu::refhost
