// The namespace constraints of XML, each broken or kept in a sample
// transfer document at four places. The host reads a document with
// Xerces' quick scanner where it can; whatever it reads with, a document
// that breaks a constraint is refused as unreadable with the default
// scanner's words, and one that keeps them gives the sample's own result.
#include "refhost/ClosedXmlReader.h"
#include "refhost/DocumentProcessor.h"
#include "refhost/HostSession.h"
#include "refhost/Options.h"
#include "refhost/ReportWriter.h"
#include "refhost/XercesText.h"

#include <gtest/gtest.h>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

using namespace tazu::refhost;

namespace {

struct Constraint {
    const char* name;
    // Written into the start tag; a default declaration there gives way.
    std::string attributes;
    // Put before the element's name, in its start and end tag.
    std::string elementPrefix = std::string();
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
    {"the xml prefix used undeclared", "xml:lang=\"de\""},
    {"a prefix declared and not used", "xmlns:p=\"urn:unbenutzt\""},
    {"the xmlns name without its trailing slash", "xmlns:p=\"http://www.w3.org/2000/xmlns\""},
    {"the xmlns name without its trailing slash by reference", "xmlns:p=\"http&#x3A;//www.w3.org/2000/xmlns\""},
    {"two prefixes of one name on attributes of two names", "xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:a=\"1\" q:b=\"2\""},
};

// The transfer root, the header, the first payload root and a field of the
// second block's payload, each by its start tag in the sample.
const char* const kPlaces[] = {"<Morvel ", "<TransferHeader>", "<Test version=\"1\">", "<Fehler "};

std::string sample() {
    std::ifstream in(std::string(TAZU_TEST_DATA_DIR) + "/twoblocks.xml", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The sample with the constraint written into the element at the place.
std::string placed(const Constraint& c, const std::string& place) {
    std::string xml = sample();
    const std::size_t at = xml.find(place);
    const std::string name = place.substr(1, place.find_first_of(" >") - 1);
    const std::size_t nameEnd = at + 1 + name.size();
    if (c.attributes.rfind("xmlns=", 0) == 0) {
        const std::string own = " xmlns=\"http://tazu.example/morvel/schema/v11\"";
        if (xml.compare(nameEnd, own.size(), own) == 0) xml.erase(nameEnd, own.size());
    }
    if (!c.attributes.empty()) xml.insert(nameEnd, " " + c.attributes);
    if (!c.elementPrefix.empty()) {
        xml.insert(at + 1, c.elementPrefix);
        const std::size_t end = xml.find("</" + name + ">", at);
        if (end != std::string::npos) xml.insert(end + 2, c.elementPrefix);
    }
    return xml;
}

class Strict final : public xercesc::DefaultHandler {
public:
    void error(const xercesc::SAXParseException& e) override { throw e; }
    void fatalError(const xercesc::SAXParseException& e) override { throw e; }
};

// What Xerces' default scanner says of the document, where and why it
// refuses it; empty when it takes it.
std::string exactScannersWords(const std::string& xml) {
    Strict strict;
    const auto reader = createClosedReader(Scan::kExact);
    reader->setErrorHandler(&strict);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "t");
    try {
        reader->parse(source);
    } catch (const xercesc::SAXParseException& e) {
        return "line " + std::to_string(e.getLineNumber()) + ", column " + std::to_string(e.getColumnNumber()) + ": " +
               toUtf8(e.getMessage());
    }
    return std::string();
}

// Checks the document in a file, with the schema step or without it.
class Checker {
public:
    explicit Checker(bool noSchema) : options_(optionsFor(noSchema)), session_(options_) { ::close(::mkstemp(path_)); }
    ~Checker() { std::remove(path_); }

    DocumentResult check(const std::string& xml) const {
        std::ofstream(path_, std::ios::binary) << xml;
        return DocumentProcessor(session_, options_).run(path_, DocumentProcessor::Mode::Check);
    }

private:
    static Options optionsFor(bool noSchema) {
        Options options;
        options.pluginDir = TAZU_TEST_PLUGIN_DIR;
        options.noSchema = noSchema;
        return options;
    }

    char path_[32] = "/tmp/tazu-namespaces-XXXXXX";
    const Options options_;
    mutable HostSession session_;
};

// The result as the report writes it, but for the file's name.
std::string reported(DocumentResult result) {
    result.file.clear();
    std::ostringstream out;
    ReportWriter::writeText(out, result);
    return out.str();
}

}  // namespace

TEST(NamespaceConstraints, ADocumentBreakingOneIsRefusedWithTheDefaultScannersWords) {
    for (const bool noSchema : {true, false}) {
        const Checker checker(noSchema);
        for (const Constraint& c : kBroken) {
            for (const char* place : kPlaces) {
                SCOPED_TRACE(std::string(c.name) + " in " + place + (noSchema ? " without" : " with") +
                             " the schema step");
                const std::string xml = placed(c, place);
                const std::string words = exactScannersWords(xml);
                ASSERT_FALSE(words.empty()) << xml;
                const DocumentResult result = checker.check(xml);
                EXPECT_EQ(result.result, 610301006);
                EXPECT_EQ(result.error, "not a readable transfer document: " + words);
            }
        }
    }
}

TEST(NamespaceConstraints, ADocumentKeepingThemGivesTheSamplesResult) {
    for (const bool noSchema : {true, false}) {
        const Checker checker(noSchema);
        const std::string expected = reported(checker.check(sample()));
        ASSERT_NE(expected.find("610001002"), std::string::npos) << expected;
        for (const Constraint& c : kKept) {
            for (const char* place : kPlaces) {
                SCOPED_TRACE(std::string(c.name) + " in " + place + (noSchema ? " without" : " with") +
                             " the schema step");
                const std::string xml = placed(c, place);
                EXPECT_EQ(exactScannersWords(xml), "") << xml;
                EXPECT_EQ(reported(checker.check(xml)), expected);
            }
        }
    }
}
