#ifndef TAZU_UTIL_TESTS_TRANSFERQUERY_H
#define TAZU_UTIL_TESTS_TRANSFERQUERY_H

#include "util/xml/QueryXml.h"

namespace tazu::util::xml::test {

// The query tree the frame reads a transfer document with: every block's
// header values, its payload, and the DatenTeil around them.
inline XmlQuery transferQuery() {
    XmlQuery root;
    XmlQuery block("/Morvel[1]/DatenTeil[1]/Nutzdatenblock", -1);
    XmlQuery header("NutzdatenHeader", -1);
    for (const char* step : {"@version", "NutzdatenTicket[1]", "Empfaenger[1]", "Empfaenger[1]/@id",
                             "Hersteller[1]/ProduktName[1]", "Hersteller[1]/ProduktVersion[1]",
                             "DatenLieferant[1]", "Zusatz/Info"})
        header.add(XmlQuery(step, -1));
    block.add(header);
    block.add(XmlQuery("Nutzdaten", -1));
    root.add(block);
    root.add(XmlQuery("/Morvel[1]/DatenTeil[1]", -1));
    return root;
}

}  // namespace tazu::util::xml::test

#endif
