#ifndef MORVELRULES_META_EXMLREADER_H
#define MORVELRULES_META_EXMLREADER_H

#include <cstddef>
#include <string>
#include <vector>

#include <xercesc/sax/InputSource.hpp>

#include "ruleruntime/meta/EXMLNutzdatenHandler.h"
#include "ruleruntime/meta/IXMLReader.h"
#include "ruleruntime/meta/SaxParserPool.h"

namespace morvelrules_48_0 {

// Reads payload XML (SAX2) into the frame's data objects. Keeps nothing of
// one read for the next: all per-read state lives in the handler; only the
// parsers are kept, free of any handler between reads. read may be called
// from several threads at once, each into its own target.
class EXMLReader : public IXMLReader {
public:
    EXMLReader(std::string defaultArt, std::string alternativeName, bool rootInPath,
               std::string rootPathName, bool wrapInNutzdaten, bool readTolkAttributes);
    EXMLReader(bool rootInPath, bool readTolkAttributes);
    explicit EXMLReader(bool rootInPath);

    using IXMLReader::read;
    // Throws std::runtime_error for an empty text and XMLException for a
    // text that is not well-formed or carries a document type declaration.
    void read(const char* data, std::size_t length, LeseZiel& ziel, ILogger* logger,
              std::vector<LeseMeldung>* meldungen) const override;
    // Hears the payload's events from the caller's parse; the events must
    // be those of the payload alone as a document, or framed in Nutzdaten
    // tags where this reader frames the payload.
    std::unique_ptr<IEventFedRead> readFed(LeseZiel& ziel, ILogger* logger,
                                           std::vector<LeseMeldung>* meldungen) const override;

private:
    void parse(const XERCES_CPP_NAMESPACE::InputSource& source, LeseZiel& ziel, ILogger* logger,
               std::vector<LeseMeldung>* meldungen) const;

    EXMLLeseEinstellungen einstellungen;
    std::u16string systemId;
    mutable SaxParserPool parsers;
};

}  // namespace morvelrules_48_0

#endif
