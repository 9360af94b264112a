#ifndef MORVELRULES_FORMATS_FORMATDEFINITIONJA_H
#define MORVELRULES_FORMATS_FORMATDEFINITIONJA_H

#include <string>

#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/formats/IFormatDefinition.h"

namespace morvelrules_48_0 {

// A field that can only be ticked: its one admitted value is the yes text.
class FormatDefinitionJa : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const JaParameter& parameter);

    int check(const FeldWertPruefung& pruefung, const IMetaDataValidierung& meta) const override;
    const boost::any& getParameter(const std::string& key) const override;
    int getFeldtyp() const override { return 4; }
    std::string convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen, bool zurAnzeige,
                        const IDefdatenSteuernummer* defdaten) const override;
    int compare(const std::string&, const std::string&) const override { return 0; }

private:
    std::string WertWahr;
    boost::any feldtypWert;
    boost::any wertWahrWert;
    boost::any laengeWert;
};

}  // namespace morvelrules_48_0

#endif
