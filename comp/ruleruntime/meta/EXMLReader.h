#ifndef MORVELRULES_META_EXMLREADER_H
#define MORVELRULES_META_EXMLREADER_H

#include <string>
#include <vector>

#include "ruleruntime/meta/EXMLNutzdatenHandler.h"
#include "ruleruntime/meta/IXMLReader.h"

namespace morvelrules_48_0 {

// Reads payload XML (SAX2) into the frame's data objects. Keeps no state
// between reads; all per-read state lives in the handler.
class EXMLReader : public IXMLReader {
public:
    EXMLReader(std::string defaultArt, std::string alternativeName, bool rootInPath,
               std::string rootPathName, bool wrapInNutzdaten, bool readTolkAttributes);
    EXMLReader(bool rootInPath, bool readTolkAttributes);
    explicit EXMLReader(bool rootInPath);

    // Throws std::runtime_error for an empty text and XMLException for a
    // text that is not well-formed or carries a document type declaration.
    void read(const std::string& text, LeseZiel& ziel, ILogger* logger,
              std::vector<LeseMeldung>* meldungen) const override;

private:
    void debugDump(const LeseZiel& ziel, const ILogger& logger) const;

    EXMLLeseEinstellungen einstellungen;
    std::u16string systemId;
};

}  // namespace morvelrules_48_0

#endif
