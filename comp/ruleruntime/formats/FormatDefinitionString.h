#ifndef MORVELRULES_FORMATS_FORMATDEFINITIONSTRING_H
#define MORVELRULES_FORMATS_FORMATDEFINITIONSTRING_H

#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/meta/ITableCache.h"

namespace morvelrules_48_0 {

// Free text ("String"), closed lists ("Enumeration", from the description
// or from a table of the data type) and open lists
// ("NichtAbgeschlosseneEnumeration", offered but not enforced).
class FormatDefinitionString : public IFormatDefinition {
public:
    explicit FormatDefinitionString(const StringParameter& parameter);
    explicit FormatDefinitionString(const EnumerationParameter& parameter);
    explicit FormatDefinitionString(const OffeneEnumerationParameter& parameter);
    // std::invalid_argument when key and display column differ in length;
    // std::out_of_range when the cache has no such table.
    FormatDefinitionString(const TabellenEnumerationParameter& parameter, const ITableCache& cache);

    int check(const FeldWertPruefung& pruefung, const IMetaDataValidierung& meta) const override;
    const boost::any& getParameter(const std::string& key) const override;
    int getFeldtyp() const override { return 1; }
    std::string convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen, bool zurAnzeige,
                        const IDefdatenSteuernummer* defdaten) const override;
    // Enumerations by list position, free text case-insensitively.
    int compare(const std::string& a, const std::string& b) const override;

    int getMinLaenge() const { return minLaengeAngabe; }
    int getMaxLaenge() const { return maxLaengeAngabe; }
    bool keepsRawValue() const { return rohwert; }
    // The field text, or the catalogue's default text of enumerations.
    std::string getFehlertext() const;
    const std::string& getFeldtypName() const { return feldtyp; }
    // The text of a value under a category or display variant; "" when none.
    std::string getDisplayValue(const std::string& wert, const std::string& qualifier) const;
    // The values of the table rows that carry exactly these category values.
    std::set<std::string> getCategoryValues(const std::vector<std::string>& kategoriewerte) const;

private:
    void setzeParameterwerte();

    std::string feldtyp;
    // The field type names an open enumeration, whose values are not
    // tested against its list.
    bool offeneEnumeration = feldtyp == "NichtAbgeschlosseneEnumeration";
    int minLaenge = -1;
    int maxLaenge = -1;
    int minLaengeAngabe = -1;
    int maxLaengeAngabe = -1;
    std::string muster;
    std::string fehlertext;
    bool zeilenumbruchErlaubt = false;
    bool rohwert = false;
    std::vector<std::string> werte;
    std::vector<std::string> oberflaechenwerte;
    std::map<std::string, std::string> wertZuAnzeige;
    std::map<std::string, std::string> anzeigeZuWert;
    std::unordered_set<std::string> wertemenge;
    std::map<std::string, std::map<std::string, std::string>> kategoriewerteJeWert;
    std::string sValue;
    const ITableCache::Table* tabelle = nullptr;
    std::string schluesselspalte;
    std::string anzeigespalte;
    std::vector<std::string> kategoriespalten;
    std::map<std::vector<std::string>, std::vector<std::map<std::string, std::string>>> zeilenJeKategorie;

    bool hatWerteliste = false;
    bool fehlertextImmer = false;
    boost::any feldtypWert;
    boost::any minLaengeWert;
    boost::any maxLaengeWert;
    boost::any fehlertextWert;
    boost::any werteWert;
    boost::any oberflaechenwerteWert;
    boost::any kategorieWert;
    boost::any sValueWert;
};

}  // namespace morvelrules_48_0

#endif
