/*
 * Checks the arguments of a write and hands the work to a new EXMLWriterInternal, so that no state
 * of one call reaches the next.
 */
#include "ruleruntime/meta/EXMLWriter.h"

#include <stdexcept>

#include <boost/any.hpp>

#include "ruleruntime/meta/EXMLWriterInternal.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"

namespace morvelrules_48_0 {

EXMLWriter::EXMLWriter(const IMetaDatenartVZApp& meta) : meta(meta) {
    // The pointer form of any_cast gives null instead of throwing when the value is empty or not a
    // bool, so such a model is refused like one that says false.
    const bool* a12dv = boost::any_cast<bool>(&meta.getWert("A12DV"));
    if (a12dv == nullptr || !*a12dv) {
        throw std::invalid_argument("The given IMetaDatenartVZApp must not correspond to an H model.");
    }
}

std::string EXMLWriter::write(const IDaten* daten, const XMLZusatzDaten* zusatzDaten,
                              const ITolkDaten* tolkDaten, const XMLWriterModus& parameter,
                              ILogger*) const {
    if (zusatzDaten != nullptr && !zusatzDaten->empty()) {
        throw std::invalid_argument("The parameter 'zusatzDaten' must be empty or null.");
    }
    if (!parameter.vorsatz.empty()) {
        throw std::invalid_argument(
            "The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
    }
    if (daten == nullptr) {
        throw std::invalid_argument("The parameter 'daten' must not be null.");
    }
    EXMLWriterInternal internal(meta);
    return internal.write(*daten, tolkDaten, parameter);
}

}  // namespace morvelrules_48_0
