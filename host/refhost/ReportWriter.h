#ifndef TAZU_REFHOST_REPORTWRITER_H
#define TAZU_REFHOST_REPORTWRITER_H

#include "refhost/DocumentResult.h"

#include <ostream>
#include <string>
#include <vector>

namespace tazu::refhost {

// Writes the results of documents as readable text, or as a JSON array of
// one object per document (keys in host/README.md):
//   {"file", "result", "meaning", "plugin", "error", "schemaErrors",
//    "log", "entries", "header"}
// Each entry carries its "kind" and only the fields the plug-in set. The
// JSON goes out entry by entry, so that a document of millions of
// findings is never held twice in memory.
class ReportWriter {
public:
    static void writeText(std::ostream& out, const DocumentResult& doc);
    static void writeJson(std::ostream& out, const std::vector<DocumentResult>& docs);

    // For a caller that writes documents as they come: "[" first, then each
    // document (first tells whether a comma goes before it), then "]\n".
    static void beginJson(std::ostream& out) { out << '['; }
    static void writeJsonDocument(std::ostream& out, const DocumentResult& doc, bool first);
    static void endJson(std::ostream& out) { out << "]\n"; }
};

// A message text with each field marker "$/Morvel[1]/.../Feld[1]$" shown
// as a readable path: the part inside the payload, positions 1 left out
// ("TolkExtDatenhaltungCheck/Testabruf/TolkId"), others kept ("Tag[2]"),
// and "block N: " before it for a data block after the first.
std::string readableText(const std::string& text);

} // namespace tazu::refhost

#endif
