// Feeds arbitrary bytes to the engine as a print template over a small
// data block. The view names no PDF, so every input walks the template,
// calls the print classes and ends before anything is written.
#include "../tests/FakePrintDaten.h"

#include "tazu/plugin2/iface/IProcessingRequest.h"
#include "tazu/print2/FormatConditionalAssignmentPredicate.h"
#include "tazu/print2/IteratorAttendant.h"
#include "tazu/print2/PdfPrintEngine.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <cstdlib>

namespace {

using namespace tazu;

class Anything final : public print2::IteratorAttendant {};

class Sometimes final : public print2::FormatConditionalAssignmentPredicate {
public:
    bool evaluate(print2::FormatState&) override { return (++calls_ % 2) == 0; }

private:
    int calls_ = 0;
};

class NoRequest final : public plugin2::iface::IProcessingRequest {
public:
    const std::string& getTransferXml() const override { return xml_; }
    plugin2::iface::IProcessingParameters& getParameters() const override { std::abort(); }
    plugin2::iface::INutzdaten* getNutzdaten() const override { return nullptr; }
    void setNutzdaten(plugin2::iface::INutzdaten*) override {}
    void getDatenTeil(const char*& s, std::size_t& n) const override { s = nullptr; n = 0; }
    void setDatenTeil(const char*, std::size_t) override {}
    void setTransformedXml(const std::string&) override {}

private:
    std::string xml_;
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
    NoRequest request;
    const auto engine = print2::createPdfPrintEngine();
    engine->createPdf(request, daten, factory, {}, std::string(reinterpret_cast<const char*>(data), size), false, 0,
                      0);
    return 0;
}
