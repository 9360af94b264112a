#ifndef TAZU_REFHOST_DOCUMENTPROCESSOR_H
#define TAZU_REFHOST_DOCUMENTPROCESSOR_H

#include "refhost/DocumentResult.h"
#include "refhost/HostSession.h"
#include "refhost/Options.h"
#include "refhost/TransferDocument.h"
#include "refhost/TransferSchema.h"

#include <optional>
#include <string>
#include <vector>

namespace tazu::print2 {
class IPrintEngine;
}

namespace tazu::refhost {

// Runs one transfer document through a plug-in the way a host does: read
// the file, pick the plug-in, validate the document against the plug-in's
// schemas (unless --no-schema), make the data-processing service, load,
// then check, transform or print. The plug-in's log lines of the document
// go into its result.
class DocumentProcessor {
public:
    enum class Mode { Check, Transform, Print };

    DocumentProcessor(HostSession& session, const Options& options) : session_(session), options_(options) {}

    // transformed receives the transformed XML (Transform); engine is the
    // print engine (Print).
    DocumentResult run(const std::string& file, Mode mode, std::string* transformed = nullptr,
                       print2::IPrintEngine* engine = nullptr) const;

private:
    // A validating parse that also served as the host's read.
    struct OnePass {
        TransferDocument doc;
        const PluginLibrary* plugin = nullptr;
        std::vector<SchemaError> schemaErrors;
        // The parse took the whole document and doc holds its facts.
        bool whole = false;
    };

    // The document's head read, its plug-in chosen and the document
    // validated against that plug-in's schemas; nothing when the head is
    // not readable, or no plug-in or no schema answers it.
    std::optional<OnePass> readWhileValidating(const std::string& xml) const;
    const PluginLibrary* choosePlugin(const TransferDocument& doc) const;

    HostSession& session_;
    const Options& options_;
};

// Reads a whole file, or standard input for "-"; false with the system's
// reason when it cannot be read, or when it is larger than the host reads.
// A FIFO or a pipe named as the document is read as standard input is,
// to its end, after its open has waited for a writer; a folder or a
// device is refused. A regular file, FIFO or pipe it reads is recorded as
// a document being read (host::addInputDocument), so that no output is
// written over or into it.
bool readDocumentFile(const std::string& path, std::string& content, std::string& error);

} // namespace tazu::refhost

#endif
