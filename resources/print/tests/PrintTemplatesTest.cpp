/*
 * Inflates two embedded print templates and prints each through the PDF engine with fake data,
 * then looks for expected phrases in the text of the resulting PDF. A stub fixation, registered
 * under the name in the template's table row, supplies two export variables, and a stub request
 * carries little more than processing parameters. Each template gets its own request, data and
 * factory, so these carry nothing over to the next.
 */
#include "FakePrintDaten.h"
#include "PdfText.h"

#include "tazu_print_templates/druckvorlageInvStG51Feststellung4.h"
#include "tazu_print_templates/druckvorlageKapEStInvStG2024.h"

#include "tazuixo2/print/PrintRun.h"
#include "tazuixo2/print/PrintUtils.h"
#include "tazuixo2/print/fixations/BaseFixation2.h"

#include "tazu/plugin2/iface/IProcessingRequest.h"
#include "tazu/print2/PdfPrintEngine.h"
#include "tazu/print2/PrintNames.h"
#include "tazuapi/ProcessingParameters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tazu::resources::print {
namespace {

using ::testing::HasSubstr;

// Stands in for a data type's fixation: the standard run and two names.
class StandFixierung : public tazu::print2::businesslogic::BaseFixation2 {
public:
    void fixate(tazu::print2::FormatState& state, std::vector<std::string> names,
                tazu::print2::SimplyTypedMap& configuration, tazu::print2::SimplyTypedMap& exports) override {
        // The base runs first, so it cannot overwrite the two names set after it.
        BaseFixation2::fixate(state, names, configuration, exports);
        exports.setStringVariable("export.steuernamen", "Probe-Fonds");
        exports.setStringVariable("export.vordruck.ueberschrift", "Kapitalertragsteuer-Anmeldung");
    }
};

class NoRequest final : public tazu::plugin2::iface::IProcessingRequest {
public:
    const std::string& getTransferXml() const override { return xml_; }
    tazu::plugin2::iface::IProcessingParameters& getParameters() const override { return parameters_; }
    tazu::plugin2::iface::INutzdaten* getNutzdaten() const override { return nullptr; }
    void setNutzdaten(tazu::plugin2::iface::INutzdaten*) override {}
    void getDatenTeil(const char*& s, std::size_t& n) const override { s = nullptr; n = 0; }
    void setDatenTeil(const char*, std::size_t) override {}
    void setTransformedXml(const std::string&) override {}

    std::string xml_;
    // Mutable because getParameters() is const yet hands out a non-const reference.
    mutable tazu::host::ProcessingParameters parameters_;
};

// One row of the test table: plainSize is the exact length the text must have once inflated, and
// fixation is the name StandFixierung is registered under.
struct Template {
    const char* name;
    const unsigned char* data;
    std::size_t size;
    std::size_t plainSize;
    const char* fixation;
    std::vector<std::string> expected;
};

TEST(PrintTemplatesTest, EmbeddedTemplatesInflateAndPrint) {
    const Template templates[] = {
        {"fonds", druckvorlageInvStG51Feststellung4_data, druckvorlageInvStG51Feststellung4_size,
         druckvorlageInvStG51Feststellung4_plainSize, "InvStG51FeststellungVorbereitung",
         {"(InvSt 1)", "Anlage FB", "1. Feststellungsbeteiligter", "2. Feststellungsbeteiligter", "Name: Anleger B",
          "Spezial-Investmentfonds: Probe-Fonds", "Für Ihre Unterlagen"}},
        {"kapest", druckvorlageKapEStInvStG2024_data, druckvorlageKapEStInvStG2024_size,
         druckvorlageKapEStInvStG2024_plainSize, "KapEStInvStGVorbereitung",
         {"Kapitalertragsteuer-Anmeldung", "Bezeichnung: Probe", "Für Ihre Unterlagen"}},
    };
    for (const Template& t : templates) {
        std::string text;
        // A failed ASSERT leaves the whole test, so nothing is printed from a broken text and
        // later rows do not run.
        ASSERT_TRUE(tazu::ixo2::PrintUtils::getPageDescription(nullptr, t.data, t.size, t.plainSize, text)) << t.name;
        ASSERT_EQ(t.plainSize, text.size());

        NoRequest request;
        request.parameters_.transferInfo.signiert = true;
        tazu::print2::testing::FakePrintDaten daten(tazu::print2::testing::tempPdfName(t.name));
        // daten is given a pointer into request, which is declared first and therefore outlives
        // it.
        daten.setParameters(&request.parameters_);
        daten.setA12DV(true);
        daten.add("/InvSt1/Allgemeines/Bezeichnung", {1, 1}, "Probe");
        // The first index counts the FB entries: {1, 1} is Anleger A and {2, 1} is Anleger B,
        // matching the two numbered headings the fonds row expects.
        daten.add("/FB/Name", {1, 1}, "Anleger A");
        daten.add("/FB/Name", {2, 1}, "Anleger B");
        tazu::print2::ObjectFactory factory;
        tazu::print2::ObjectFactory::registerClass<StandFixierung>(factory, t.fixation);
        tazu::ixo2::PrintRun::registerStandardClasses(factory);
        tazu::print2::PdfPrintEngineOptions options;
        options.printMode = tazu::print2::PRINT_MODE_LIVE;
        const auto engine = tazu::print2::createPdfPrintEngine(options);
        // Zero means success; the PDF is then read back from the file daten names.
        ASSERT_EQ(0, engine->createPdf(request, daten, factory, {}, text, false, 0, 0)) << t.name;
        const std::string pdf = tazu::print2::testing::pdfText(daten.getDateiname());
        for (const std::string& part : t.expected) {
            // EXPECT lets the loop go on, so one run reports every phrase missing from this PDF.
            EXPECT_THAT(pdf, HasSubstr(part)) << t.name;
        }
    }
}

} // namespace
} // namespace tazu::resources::print
