#ifndef MORVELRULES_FORMATS_FORMATDEFINITIONJANEIN_H
#define MORVELRULES_FORMATS_FORMATDEFINITIONJANEIN_H

#include <string>

#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/formats/IFormatDefinition.h"

namespace morvelrules_48_0 {

// A yes/no field: the yes or the no text, in XML or display form.
class FormatDefinitionJaNein : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const JaNeinParameter& parameter);

    int check(const FeldWertPruefung& pruefung, const IMetaDataValidierung& meta) const override;
    const boost::any& getParameter(const std::string& key) const override;
    int getFeldtyp() const override { return 5; }
    std::string convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen, bool zurAnzeige,
                        const IDefdatenSteuernummer* defdaten) const override;
    // The yes value sorts before every other value.
    int compare(const std::string& a, const std::string& b) const override;

private:
    std::string WertWahr;
    std::string WertFalsch;
    boost::any feldtypWert;
    boost::any wertWahrWert;
    boost::any wertFalschWert;
    boost::any minLaengeWert;
    boost::any maxLaengeWert;
};

}  // namespace morvelrules_48_0

#endif
