#ifndef MORVELRULES_META_EXMLWRITER_H
#define MORVELRULES_META_EXMLWRITER_H

#include "ruleruntime/meta/IXMLWriter.h"

namespace morvelrules_48_0 {

class IMetaDatenartVZApp;

// Writes the values of one data block back as payload XML in the model's
// order. For data types of the nested element model only.
class EXMLWriter : public IXMLWriter {
public:
    // Throws std::invalid_argument for a model of the H kind.
    explicit EXMLWriter(const IMetaDatenartVZApp& meta);

    std::string write(const IDaten* daten, const XMLZusatzDaten* zusatzDaten,
                      const ITolkDaten* tolkDaten, const XMLWriterModus& parameter,
                      ILogger* logger) const override;

private:
    const IMetaDatenartVZApp& meta;
};

}  // namespace morvelrules_48_0

#endif
