#ifndef TAZU_REFHOST_TRANSFERSCHEMA_H
#define TAZU_REFHOST_TRANSFERSCHEMA_H

#include "tazu/plugin2/iface/ISchemaResolverService.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class XMLDocumentHandler;
class XMLGrammarPool;
XERCES_CPP_NAMESPACE_END

namespace tazu::refhost {

// One finding of the schema validation, where Xerces saw it.
struct SchemaError {
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    std::string message;
};

// Most schema errors reported for one document; the validation stops there.
inline constexpr std::size_t kMaxSchemaErrors = 100;

// The schemas of one plug-in could not be made into a grammar.
class SchemaUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The grammar of one data type's transfer documents, parsed once from the
// schemas the plug-in's resolver serves and kept for every document of
// that plug-in. Each include or import is looked up by its file name: in
// the resolver first, then among the host's own base schemas. Nothing is
// read from a file or a network, and nothing a document names is loaded.
// The object owns its grammar; it needs the Xerces platform for its life
// but not the plug-in.
class TransferSchema {
public:
    // Throws SchemaUnavailable naming what is missing or broken.
    explicit TransferSchema(const plugin2::iface::ISchemaResolverService& resolver);
    ~TransferSchema();
    TransferSchema(const TransferSchema&) = delete;
    TransferSchema& operator=(const TransferSchema&) = delete;

    // True when the document is valid; otherwise errors holds the first
    // kMaxSchemaErrors errors in document order. A document handler given
    // follows the parse; what it throws ends it as an error of its own.
    bool validate(const std::string& xml, std::vector<SchemaError>& errors,
                  XERCES_CPP_NAMESPACE::XMLDocumentHandler* follower = nullptr) const;

    const std::string& rootName() const { return rootName_; }

private:
    std::string rootName_;
    std::unique_ptr<XERCES_CPP_NAMESPACE::XMLGrammarPool> pool_;
};

// The host's base schema of that file name (transfer header, data-block
// header), or null.
const std::string* hostBaseSchema(const std::string& name);

// The file name of a schema location: what follows its last '/'.
std::string schemaFileName(const std::string& location);

} // namespace tazu::refhost

#endif
