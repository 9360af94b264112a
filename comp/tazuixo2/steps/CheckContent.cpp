#include "tazuixo2/steps/CheckContent.h"

#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "util/StringUtils.h"

namespace tazu::ixo2 {

CheckContent::CheckContent(std::string valueName, Accessor accessor, const std::string& allowedValues,
                           int hostErrorCode, std::string errorText)
    : valueName(std::move(valueName)), accessor(accessor), allowed(util::split(allowedValues, ",:;")),
      hostErrorCode(hostErrorCode), errorText(std::move(errorText)), resultCode(rc::FEHLER) {}

CheckContent::CheckContent(std::string valueName, Accessor accessor, const std::string& allowedValues,
                           int resultCode)
    : valueName(std::move(valueName)), accessor(accessor), allowed(util::split(allowedValues, ",:;")),
      hostErrorCode(0), resultCode(resultCode) {}

int CheckContent::run(const plugin2::iface::IProcessingParameters&, IXODaten& block, const ProcessingContext&,
                      plugin2::iface::IResultCollector& collector) {
    const std::string value = util::trimCopy((block.*accessor)(), " \t\r\n");
    for (const std::string& candidate : allowed)
        if (value == candidate)
            return rc::OK;
    logLine(4, "\"", valueName, "\" ist nicht ", util::joinAlternatives(allowed));
    if (resultCode == rc::FEHLER)
        collector.addCodedError(block.getNutzdatenTicket(), hostErrorCode, errorText);
    return resultCode;
}

} // namespace tazu::ixo2
