// The namespace constraints of XML, each broken or kept in a sample
// transfer document at four places. The load reads a document with Xerces'
// quick scanner where it can; whatever it reads with, a document that
// breaks a constraint is refused as unreadable with the exact scanner's
// message, and one that keeps them loads as the sample does.
#include "FrameTestSupport.h"
#include "NamespaceConstraints.h"

#include "ProbeDatenart.h"
#include "tazuixo2/services/DataProcessingOperations.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "util/xml/QueryXml.h"
#include "util/xml/TransferQuery.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace tazu::ixo2;
using frametest::capturedLog;
using frametest::FrameTest;
using namespace tazu::testsupport;
namespace iface = tazu::plugin2::iface;
namespace xml = tazu::util::xml;

namespace {

// The transfer root, the header, the payload root and a field of the
// payload, each by its start tag in the sample; the payload's two last.
const char* const kPlaces[] = {"<Morvel ", "<TransferHeader ", "<Probe ", "<Name>"};
constexpr std::size_t kPayloadPlaces = 2;

// What the exact pass says of the document; empty when it reads it.
std::string exactScannersMessage(const std::string& doc) {
    struct : xml::XmlOccurrenceListener {
        void occurrenceEnded(std::size_t, std::size_t, const xml::XmlResultSet&) override {}
    } none;
    const xml::XmlResultSet exact =
        xml::queryXml(doc.data(), doc.size(), xml::TransferQuery().root, none, "UTF-8", xml::XmlScan::kExact);
    return exact.hasError() ? exact.getErrorMessage() : std::string();
}

struct Loaded {
    int code = -1;
    // The data list written back, after a load that succeeded.
    std::string written;
};

Loaded load(const std::string& doc, tazu::host::HostEnvironment& env) {
    static tazu_probe_1::IXValidator_tazu_probe_1 validator;
    tazu::host::ProcessingRequest request(doc);
    const std::unique_ptr<iface::IHostContext> context(env.newContext());
    Loaded loaded;
    loaded.code = loadNutzdatenWith(context.get(), request, validator, false);
    if (loaded.code == rc::OK && transformNutzdatenWith(context.get(), request, validator) == rc::OK)
        loaded.written = request.getTransformedXml();
    return loaded;
}

}  // namespace

TEST_F(FrameTest, ADocumentBreakingANamespaceConstraintIsRefusedWithTheExactScannersMessage) {
    for (const NamespaceConstraint& c : kBrokenNamespaceConstraints) {
        for (const char* place : kPlaces) {
            SCOPED_TRACE(std::string(c.name) + " in " + place);
            const std::string doc = placedNamespaceConstraint(frametest::readFixture("ok.xml"), c, place);
            const std::string message = exactScannersMessage(doc);
            ASSERT_FALSE(message.empty()) << doc;
            capturedLog().lines.clear();
            EXPECT_EQ(load(doc, *env).code, rc::UNLESBAR);
            EXPECT_TRUE(capturedLog().has(4, "Fehler beim Lesen der XML-Daten: " + message)) << message;
        }
    }
}

TEST_F(FrameTest, ADocumentKeepingTheNamespaceConstraintsLoadsAsTheSample) {
    const Loaded sample = load(frametest::readFixture("ok.xml"), *env);
    ASSERT_EQ(sample.code, rc::OK);
    ASSERT_NE(sample.written.find("Fonds A"), std::string::npos);
    for (const NamespaceConstraint& c : kKeptNamespaceConstraints) {
        const std::size_t places = std::size(kPlaces) - (c.addsAttributes ? kPayloadPlaces : 0);
        for (const char* place : std::vector<const char*>(kPlaces, kPlaces + places)) {
            SCOPED_TRACE(std::string(c.name) + " in " + place);
            const std::string doc = placedNamespaceConstraint(frametest::readFixture("ok.xml"), c, place);
            EXPECT_EQ(exactScannersMessage(doc), "") << doc;
            const Loaded loaded = load(doc, *env);
            EXPECT_EQ(loaded.code, sample.code);
            EXPECT_EQ(loaded.written, sample.written);
        }
    }
}
