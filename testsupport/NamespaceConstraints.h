#ifndef TAZU_TESTSUPPORT_NAMESPACECONSTRAINTS_H
#define TAZU_TESTSUPPORT_NAMESPACECONSTRAINTS_H
// The namespace constraints of XML, each broken or kept by what a start tag
// declares, and a sample document with one of them written into an element.
// The host's reader and the plug-ins' load pass are both tested on this
// table: each reads with Xerces' quick scanner where it can, and must
// refuse and take what the default scanner refuses and takes.
#include <string>

namespace tazu::testsupport {

struct NamespaceConstraint {
    const char* name;
    // Written into the start tag; a default declaration there gives way.
    std::string attributes;
    // Put before the element's name, in its start and end tag.
    std::string elementPrefix = std::string();
    // Whether it adds attributes other than declarations, which a payload's
    // reader refuses as unknown to its data type.
    bool addsAttributes = false;
};

inline const std::string kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
inline const std::string kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";

// Each broken: the reserved prefixes and names, an empty prefix
// declaration, undeclared prefixes, one expanded attribute name twice, and
// each that a value breaks again with the value spelt by references.
inline const NamespaceConstraint kBrokenNamespaceConstraints[] = {
    {"another prefix bound to the xml namespace", "xmlns:p=\"" + kXmlNamespace + "\""},
    {"the xml namespace as the default namespace", "xmlns=\"" + kXmlNamespace + "\""},
    {"the xml prefix bound to another name", "xmlns:xml=\"urn:anders\""},
    {"a prefix bound to the xmlns namespace", "xmlns:p=\"" + kXmlnsNamespace + "\""},
    {"the xmlns namespace as the default namespace", "xmlns=\"" + kXmlnsNamespace + "\""},
    {"the xmlns prefix bound to another name", "xmlns:xmlns=\"urn:anders\""},
    {"the xmlns prefix bound to its own name", "xmlns:xmlns=\"" + kXmlnsNamespace + "\""},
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
inline const NamespaceConstraint kKeptNamespaceConstraints[] = {
    {"the xml prefix bound to its own name", "xmlns:xml=\"" + kXmlNamespace + "\""},
    {"the xml prefix bound to its own name by reference", "xmlns:xml=\"http://www.w3.org/XML/1998/namespac&#x65;\""},
    {"the xml prefix used undeclared", "xml:lang=\"de\"", "", true},
    {"a prefix declared and not used", "xmlns:p=\"urn:unbenutzt\""},
    {"the xmlns name without its trailing slash", "xmlns:p=\"http://www.w3.org/2000/xmlns\""},
    {"the xmlns name without its trailing slash by reference", "xmlns:p=\"http&#x3A;//www.w3.org/2000/xmlns\""},
    {"two prefixes of one name on attributes of two names", "xmlns:p=\"urn:x\" xmlns:q=\"urn:x\" p:a=\"1\" q:b=\"2\"",
     "", true},
};

// The document with the constraint written into the element whose start
// tag begins with `place` ("<Name " or "<Name>"): a default declaration
// replaces the element's own, and a prefix goes into both its tags.
inline std::string placedNamespaceConstraint(std::string doc, const NamespaceConstraint& c, const std::string& place) {
    const std::size_t at = doc.find(place);
    if (at == std::string::npos) return doc;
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

}  // namespace tazu::testsupport

#endif
