/*
 * Turns a transfer document into a list of TestBlock values with a SAX2 parse. The handler appends
 * a block at each Nutzdatenblock and fills the newest one as tags and text arrive, so the order of
 * the elements decides where a value lands. Exceptions thrown in the callbacks leave the parse and
 * become a false result with an error text. Xerces must be initialised before a document is read.
 */
#include "TestTransferReader.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>

#include "xmltext/XercesText.h"

namespace testplug {

namespace {

using namespace xercesc;

// Thrown to leave the parse at a DOCTYPE. It shares no base with the Xerces exceptions, so it
// needs its own catch.
struct Refused {};

class Handler final : public DefaultHandler {
public:
    explicit Handler(std::vector<TestBlock>& blocks) : blocks_(blocks) {}

    void startElement(const XMLCh* const, const XMLCh* const local, const XMLCh* const,
                      const Attributes& attrs) override {
        const std::string name = tazu::xmltext::toUtf8(local);
        path_.push_back(name);
        // Clearing here and at each end tag leaves in text_ only the characters since the last
        // tag, so a header value never starts with the text of an earlier element.
        text_.clear();
        if (name == "Nutzdatenblock") {
            blocks_.emplace_back();
            inNutzdaten_ = false;
        } else if (name == "Nutzdaten") {
            inNutzdaten_ = true;
        } else if (name == "Empfaenger" && !blocks_.empty()) {
            XMLCh* id = XMLString::transcode("id");
            blocks_.back().empfaengerId = tazu::xmltext::toUtf8(attrs.getValue(id));
            XMLString::release(&id);
        } else if (inNutzdaten_ && !blocks_.empty()) {
            // An Index belongs to the directive before it. With no directive yet in the block it
            // takes the next branch and becomes a directive of kind Index.
            if (name == "Index" && !blocks_.back().directives.empty()) {
                XMLCh* n = XMLString::transcode("name");
                XMLCh* v = XMLString::transcode("value");
                blocks_.back().directives.back().indexfelder.emplace_back(tazu::xmltext::toUtf8(attrs.getValue(n)),
                                                                          tazu::xmltext::toUtf8(attrs.getValue(v)));
                XMLString::release(&n);
                XMLString::release(&v);
            } else if (name != "Test") {
                // The wrapper Test yields nothing itself. Other elements go into one flat list in
                // document order, whatever their depth.
                Directive d;
                d.kind = name;
                for (XMLSize_t i = 0; i < attrs.getLength(); ++i)
                    d.attributes[tazu::xmltext::toUtf8(attrs.getLocalName(i))] =
                        tazu::xmltext::toUtf8(attrs.getValue(i));
                blocks_.back().directives.push_back(std::move(d));
            }
        }
    }

    void endElement(const XMLCh* const, const XMLCh* const local, const XMLCh* const) override {
        const std::string name = tazu::xmltext::toUtf8(local);
        if (!blocks_.empty()) {
            if (name == "NutzdatenTicket")
                blocks_.back().ticket = text_;
            else if (name == "Empfaenger")
                blocks_.back().empfaenger = text_;
            else if (name == "Nutzdaten")
                inNutzdaten_ = false;
        }
        path_.pop_back();
        text_.clear();
    }

    // The parser may deliver one text in several pieces, so each is appended.
    void characters(const XMLCh* const chars, const XMLSize_t length) override {
        tazu::xmltext::appendUtf8(text_, chars, length);
    }

    // Reached only because the handler is also registered as the lexical handler.
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { throw Refused(); }
    void fatalError(const SAXParseException& e) override { throw e; }

private:
    std::vector<TestBlock>& blocks_;
    std::vector<std::string> path_;
    std::string text_;
    bool inNutzdaten_ = false;
};

}  // namespace

bool readTestTransfer(const std::string& xml, std::vector<TestBlock>& blocks, std::string& error) {
    std::vector<TestBlock> read;
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    // A plug-in, too, loads nothing that a document names.
    reader->setFeature(XMLUni::fgXercesSchema, false);
    reader->setFeature(XMLUni::fgXercesLoadSchema, false);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    Handler handler(read);
    reader->setContentHandler(&handler);
    reader->setErrorHandler(&handler);
    reader->setLexicalHandler(&handler);
    // The source reads the bytes of xml in place, so the string must stay unchanged until parse
    // returns.
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "transfer");
    try {
        reader->parse(source);
    } catch (const SAXParseException& e) {
        error = tazu::xmltext::toUtf8(e.getMessage());
        return false;
    } catch (const XMLException& e) {
        error = tazu::xmltext::toUtf8(e.getMessage());
        return false;
    } catch (const Refused&) {
        error = "DOCTYPE";
        return false;
    }
    // The swap comes after the whole parse: a failed read leaves blocks as it was, a good one
    // replaces its old content.
    blocks.swap(read);
    return true;
}

}  // namespace testplug
