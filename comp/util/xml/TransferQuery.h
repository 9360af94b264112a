#ifndef TAZU_UTIL_XML_TRANSFERQUERY_H
#define TAZU_UTIL_XML_TRANSFERQUERY_H

#include <cstddef>

#include "util/xml/QueryXml.h"

namespace tazu::util::xml {

// The query tree over a transfer document: every data block with its
// header items and its payload, and the DatenTeil around them. The numbers
// are the nodes' positions in their parent's results.
struct TransferQuery {
    XmlQuery root;
    std::size_t block = 0, datenTeil = 0, header = 0, nutzdaten = 0;
    std::size_t version = 0, ticket = 0, empfaenger = 0, empfaengerId = 0, produktName = 0, produktVersion = 0,
                lieferant = 0, info = 0;

    TransferQuery() {
        XmlQuery blockQuery("/Morvel[1]/DatenTeil[1]/Nutzdatenblock", -1);
        XmlQuery headerQuery("NutzdatenHeader", -1);
        version = headerQuery.add(XmlQuery("@version", -1));
        ticket = headerQuery.add(XmlQuery("NutzdatenTicket[1]", -1));
        empfaenger = headerQuery.add(XmlQuery("Empfaenger[1]", -1));
        empfaengerId = headerQuery.add(XmlQuery("Empfaenger[1]/@id", -1));
        produktName = headerQuery.add(XmlQuery("Hersteller[1]/ProduktName[1]", -1));
        produktVersion = headerQuery.add(XmlQuery("Hersteller[1]/ProduktVersion[1]", -1));
        lieferant = headerQuery.add(XmlQuery("DatenLieferant[1]", -1));
        info = headerQuery.add(XmlQuery("Zusatz/Info", -1));
        header = blockQuery.add(headerQuery);
        nutzdaten = blockQuery.add(XmlQuery("Nutzdaten", -1));
        block = root.add(blockQuery);
        datenTeil = root.add(XmlQuery("/Morvel[1]/DatenTeil[1]", -1));
    }
};

}  // namespace tazu::util::xml

#endif
