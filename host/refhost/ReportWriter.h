#pragma once

#include "refhost/DocumentResult.h"

#include <ostream>
#include <vector>

namespace tazu::refhost {

// Writes the results of documents as readable text, or as a JSON array of
// one object per document:
//   {"file":..., "result":<code>, "entries":[...], "header":{...}}
// Each entry carries its "kind" and only the fields the plug-in set.
class ReportWriter {
public:
    static void writeText(std::ostream& out, const DocumentResult& doc);
    static void writeJson(std::ostream& out, const std::vector<DocumentResult>& docs);
};

} // namespace tazu::refhost
