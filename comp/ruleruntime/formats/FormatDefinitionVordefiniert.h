#ifndef MORVELRULES_FORMATS_FORMATDEFINITIONVORDEFINIERT_H
#define MORVELRULES_FORMATS_FORMATDEFINITIONVORDEFINIERT_H

#include <string>

#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/formats/VordefinierterTyp.h"

namespace morvelrules_48_0 {

// Fields of a predefined type (tax number, identification number, e-mail
// address, IBAN ...): the verifier decides, the format turns its error id
// into a reported finding.
class FormatDefinitionVordefiniert : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertParameter& parameter);
    FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, const std::string& typName);

    int check(const FeldWertPruefung& pruefung, const IMetaDataValidierung& meta) const override;
    const boost::any& getParameter(const std::string& key) const override;
    int getFeldtyp() const override { return 6; }
    std::string convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen, bool zurAnzeige,
                        const IDefdatenSteuernummer* defdaten) const override;
    int compare(const std::string& a, const std::string& b) const override;

    // 0 valid, 1 invalid; reports nothing.
    int checkValue(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;
    const std::string& getTypName() const { return typName; }

private:
    std::string pruefeErrorKey(int fehlerId) const;

    std::string typName;
    int minLaenge;
    int maxLaenge;
    VordefinierterTyp typ;
    boost::any feldtypWert;
    boost::any minLaengeWert;
    boost::any maxLaengeWert;
};

}  // namespace morvelrules_48_0

#endif
