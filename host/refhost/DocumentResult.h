#ifndef TAZU_REFHOST_DOCUMENTRESULT_H
#define TAZU_REFHOST_DOCUMENTRESULT_H

#include "refhost/TransferSchema.h"
#include "tazuapi/Finding.h"
#include "tazuapi/HostLogger.h"

#include <optional>
#include <string>
#include <vector>

namespace tazu::refhost {

// Result codes the host gives a document itself, besides the plug-in's:
// the host could not hand the document to a plug-in (unreadable file, no
// plug-in for its data type, schemas that do not load, an exception out
// of the plug-in) ...
inline constexpr int kHostFailure = -1;
// ... or refused it as not valid against the schemas of its data type.
inline constexpr int kSchemaInvalid = -2;

// Exit statuses of the program.
inline constexpr int kExitValid = 0;     // valid, hints allowed
inline constexpr int kExitErrors = 1;    // check errors
inline constexpr int kExitRefused = 2;   // a fatal result code or schema-invalid
inline constexpr int kExitCannotRun = 3; // the tool could not do its work
inline constexpr int kExitUsage = 64;    // a usage error

// What processing one transfer document gave.
struct DocumentResult {
    std::string file;
    int result = kHostFailure;
    std::string error; // why the host failed or refused, or empty
    std::string plugin;
    std::vector<host::Finding> findings;
    std::vector<SchemaError> schemaErrors;
    // The plug-in's log lines of this document, in order.
    std::vector<host::LogRecord> log;
    std::optional<std::string> empfaengerId;
    std::optional<std::string> empfaenger;
};

// The exit status of a result code: 0 for 0 and hints only (610001003), 1
// for errors (610001002), 3 for kHostFailure, 2 otherwise.
int exitStatusOf(int result);

// The meaning of a result code; empty when unknown.
std::string describeResult(int result);

} // namespace tazu::refhost

#endif
