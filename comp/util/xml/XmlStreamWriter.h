/*
 * Declares a writer that builds XML directly in a string, without a document tree. Between calls
 * it remembers a stack of open elements, the state of the latest start tag and the namespace
 * settings, so the order of calls matters: attributes and namespace declarations belong between a
 * start call and the content after it. Elements and attributes can be named plainly, by namespace
 * URI or by an explicit prefix.
 */
#ifndef TAZU_UTIL_XML_XMLSTREAMWRITER_H
#define TAZU_UTIL_XML_XMLSTREAMWRITER_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "util/xml/XmlStreamWriterException.h"

namespace tazu::util::xml {

// Writes XML piece by piece, appending to a caller's text. Start tags are
// closed lazily so attributes can follow until content arrives; end tags
// need no name. Misuse throws XmlStreamWriterException and writes nothing.
class XmlStreamWriter {
public:
    // The writer keeps a reference to output, so that string must outlive it; the encoding is held
    // as its own string.
    XmlStreamWriter(std::string& output, std::string encoding = "UTF-8", bool pretty = true);

    void setDefaultNamespace(const std::string& uri);
    void setDefaultNamespaceWritten(bool written);
    // Both parameters are strings, so swapping prefix and URI still compiles.
    void setNamespacePrefix(const std::string& prefix, const std::string& uri);

    void writeStartDocument();
    void writeXmlDeclaration(const std::string& version);
    void writeProcessingInstruction(const std::string& target, const std::string& data);
    void writeProcessingInstruction(const std::string& target);

    void startElement(const std::string& name);
    // The first argument is a URI here but a prefix in startPrefixedElement; the types are the
    // same, so the compiler cannot catch a mix-up.
    void startElement(const std::string& namespaceUri, const std::string& name);
    void startPrefixedElement(const std::string& prefix, const std::string& name);
    void writeEmptyElement(const std::string& name);
    void writeEmptyElement(const std::string& namespaceUri, const std::string& name);
    void writeEmptyPrefixedElement(const std::string& prefix, const std::string& name);
    void writeElement(const std::string& name, const std::string& text);
    // The number of arguments picks the overload: two are name and text, three put the URI in
    // front.
    void writeElement(const std::string& namespaceUri, const std::string& name, const std::string& text);
    void writeElementIfNotEmpty(const std::string& name, const std::string& text);
    void writeElementIfNotEmpty(const std::string& namespaceUri, const std::string& name,
                                const std::string& text);

    void writeAttribute(const std::string& name, const std::string& value);
    void writeAttribute(const std::string& namespaceUri, const std::string& name, const std::string& value);
    void writePrefixedAttribute(const std::string& prefix, const std::string& name, const std::string& value);
    void writeNamespaceDeclaration(const std::string& prefix, const std::string& uri);
    void writeDefaultNamespaceDeclaration(const std::string& uri);

    void writeText(const std::string& text);
    void writeCData(const std::string& text);
    void writeComment(const std::string& text);
    void writeDoctype(const std::string& text);
    void writeRaw(const std::string& text);
    void writeRaw(const char* data, std::size_t length);

    void endElement();
    void endAllElements();

    std::size_t depth() const { return openElements_.size(); }

private:
    enum StartTagState : std::int32_t { kNoTag = 0, kEmptyTag = 1, kOpenTag = 2 };

    void closeStartTag();
    void newLine();
    void put(const std::string& text);
    // Being const, the lookup cannot register a prefix for a URI it does not know.
    std::string prefixFor(const std::string& namespaceUri) const;
    void openTag(const std::string& qualifiedName, bool empty);
    void attribute(const std::string& qualifiedName, const std::string& value);
    static std::string qualify(const std::string& prefix, const std::string& name);

    std::string encoding_;
    // The reference member rules out assignment; a copied writer would append to the same string
    // while tracking its open elements separately.
    std::string& output_;
    std::vector<std::string> openElements_;
    std::map<std::string, std::string> namespacePrefixes_;
    std::string defaultNamespace_;
    bool defaultNamespaceWritten_ = false;
    StartTagState startTagState_ = kNoTag;
    bool pretty_;
    bool outputBegun_ = false;
    bool afterMarkup_ = false;
};

} // namespace tazu::util::xml

#endif
