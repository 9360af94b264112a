/*
 * Builds a tree of elements from template text through Xerces' SAX events and answers lookups on
 * the finished nodes. parseTemplate sets up a reader and registers one TreeBuilder as its content,
 * error and lexical handler; the builder grows the tree from the start, end and text events and
 * gives it up through take. The builder refuses a document by throwing through the parser, and
 * parseTemplate turns what the parse throws into a null result and a message.
 */
#include "TemplateNode.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <sstream>

#include "xmltext/XercesText.h"

namespace tazu::print2::engine {

namespace {

namespace xc = xercesc;

struct DoctypeRefused {};
// Where the first element too deep begins.
struct NestedTooDeep {
    // Both positions are 0 when the parser gave the builder no locator.
    XMLFileLoc line;
    XMLFileLoc column;
};

// stack_ holds the path from the root to the innermost open element, so its size is the current
// depth and its back is the parent of whatever comes next. root_ owns the whole tree, finished or
// not: when a parse breaks off, the partial tree goes with the builder.
class TreeBuilder : public xc::DefaultHandler {
public:
    void setDocumentLocator(const xc::Locator* const locator) override { locator_ = locator; }
    void startElement(const XMLCh*, const XMLCh*, const XMLCh* qname, const xc::Attributes& attrs) override {
        // Checked before the node is made: with 256 elements open the 257th is refused, so even a
        // partial tree is destroyed within the bound.
        if (stack_.size() >= kMaxTemplateNesting) {
            throw NestedTooDeep{locator_ != nullptr ? locator_->getLineNumber() : 0,
                                locator_ != nullptr ? locator_->getColumnNumber() : 0};
        }
        auto node = std::make_unique<TemplateNode>();
        node->name = xmltext::toUtf8(qname);
        for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
            node->attributes.emplace_back(xmltext::toUtf8(attrs.getQName(i)), xmltext::toUtf8(attrs.getValue(i)));
        }
        // The raw pointer stays good after the move and when a children vector grows, because only
        // the unique_ptr moves, not the node.
        TemplateNode* raw = node.get();
        if (stack_.empty()) {
            root_ = std::move(node);
        } else {
            stack_.back()->children.push_back(std::move(node));
        }
        stack_.push_back(raw);
    }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
        if (!stack_.empty()) {
            stack_.pop_back();
        }
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override {
        if (!stack_.empty()) {
            // Text may arrive in several pieces and on both sides of a child, so it is appended:
            // "x", a child element, then "y" leaves the parent with "xy".
            xmltext::appendUtf8(stack_.back()->text, chars, length);
        }
    }
    void startDTD(const XMLCh*, const XMLCh*, const XMLCh*) override { throw DoctypeRefused{}; }
    void fatalError(const xc::SAXParseException& e) override { throw e; }
    // Xerces' default handler ignores recoverable errors; throwing makes them end the parse as
    // fatal ones do.
    void error(const xc::SAXParseException& e) override { throw e; }

    std::unique_ptr<TemplateNode> take() { return std::move(root_); }

private:
    const xc::Locator* locator_ = nullptr;
    std::unique_ptr<TemplateNode> root_;
    std::vector<TemplateNode*> stack_;  // the open elements, the innermost last
};

}  // namespace

// An attribute present with an empty value gives the same answer as an absent one; hasAttribute
// tells the two apart.
std::string TemplateNode::attribute(const std::string& key) const {
    for (const auto& [k, v] : attributes) {
        if (k == key) {
            return v;
        }
    }
    return {};
}

bool TemplateNode::hasAttribute(const std::string& key) const {
    for (const auto& entry : attributes) {
        if (entry.first == key) {
            return true;
        }
    }
    return false;
}

// Looks at direct children only and answers the first in document order, or null. The node stays
// owned by this one.
const TemplateNode* TemplateNode::child(const std::string& childName) const {
    for (const auto& c : children) {
        if (c->name == childName) {
            return c.get();
        }
    }
    return nullptr;
}

std::vector<const TemplateNode*> TemplateNode::childrenNamed(const std::string& childName) const {
    std::vector<const TemplateNode*> out;
    for (const auto& c : children) {
        if (c->name == childName) {
            out.push_back(c.get());
        }
    }
    return out;
}

std::unique_ptr<TemplateNode> parseTemplate(const std::string& text, std::string& error, const std::string& name) {
    std::unique_ptr<xc::SAX2XMLReader> reader(xc::XMLReaderFactory::createXMLReader());
    // Names keep their prefix as written, since the builder stores the qualified name.
    reader->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, false);
    reader->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(xc::XMLUni::fgXercesSchema, false);
    reader->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
    reader->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    TreeBuilder builder;
    reader->setContentHandler(&builder);
    reader->setErrorHandler(&builder);
    // A DOCTYPE is reported as a lexical event; without this registration startDTD would not be
    // called.
    reader->setLexicalHandler(&builder);
    xc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "druckvorlage");
    try {
        reader->parse(source);
    } catch (const DoctypeRefused&) {
        error = "Druckvorlage mit DOCTYPE wird nicht gelesen";
        return nullptr;
    } catch (const NestedTooDeep& e) {
        std::ostringstream msg;
        msg << "Druckvorlage " << (name.empty() ? "" : name + " ") << "ist tiefer als " << kMaxTemplateNesting
            << " Ebenen verschachtelt (Zeile " << e.line << ", Spalte " << e.column << ")";
        error = msg.str();
        return nullptr;
    } catch (const xc::SAXParseException& e) {
        std::ostringstream msg;
        msg << "Druckvorlage ist kein lesbares XML (Zeile " << e.getLineNumber() << ", Spalte " << e.getColumnNumber()
            << "): " << xmltext::toUtf8(e.getMessage());
        error = msg.str();
        return nullptr;
    } catch (const xc::XMLException& e) {
        error = "Druckvorlage ist kein lesbares XML: " + xmltext::toUtf8(e.getMessage());
        return nullptr;
    } catch (...) {
        // Xerces reports some failures (memory, transcoding) outside its
        // exception families; a template it cannot read is unreadable.
        error = "Druckvorlage kann nicht gelesen werden";
        return nullptr;
    }
    // error is written only on failure, so success shows in the result and not in error, which may
    // still hold an older message.
    auto root = builder.take();
    if (!root) {
        error = "Druckvorlage ist leer";
    }
    return root;
}

}  // namespace tazu::print2::engine
