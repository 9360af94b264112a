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
#include "xmltext/XercesText.h"

#include "NamespaceConstraints.h"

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
using namespace tazu::testsupport;

namespace {

// The transfer root, the header, the first payload root and a field of the
// second block's payload, each by its start tag in the sample.
const char* const kPlaces[] = {"<Morvel ", "<TransferHeader>", "<Test version=\"1\">", "<Fehler "};

std::string sample() {
    std::ifstream in(std::string(TAZU_TEST_DATA_DIR) + "/twoblocks.xml", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
               tazu::xmltext::toUtf8(e.getMessage());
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
        for (const NamespaceConstraint& c : kBrokenNamespaceConstraints) {
            for (const char* place : kPlaces) {
                SCOPED_TRACE(std::string(c.name) + " in " + place + (noSchema ? " without" : " with") +
                             " the schema step");
                const std::string xml = placedNamespaceConstraint(sample(), c, place);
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
        for (const NamespaceConstraint& c : kKeptNamespaceConstraints) {
            for (const char* place : kPlaces) {
                SCOPED_TRACE(std::string(c.name) + " in " + place + (noSchema ? " without" : " with") +
                             " the schema step");
                const std::string xml = placedNamespaceConstraint(sample(), c, place);
                EXPECT_EQ(exactScannersWords(xml), "") << xml;
                EXPECT_EQ(reported(checker.check(xml)), expected);
            }
        }
    }
}
