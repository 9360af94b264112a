/*
 * Builds an XML document by appending to a string as the calls come in. A start tag stays
 * unfinished after it is written, so that attributes can follow; startTagState_ remembers which
 * ending it needs, and the next call that writes something other than an attribute supplies it
 * through closeStartTag. openElements_ holds the names of the open elements, which give both the
 * end tags and the depth of indentation. Namespaces are turned into prefixes from what was
 * registered beforehand. endAllElements at the end completes whatever is still open.
 */
#include "util/xml/XmlStreamWriter.h"

#include <utility>

#include "util/StringUtils.h"

namespace tazu::util::xml {
namespace {

// Works in one pass, so the ampersand of an escape just written is not escaped again: a<b&c
// becomes a&lt;b&amp;c. Quotation marks matter only in attributes, whose values are written
// between double quotes; apostrophes stay as they are.
std::string escapeText(const std::string& text, bool attribute) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"':
            if (attribute) out += "&quot;";
            else out.push_back(c);
            break;
        default: out.push_back(c);
        }
    }
    return out;
}

} // namespace

XmlStreamWriter::XmlStreamWriter(std::string& output, std::string encoding, bool pretty)
    : encoding_(std::move(encoding)), output_(output), pretty_(pretty) {}

void XmlStreamWriter::setDefaultNamespace(const std::string& uri) { defaultNamespace_ = uri; }
void XmlStreamWriter::setDefaultNamespaceWritten(bool written) { defaultNamespaceWritten_ = written; }
void XmlStreamWriter::setNamespacePrefix(const std::string& prefix, const std::string& uri) {
    // Keyed by URI, so a second prefix for the same URI replaces the first. This serves the lookup
    // in prefixFor only; the declaration in the document is written with
    // writeNamespaceDeclaration.
    namespacePrefixes_[uri] = prefix;
}

void XmlStreamWriter::put(const std::string& text) {
    output_ += text;
    outputBegun_ = true;
}

void XmlStreamWriter::closeStartTag() {
    if (startTagState_ == kOpenTag) put(">");
    else if (startTagState_ == kEmptyTag) put("/>");
    startTagState_ = kNoTag;
}

void XmlStreamWriter::newLine() {
    // Nothing is broken before the very first output, so the document does not begin with an empty
    // line.
    if (!pretty_ || !outputBegun_) return;
    output_ += "\r\n";
    output_.append(openElements_.size(), '\t');
}

std::string XmlStreamWriter::prefixFor(const std::string& namespaceUri) const {
    // The default namespace is checked first and needs no prefix, even if one is registered for
    // the same URI. Otherwise a URI registered with an empty prefix counts as not found.
    if (namespaceUri == defaultNamespace_) return std::string();
    const auto it = namespacePrefixes_.find(namespaceUri);
    if (it == namespacePrefixes_.end() || it->second.empty())
        throw XmlStreamWriterException("Namensraum nicht gefunden");
    return it->second;
}

std::string XmlStreamWriter::qualify(const std::string& prefix, const std::string& name) {
    return prefix.empty() ? name : prefix + ":" + name;
}

void XmlStreamWriter::openTag(const std::string& qualifiedName, bool empty) {
    // The previous tag must be ended before the line break. The break in turn comes before the new
    // name is pushed, so with two elements open the new tag is indented by two tabs.
    closeStartTag();
    newLine();
    put("<" + qualifiedName);
    if (!empty) openElements_.push_back(qualifiedName);
    startTagState_ = empty ? kEmptyTag : kOpenTag;
    // The default namespace is declared on the first tag only, and the flag is set even when there
    // is none yet. One set later is declared on the next tag only after
    // setDefaultNamespaceWritten(false).
    if (!defaultNamespaceWritten_ && !defaultNamespace_.empty())
        attribute("xmlns", defaultNamespace_);
    defaultNamespaceWritten_ = true;
    afterMarkup_ = empty;
}

void XmlStreamWriter::attribute(const std::string& qualifiedName, const std::string& value) {
    put(" " + qualifiedName + "=\"" + escapeText(value, true) + "\"");
}

void XmlStreamWriter::writeStartDocument() { writeXmlDeclaration("1.0"); }

void XmlStreamWriter::writeXmlDeclaration(const std::string& version) {
    writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encoding_ + "\"");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target, const std::string& data) {
    closeStartTag();
    newLine();
    // A ?> inside the data would end the instruction early, so its bracket is escaped.
    put("<?" + target + " " + replaceAll(data, "?>", "?&gt;") + "?>");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target) {
    closeStartTag();
    newLine();
    put("<?" + target + "?>");
}

void XmlStreamWriter::startElement(const std::string& name) { openTag(name, false); }
void XmlStreamWriter::startElement(const std::string& namespaceUri, const std::string& name) {
    // Looked up before anything is written, so an unknown namespace leaves the output as it was.
    const std::string prefix = prefixFor(namespaceUri);
    openTag(qualify(prefix, name), false);
}
void XmlStreamWriter::startPrefixedElement(const std::string& prefix, const std::string& name) {
    openTag(qualify(prefix, name), false);
}
void XmlStreamWriter::writeEmptyElement(const std::string& name) { openTag(name, true); }
void XmlStreamWriter::writeEmptyElement(const std::string& namespaceUri, const std::string& name) {
    // The previous tag is closed even if prefixFor then throws; openTag finds nothing left to
    // close.
    closeStartTag();
    const std::string prefix = prefixFor(namespaceUri);
    openTag(qualify(prefix, name), true);
}
void XmlStreamWriter::writeEmptyPrefixedElement(const std::string& prefix, const std::string& name) {
    openTag(qualify(prefix, name), true);
}

void XmlStreamWriter::writeElement(const std::string& name, const std::string& text) {
    // Empty text gives a single empty-element tag. Otherwise start tag, text and end tag stay on
    // one line, because no child element has ended in between.
    if (text.empty()) {
        writeEmptyElement(name);
        return;
    }
    startElement(name);
    writeText(text);
    endElement();
}

void XmlStreamWriter::writeElement(const std::string& namespaceUri, const std::string& name,
                                   const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(namespaceUri, name);
        return;
    }
    startElement(namespaceUri, name);
    writeText(text);
    endElement();
}

void XmlStreamWriter::writeElementIfNotEmpty(const std::string& name, const std::string& text) {
    if (!text.empty()) writeElement(name, text);
}
void XmlStreamWriter::writeElementIfNotEmpty(const std::string& namespaceUri, const std::string& name,
                                             const std::string& text) {
    if (!text.empty()) writeElement(namespaceUri, name, text);
}

namespace {
const char* const kNoElementForAttribute =
    "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
}

void XmlStreamWriter::writeAttribute(const std::string& name, const std::string& value) {
    // Attributes fit only while a tag is unfinished. That includes one from writeEmptyElement,
    // whose ending is delayed as well; after text or a comment the state is kNoTag and the call
    // throws.
    if (startTagState_ == kNoTag) throw XmlStreamWriterException(kNoElementForAttribute);
    attribute(name, value);
}
void XmlStreamWriter::writeAttribute(const std::string& namespaceUri, const std::string& name,
                                     const std::string& value) {
    if (startTagState_ == kNoTag) throw XmlStreamWriterException(kNoElementForAttribute);
    attribute(qualify(prefixFor(namespaceUri), name), value);
}
void XmlStreamWriter::writePrefixedAttribute(const std::string& prefix, const std::string& name,
                                             const std::string& value) {
    if (startTagState_ == kNoTag) throw XmlStreamWriterException(kNoElementForAttribute);
    attribute(qualify(prefix, name), value);
}
void XmlStreamWriter::writeNamespaceDeclaration(const std::string& prefix, const std::string& uri) {
    writeAttribute("xmlns:" + prefix, uri);
}
void XmlStreamWriter::writeDefaultNamespaceDeclaration(const std::string& uri) {
    // Leaves defaultNamespace_ unchanged, so prefixFor goes on using that one. Not meant for a tag
    // on which openTag has already declared the default namespace, as xmlns may appear only once
    // per tag.
    writeAttribute("xmlns", uri);
}

void XmlStreamWriter::writeText(const std::string& text) {
    closeStartTag();
    put(escapeText(text, false));
}

void XmlStreamWriter::writeCData(const std::string& text) {
    closeStartTag();
    std::string out = "<![CDATA[";
    std::size_t f = 0;
    std::size_t p;
    while ((p = text.find("]]>", f)) != std::string::npos) {
        // The end mark is split over two sections, since it cannot be escaped inside one. For
        // a]]>b the first section takes a]] (p is 1, so 3 characters), and f becomes 3, so the
        // second starts with >b.
        out.append(text, f, p + 2 - f);
        out += "]]><![CDATA[";
        f = p + 2;
    }
    out.append(text, f, std::string::npos);
    out += "]]>";
    put(out);
}

void XmlStreamWriter::writeComment(const std::string& text) {
    closeStartTag();
    put("<!--" + replaceAll(text, "-->", "--&gt;") + "-->");
}

void XmlStreamWriter::writeDoctype(const std::string& text) {
    closeStartTag();
    put("<!DOCTYPE " + text + ">");
}

void XmlStreamWriter::writeRaw(const std::string& text) {
    closeStartTag();
    put(text);
}

void XmlStreamWriter::writeRaw(const char* data, std::size_t length) {
    closeStartTag();
    // A null pointer adds nothing, but the start tag before it has been closed all the same.
    if (data != nullptr) output_.append(data, length);
    outputBegun_ = true;
}

void XmlStreamWriter::endElement() {
    closeStartTag();
    if (openElements_.empty())
        throw XmlStreamWriterException(
            "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    const std::string name = openElements_.back();
    openElements_.pop_back();
    // The name is already popped, so the end tag is indented like its start tag. Directly after
    // its own start tag or its text there is no break, which would otherwise become part of the
    // element's content.
    if (afterMarkup_) newLine();
    put("</" + name + ">");
    afterMarkup_ = true;
}

void XmlStreamWriter::endAllElements() {
    // Needed even when no element is open: an empty element at the top level leaves its tag
    // pending, and the loop below would not run.
    closeStartTag();
    while (!openElements_.empty()) endElement();
}

} // namespace tazu::util::xml
