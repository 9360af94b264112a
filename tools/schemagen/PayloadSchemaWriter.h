#ifndef TAZU_TOOLS_PAYLOADSCHEMAWRITER_H
#define TAZU_TOOLS_PAYLOADSCHEMAWRITER_H

#include <string>
#include <vector>

#include "ruleruntime/meta/MetaBeschreibung.h"

// Writes the XML schema of a data type's payload from its field and
// container tables, at build time: the element of every field and group in
// the order of the tables, each optional, a repeated group as often as its
// maximum, enumerated values as enumerations and text lengths as limits.
// Everything else a value must meet is the formal check's. Only the
// project's own tables are read.
namespace tazu::schemagen {

struct SchemaRoot {
    std::string element;          // the schema's top-level element
    std::string targetNamespace;
    std::string version;          // the fixed value of its "version" attribute
    std::string prefix;           // the meta path whose children are the element's ("" the top)
    std::vector<std::string> ausgenommen;  // meta paths left out, with everything below
    std::string kommentar;        // the schema's leading comment
};

std::string writePayloadSchema(const morvelrules_48_0::FeldBeschreibung* const* feldTabellen,
                               const morvelrules_48_0::ContainerBeschreibung* container, const SchemaRoot& root);

// Writes each schema to its file; false with a message on stderr when a
// file cannot be written. For the generator programs of the plug-ins.
bool writeFile(const std::string& path, const std::string& text);

}  // namespace tazu::schemagen

#endif
