// The namespace constraints of XML, each broken or kept in a sample
// transfer document at four places. The load reads a document with Xerces'
// quick scanner where it can; whatever it reads with, a document that
// breaks a constraint is refused as unreadable with the exact scanner's
// message, and one that keeps them loads as the sample does.
#include "FrameTestSupport.h"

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
namespace iface = tazu::plugin2::iface;
namespace xml = tazu::util::xml;

namespace {

struct Constraint {
    const char* name;
    // Written into the start tag; a default declaration there gives way.
    std::string attributes;
    // Put before the element's name, in its start and end tag.
    std::string elementPrefix = std::string();
    // Whether it adds attributes other than declarations, which the
    // payload's reader refuses as unknown to its data type.
    bool addsAttributes = false;
};

const std::string kXml = "http://www.w3.org/XML/1998/namespace";
const std::string kXmlns = "http://www.w3.org/2000/xmlns/";

// Each broken: the reserved prefixes and names, an empty prefix
// declaration, undeclared prefixes, one expanded attribute name twice, and
// each that a value breaks again with the value spelt by references.
const Constraint kBroken[] = {
    {"another prefix bound to the xml namespace", "xmlns:p=\"" + kXml + "\""},
    {"the xml namespace as the default namespace", "xmlns=\"" + kXml + "\""},
    {"the xml prefix bound to another name", "xmlns:xml=\"urn:anders\""},
    {"a prefix bound to the xmlns namespace", "xmlns:p=\"" + kXmlns + "\""},
    {"the xmlns namespace as the default namespace", "xmlns=\"" + kXmlns + "\""},
    {"the xmlns prefix bound to another name", "xmlns:xmlns=\"urn:anders\""},
    {"the xmlns prefix bound to its own name", "xmlns:xmlns=\"" + kXmlns + "\""},
    {"a prefix declared empty", "xmlns:p=\"\""},
    {"an element of an undeclared prefix", "", "q:"},
    {"an attribute of an undeclared prefix", "q:a=\"1\""},
    {"one expanded name twice through two prefixes", "xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:a=\"1\" q:a=\"2\""},
    {"another prefix bound to the xml namespace by reference", "xmlns:p=\"http&#x3A;//www.w3.org/XML/1998/namespace\""},
    {"the xml namespace as the default namespace by reference", "xmlns=\"http://www.w3.org/XML/1998/namespac&#101;\""},
    {"the xml prefix bound to another name by reference", "xmlns:xml=\"urn&#x3A;anders\""},
    {"a prefix bound to the xmlns namespace by reference", "xmlns:p=\"http://www.w3.org/2000/xmlns&#x2F;\""},
    {"the xmlns namespace as the default namespace by reference", "xmlns=\"&#x68;ttp://www.w3.org/2000/xmlns/\""},
    {"the xmlns prefix bound to another name by reference", "xmlns:xmlns=\"urn&#58;anders\""},
    {"the xmlns prefix bound to its own name by reference", "xmlns:xmlns=\"http://www.w3.org/2000/xmlns&#47;\""},
    {"one expanded name twice through two prefixes by reference",
     "xmlns:p=\"urn:x\" xmlns:q=\"urn&#x3A;x\" p:a=\"1\" q:a=\"2\""},
};

// Each kept, beside a broken one it resembles.
const Constraint kKept[] = {
    {"the xml prefix bound to its own name", "xmlns:xml=\"" + kXml + "\""},
    {"the xml prefix bound to its own name by reference", "xmlns:xml=\"http://www.w3.org/XML/1998/namespac&#x65;\""},
    {"the xml prefix used undeclared", "xml:lang=\"de\"", "", true},
    {"a prefix declared and not used", "xmlns:p=\"urn:unbenutzt\""},
    {"the xmlns name without its trailing slash", "xmlns:p=\"http://www.w3.org/2000/xmlns\""},
    {"the xmlns name without its trailing slash by reference", "xmlns:p=\"http&#x3A;//www.w3.org/2000/xmlns\""},
    {"two prefixes of one name on attributes of two names", "xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:a=\"1\" q:b=\"2\"",
     "", true},
};

// The transfer root, the header, the payload root and a field of the
// payload, each by its start tag in the sample; the payload's two last.
const char* const kPlaces[] = {"<Morvel ", "<TransferHeader ", "<Probe ", "<Name>"};
constexpr std::size_t kPayloadPlaces = 2;

// The sample with the constraint written into the element at the place.
std::string placed(const Constraint& c, const std::string& place) {
    std::string doc = frametest::readFixture("ok.xml");
    const std::size_t at = doc.find(place);
    const std::string name = place.substr(1, place.find_first_of(" >") - 1);
    const std::size_t nameEnd = at + 1 + name.size();
    if (c.attributes.rfind("xmlns=", 0) == 0 && doc.compare(nameEnd, 8, " xmlns=\"") == 0)
        doc.erase(nameEnd, doc.find('"', nameEnd + 8) + 1 - nameEnd);
    if (!c.attributes.empty()) doc.insert(nameEnd, " " + c.attributes);
    if (!c.elementPrefix.empty()) {
        doc.insert(at + 1, c.elementPrefix);
        const std::size_t end = doc.find("</" + name + ">", at);
        if (end != std::string::npos) doc.insert(end + 2, c.elementPrefix);
    }
    return doc;
}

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
    for (const Constraint& c : kBroken) {
        for (const char* place : kPlaces) {
            SCOPED_TRACE(std::string(c.name) + " in " + place);
            const std::string doc = placed(c, place);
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
    for (const Constraint& c : kKept) {
        const std::size_t places = std::size(kPlaces) - (c.addsAttributes ? kPayloadPlaces : 0);
        for (const char* place : std::vector<const char*>(kPlaces, kPlaces + places)) {
            SCOPED_TRACE(std::string(c.name) + " in " + place);
            const std::string doc = placed(c, place);
            EXPECT_EQ(exactScannersMessage(doc), "") << doc;
            const Loaded loaded = load(doc, *env);
            EXPECT_EQ(loaded.code, sample.code);
            EXPECT_EQ(loaded.written, sample.written);
        }
    }
}
