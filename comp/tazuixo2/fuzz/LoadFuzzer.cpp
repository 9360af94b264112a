// Transfer-document loading on arbitrary bytes: the loader, the request
// checks over what it read, and the write-back must answer codes, never
// crash, hang or leak.
#include "ProbeDatenart.h"
#include "tazuapi/ProcessingRequest.h"
#include "tazuapi/ResultCollector.h"
#include "tazuixo2/steps/CheckMaxNumSammeldaten.h"
#include "tazuixo2/steps/CheckNdhZusatzInfo.h"
#include "tazuixo2/steps/CheckNutzdatenTickets.h"
#include "tazuixo2/steps/CheckTolkDaten.h"
#include "tazuixo2/services/DataProcessingOperations.h"
#include "tazuixo2/model/IXONutzdatenListe.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class Info : public tazu::ixo2::DataProcessingInfo {
public:
    using DataProcessingInfo::DataProcessingInfo;
};

} // namespace

// The Xerces platform must be initialized before any other Xerces call, so it happens here, ahead
// of the first input, and is kept for the whole process.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xercesc::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tazu::ixo2;
    // Built on the first input and shared by the later ones, so the validator's setup is not
    // repeated for each run.
    static tazu_probe_1::IXValidator_tazu_probe_1 validator;
    // The same bytes go through both modes. The request is built anew in each pass, so what the
    // first pass loaded or wrote back does not reach the second.
    for (const bool exml : {true, false}) {
        tazu::host::ProcessingRequest request(std::string(reinterpret_cast<const char*>(data), size));
        // A nonzero code is an accepted outcome for arbitrary bytes; it skips the checks but still
        // lets the other mode run.
        if (loadNutzdatenWith(nullptr, request, validator, exml) != 0)
            continue;
        tazu::host::ResultCollector collector;
        const ProcessingContext context(nullptr, nullptr);
        CheckNutzdatenTickets().run(request, context, collector);
        CheckMaxNumSammeldaten(Info(SettingsList{{"allowMultipleData", "5"}}), 0).run(request, context, collector);
        // Relies on a load that answered 0 having left a Nutzdaten list in the request.
        IXONutzdatenListe& liste = *asNutzdatenListe(request.getNutzdaten());
        for (std::size_t i = 0; i < liste.size(); ++i) {
            CheckNdhZusatzInfo().run(request.getParameters(), liste.at(i), context, collector);
            CheckTolkDaten(*validator.getMetaDaten()).run(request.getParameters(), liste.at(i), context, collector);
        }
        // Runs whatever the checks reported: the collector is not looked at, so the write-back
        // also sees blocks with findings.
        transformNutzdatenWith(nullptr, request, validator);
    }
    return 0;
}
