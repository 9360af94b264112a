#ifndef MORVELRULES_FORMATS_FORMATDEFINITIONDATUM_H
#define MORVELRULES_FORMATS_FORMATDEFINITIONDATUM_H

#include <string>

#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/formats/IFormatDefinition.h"

namespace morvelrules_48_0 {

// Date fields under a pattern such as "dd.MM.yyyy", optionally admitting
// partly known dates (parts written as zeros).
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const DatumParameter& parameter);

    int check(const FeldWertPruefung& pruefung, const IMetaDataValidierung& meta) const override;
    const boost::any& getParameter(const std::string& key) const override;
    int getFeldtyp() const override { return 2; }
    std::string convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen, bool zurAnzeige,
                        const IDefdatenSteuernummer* defdaten) const override;
    int compare(const std::string& a, const std::string& b) const override;

    // The pattern of one date.
    virtual const std::string& getDatumFormat() const { return muster; }
    // The placeholder of the required format in message texts.
    virtual const char* getFormatPlaceholder() const { return "<dateFormat>"; }

    bool allowsPartialDate() const { return teilbekanntheit != 0; }
    bool isPruefeJahr1900() const { return pruefeJahr1900; }
    int getTeilbekanntheit() const { return teilbekanntheit; }

protected:
    FormatDefinitionDatum(const std::string& muster, bool pruefeJahr1900, int teilbekanntheit);

    int meldeDatumFehler(const FeldWertPruefung& pruefung, const std::string& formatText, int nummer,
                         const std::string& errorKey) const;

    std::string muster;
    bool pruefeJahr1900;
    int teilbekanntheit;
    boost::any feldtypWert;
    boost::any formatWert;
    boost::any laengeWert;
};

}  // namespace morvelrules_48_0

#endif
