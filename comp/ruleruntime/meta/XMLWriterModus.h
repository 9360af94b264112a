#ifndef MORVELRULES_META_XMLWRITERMODUS_H
#define MORVELRULES_META_XMLWRITERMODUS_H

#include <string>
#include <utility>

namespace morvelrules_48_0 {

// Mode of one write-back.
class XMLWriterModus {
public:
    XMLWriterModus() = default;
    XMLWriterModus(std::string vorsatz, bool maskiereWerte)
        : vorsatz(std::move(vorsatz)), maskiereWerte(maskiereWerte) {}
    virtual ~XMLWriterModus() = default;

    // A prefix; the payload writer requires it to be empty.
    std::string vorsatz;
    // When set, XML special characters in values are written as entities.
    bool maskiereWerte = true;
};

}  // namespace morvelrules_48_0

#endif
