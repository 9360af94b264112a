/*
 * Checks one data block's payload version against the meta information, reading the meta values
 * afresh on each call. The outcome is the return code, with a log line for every failure; the
 * result collector is not used. The casts need the exact stored type, and a mismatch ends in the
 * catch block.
 */
#include "binding/CheckVersion.h"

#include <boost/any.hpp>
#include <string>

#include "tazuixo2/model/IXODaten.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"

namespace tazu::kapestinvstg {

int CheckVersion::run(const plugin2::iface::IProcessingParameters&, ixo2::IXODaten& block,
                      const ixo2::ProcessingContext&, plugin2::iface::IResultCollector&) {
    try {
        const bool a12dv = boost::any_cast<bool>(meta.getWert("A12DV"));
        const bool vzBasiert = boost::any_cast<bool>(meta.getWert("VZbasiert"));
        const std::string version = boost::any_cast<std::string>(meta.getWert(vzBasiert ? "VZ" : "AppVersion"));
        // The length is tested first, so version[0] exists and at least one character remains
        // after the 'v': "v2024" passes and leaves "2024", while a lone "v" is refused.
        const bool gueltig = a12dv ? !version.empty() : version.size() >= 2 && version[0] == 'v';
        if (!gueltig) {
            ixo2::logLine(4, "Meta-Informationen enthalten keine gueltige Version");
            return ixo2::rc::INTERN;
        }
        const std::string erwartet = a12dv ? version : version.substr(1);
        const std::string& nutzdatenVersion = block.getNutzdatenVersion();
        if (nutzdatenVersion == erwartet) {
            return ixo2::rc::OK;
        }
        ixo2::logLine(4, "Nutzdaten-Version \"", nutzdatenVersion, "\" passt nicht zur angegeben Datenart-Version \"",
                      version, "\"");
        return ixo2::rc::VERSION_UNPASSEND;
    } catch (const boost::bad_any_cast& e) {
        ixo2::logLine(4, "Version liegt nicht in den Meta-Informationen vor: ", e.what());
        return kVersionNichtInMeta;
    }
}

}  // namespace tazu::kapestinvstg
