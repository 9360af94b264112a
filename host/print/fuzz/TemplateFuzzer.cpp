// Feeds arbitrary bytes to the engine as a print template over a small
// data block. The view names no PDF, so every input walks the template,
// calls the print classes and ends before anything is written.
#include "../tests/FakePrintDaten.h"

#include "tazu/print2/FormatConditionalAssignmentPredicate.h"
#include "tazu/print2/IteratorAttendant.h"
#include "tazu/print2/PdfPrintEngine.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace {

using namespace tazu;

class Anything final : public print2::IteratorAttendant {};

class Sometimes final : public print2::FormatConditionalAssignmentPredicate {
public:
    bool evaluate(print2::FormatState&) override { return (++calls_ % 2) == 0; }

private:
    int calls_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialised = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialised;
    print2::testing::FakePrintDaten daten("");
    daten.add("/A/B", {1, 1}, "x");
    daten.add("/A/B", {2, 1}, "y");
    print2::ObjectFactory factory;
    print2::ObjectFactory::registerClass<Anything>(factory, "ProtokollBegleiter");
    print2::ObjectFactory::registerClass<Sometimes>(factory, "ProbeBedingung");
    print2::testing::FakeRequest request;
    const auto engine = print2::createPdfPrintEngine();
    engine->createPdf(request, daten, factory, {}, std::string(reinterpret_cast<const char*>(data), size), false, 0,
                      0);
    return 0;
}
