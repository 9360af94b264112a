#ifndef MORVELRULES_FORMATS_FORMATDEFINITIONDATUMBEREICH_H
#define MORVELRULES_FORMATS_FORMATDEFINITIONDATUMBEREICH_H

#include <string>

#include "ruleruntime/formats/FormatDefinitionDatum.h"

namespace morvelrules_48_0 {

// A range of two dates in one text, begin, separator, end. Ranges of day
// and month only take the assessment year; the variant places a range
// across the turn of the year.
class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichParameter& parameter);

    int check(const FeldWertPruefung& pruefung, const IMetaDataValidierung& meta) const override;
    int getFeldtyp() const override { return 3; }
    std::string convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen, bool zurAnzeige,
                        const IDefdatenSteuernummer* defdaten) const override;
    // Ranges order by their begin.
    int compare(const std::string& a, const std::string& b) const override;
    const char* getFormatPlaceholder() const override { return "<timeIntervalFormat>"; }

    const std::string& getBereichsTrenner() const { return trenner; }
    int getBereichsVariante() const { return variante; }

private:
    std::string trenner;
    int variante;
};

}  // namespace morvelrules_48_0

#endif
