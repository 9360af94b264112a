#ifndef TAZU_UTIL_XML_XMLCONTENTALONE_H
#define TAZU_UTIL_XML_XMLCONTENTALONE_H

namespace tazu::util::xml {

// Whether the parse events a pass handed on for the content of one element
// are exactly those a parse of that content alone would report, with
// namespaces on and namespace declarations not reported as attributes.
struct XmlContentAlone {
    // Framed by a start and an end tag that carry no attributes and declare
    // nothing: false when a name inside uses a namespace prefix declared
    // only outside the element, or when the parser warned or reported an
    // error inside it.
    bool inBareElement = false;
    // As a document of its own: in a bare element, and the content is one
    // element with nothing around it but white space, comments and
    // processing instructions.
    bool asDocument = false;
};

}  // namespace tazu::util::xml

#endif
