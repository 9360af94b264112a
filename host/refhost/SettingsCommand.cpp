#include "refhost/Commands.h"
#include "refhost/DataTypeService.h"
#include "refhost/JsonWriter.h"
#include "refhost/PluginServices.h"

#include <iostream>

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
    if (!service)
        return kExitCannotRun;
    std::vector<std::string> keys(std::begin(kKnownKeys), std::end(kKnownKeys));
    keys.insert(keys.end(), options.keys.begin(), options.keys.end());
    std::vector<std::pair<std::string, std::string>> found;
    for (const std::string& key : keys) {
        std::string value;
        if (service->getValue(key, value))
            found.emplace_back(key, value);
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
    return 0;
}

} // namespace tazu::refhost
