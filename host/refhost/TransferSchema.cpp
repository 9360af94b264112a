/*
 * Compiles a plug-in's root schema, with the schemas it pulls in, into a grammar pool and
 * validates documents against it. The TransferSchema constructor fetches the root through
 * SchemaSource, and loadGrammar then asks the same object for each further schema. Once loaded,
 * the pool is locked, and validate puts a new reader on it for each document. Both phases gather
 * errors in an ErrorCollector, which throws EnoughErrors to stop; the constructor turns a failure
 * into SchemaUnavailable, while validate hands back the list.
 */
#include "refhost/TransferSchema.h"

#include "pathwalk/ShownName.h"
#include "refhost/ClosedXmlReader.h"
#include "refhost/SchemaInflater.h"
#include "tazu_refhost_resources/baseSchemaDataBlockHeader.h"
#include "tazu_refhost_resources/baseSchemaTransferHeader.h"
#include "xmltext/XercesText.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <map>

namespace tazu::refhost {

using namespace xercesc;

namespace {

struct EnoughErrors {};

// Collects the errors of a parse; at kMaxSchemaErrors it ends the parse.
class ErrorCollector : public DefaultHandler {
public:
    explicit ErrorCollector(std::vector<SchemaError>& errors) : errors_(errors) {}

    // Warnings are dropped, so they neither make a document invalid nor count towards the limit.
    void warning(const SAXParseException&) override {}
    void error(const SAXParseException& e) override { add(e); }
    void fatalError(const SAXParseException& e) override {
        // Recorded before the throw: those who catch EnoughErrors add nothing and judge by the
        // list alone.
        add(e);
        throw EnoughErrors();
    }
    // The host's own read refused any DOCTYPE before; a schema has none either.
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
        errors_.push_back({0, 0, "a DOCTYPE is not accepted"});
        throw EnoughErrors();
    }

private:
    void add(const SAXParseException& e) {
        errors_.push_back({e.getLineNumber(), e.getColumnNumber(), xmltext::toUtf8(e.getMessage())});
        // Tested after the entry is added, so the list reaches kMaxSchemaErrors but does not pass
        // it.
        if (errors_.size() >= kMaxSchemaErrors) throw EnoughErrors();
    }

    std::vector<SchemaError>& errors_;
};

// Hands Xerces the schemas by file name while the grammar is built, and
// notes every name that neither the plug-in nor the host has.
class SchemaSource : public EntityResolver {
public:
    explicit SchemaSource(const plugin2::iface::ISchemaResolverService& resolver) : resolver_(resolver) {}

    // The text of a schema, or null (the reason in missing()).
    const std::string* text(const std::string& name) {
        // A name asked for again gets the text already held. Map entries stay where they are when
        // others are added, so pointers handed out earlier remain good.
        if (const auto it = texts_.find(name); it != texts_.end()) return &it->second;
        const unsigned char* stream = nullptr;
        std::uint32_t inflated = 0, compressed = 0;
        std::string text, error;
        // The plug-in comes first, so its schema wins over a host schema of the same name. If its
        // stream does not inflate, the host's is not used instead.
        if (resolver_.resolveSchema(name, stream, inflated, compressed)) {
            if (!inflateSchema(stream, compressed, inflated, text, error)) {
                missing_.push_back("schema " + pathwalk::quotedName(name) + " of the plug-in: " + error);
                return nullptr;
            }
        } else if (const std::string* base = hostBaseSchema(name)) {
            text = *base;
        } else {
            missing_.push_back("schema " + pathwalk::quotedName(name) +
                               " is provided neither by the plug-in nor by the host");
            return nullptr;
        }
        return &texts_.emplace(name, std::move(text)).first->second;
    }

    InputSource* resolveEntity(const XMLCh* const, const XMLCh* const systemId) override {
        // Reduced to the file name, the key by which both the plug-in and the host are asked.
        const std::string name = schemaFileName(xmltext::toUtf8(systemId));
        const std::string* schema = text(name);
        if (!schema) return nullptr;  // with default resolution off, nothing is opened
        return source(name, *schema);
    }

    // The file name is the system id, so that a schema that two others
    // include is read once. Xerces adopts the source.
    static MemBufInputSource* source(const std::string& name, const std::string& text) {
        // The last argument leaves the buffer with the caller: Xerces deletes the source but not
        // the text, which has to outlive it.
        return new MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(), name.c_str(), false);
    }

    const std::vector<std::string>& missing() const { return missing_; }

private:
    const plugin2::iface::ISchemaResolverService& resolver_;
    std::map<std::string, std::string> texts_;
    std::vector<std::string> missing_;
};

}  // namespace

std::string schemaFileName(const std::string& location) {
    // "a/b.xsd" has its last slash at 1 and gives "b.xsd". Without a slash, npos + 1 wraps to 0
    // and the whole name is returned.
    return location.substr(location.find_last_of('/') + 1);
}

const std::string* hostBaseSchema(const std::string& name) {
    namespace res = resources;
    // Built at the first call and kept until the program ends, so the returned pointers stay
    // valid.
    static const std::map<std::string, std::string> schemas = {
        {"th000011_extern.xsd", std::string(reinterpret_cast<const char*>(res::baseSchemaTransferHeader_data),
                                            res::baseSchemaTransferHeader_size)},
        {"ndh000011.xsd", std::string(reinterpret_cast<const char*>(res::baseSchemaDataBlockHeader_data),
                                      res::baseSchemaDataBlockHeader_size)},
    };
    const auto it = schemas.find(name);
    return it == schemas.end() ? nullptr : &it->second;
}

TransferSchema::TransferSchema(const plugin2::iface::ISchemaResolverService& resolver)
    : pool_(std::make_unique<XMLGrammarPoolImpl>(XMLPlatformUtils::fgMemoryManager)) {
    if (!resolver.getRootSchemaName(rootName_) || rootName_.empty())
        throw SchemaUnavailable("the plug-in names no root schema");
    // Declared before the loader, so that the texts and the resolver outlive it.
    SchemaSource source(resolver);
    const std::string* root = source.text(rootName_);
    if (!root) throw SchemaUnavailable(source.missing().front());
    std::unique_ptr<SAX2XMLReader> loader(
        XMLReaderFactory::createXMLReader(XMLPlatformUtils::fgMemoryManager, pool_.get()));
    loader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    loader->setFeature(XMLUni::fgXercesSchema, true);
    loader->setFeature(XMLUni::fgXercesHandleMultipleImports, true);
    // Schemas met during the load go into pool_, which is all that remains of them after the
    // constructor.
    loader->setFeature(XMLUni::fgXercesCacheGrammarFromParse, true);
    loader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    loader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    loader->setEntityResolver(&source);
    std::vector<SchemaError> errors;
    ErrorCollector collector(errors);
    loader->setErrorHandler(&collector);
    // Unlike the sources from resolveEntity, this one is not adopted by loadGrammar, so it is
    // owned here.
    std::unique_ptr<MemBufInputSource> rootSource(SchemaSource::source(rootName_, *root));
    try {
        // A load that yields no grammar and reports no error has to fail as well.
        if (!loader->loadGrammar(*rootSource, Grammar::SchemaGrammarType, true) && errors.empty())
            errors.push_back({0, 0, "no grammar"});
    } catch (const EnoughErrors&) {
    } catch (const OutOfMemoryException&) {
        // OutOfMemoryException is not an XMLException, so it needs a clause of its own; callers
        // see the standard type.
        throw std::bad_alloc();
    } catch (const XMLException& e) {
        errors.push_back({0, 0, xmltext::toUtf8(e.getMessage())});
    }
    // Looked at before the errors, which may only follow from the missing schema. It also catches
    // a gap that Xerces merely warned about.
    if (!source.missing().empty()) throw SchemaUnavailable(source.missing().front());
    if (!errors.empty()) {
        const SchemaError& e = errors.front();
        throw SchemaUnavailable("the schemas do not load: line " + std::to_string(e.line) + ", column " +
                                std::to_string(e.column) + ": " + e.message);
    }
    // Documents add nothing to it from now on.
    pool_->lockPool();
}

TransferSchema::~TransferSchema() = default;

bool TransferSchema::validate(const std::string& xml, std::vector<SchemaError>& errors,
                              XMLDocumentHandler* follower) const {
    // Entries left from an earlier call would count towards the limit and the verdict.
    errors.clear();
    std::unique_ptr<SAX2XMLReader> reader(
        XMLReaderFactory::createXMLReader(XMLPlatformUtils::fgMemoryManager, pool_.get()));
    // Comes first, so that the features set below hold over whatever it sets.
    closeReader(*reader);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, true);
    // With dynamic validation on, a document that names no grammar would pass unchecked.
    reader->setFeature(XMLUni::fgXercesDynamic, false);
    reader->setFeature(XMLUni::fgXercesSchema, true);
    // The grammar comes from the locked pool, not from a schema the document points to.
    reader->setFeature(XMLUni::fgXercesUseCachedGrammarInParse, true);
    ErrorCollector collector(errors);
    reader->setErrorHandler(&collector);
    reader->setLexicalHandler(&collector);
    // The follower sees the same parse, so the document is not read twice. It stays the caller's
    // and has to live until parse returns.
    if (follower) reader->installAdvDocHandler(follower);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "transfer document", false);
    try {
        reader->parse(source);
    } catch (const EnoughErrors&) {
    } catch (const OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const XMLException& e) {
        errors.push_back({0, 0, xmltext::toUtf8(e.getMessage())});
    } catch (const std::runtime_error& e) {
        // Also takes what a follower throws, such as the depth limit of TransferStructure, and
        // makes it an ordinary error of the document.
        errors.push_back({0, 0, e.what()});
    }
    // The list alone decides, so each handled way out of the parse above has to leave an entry in
    // it.
    return errors.empty();
}

}  // namespace tazu::refhost
