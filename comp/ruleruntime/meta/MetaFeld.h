#ifndef MORVELRULES_META_METAFELD_H
#define MORVELRULES_META_METAFELD_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/thread/once.hpp>

#include "ruleruntime/meta/IMetaFeld.h"
#include "ruleruntime/meta/MetaBeschreibung.h"
#include "ruleruntime/meta/MetaEntity.h"

namespace morvelrules_48_0 {

class DarstellungsEinstellungen;
class IFormatDefinition;
class MetaDatenartVZApp;

// The meta description of one field: path, names, limits, flags,
// annotations, SbKz entries and its format definition.
class MetaFeld : public IMetaFeld {
public:
    static const char* const KEY_Validierung;

    using SbKzTabelle = std::map<std::vector<long>, SbKzPaar>;

    MetaFeld(const MetaDatenartVZApp* datenart, const FeldBeschreibung* beschreibung,
             const AnnotationMap& annotationen);
    ~MetaFeld() override;
    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;

    // "MaxIndices" and the SbKz table; once the field hangs in its container.
    void initIndexDaten(const MetaDatenartVZApp& datenart);

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    const std::string& getSbKzWert(const std::vector<long>& indices,
                                   const std::string& indexWert) const override;
    boost::any getWertParams(const std::string& key, const MetaParameter& params) const override;
    const std::string& getSbKz(const std::vector<long>& indices,
                               const std::string& indexWert) const override;
    std::string konvertiereWert(const std::string& wert,
                                const DarstellungsInformation* darstellungsInformation,
                                bool inDarstellung,
                                const IDefdatenSteuernummer* defdaten) const override;

    const IFormatDefinition* getFormat() const { return format.get(); }
    // "PfadName" and "UniqueName" as getWert gives them, set once with the
    // field.
    const std::string& getPfadName() const { return pfadName; }
    const std::string& getUniqueName() const { return uniqueName; }
    // "EingefuegtKennzeichen" as getWert gives it.
    const std::string& getEingefuegtKennzeichen() const { return eingefuegtKennzeichen; }
    // The value of the field's annotation of that name, as "Annotation"
    // answers it through getWertParams; null when the field has none.
    const std::string* findAnnotation(const std::string& name) const { return entity.findAnnotation(name); }

private:
    struct Cache {
        mutable boost::once_flag flag = BOOST_ONCE_INIT;
        mutable boost::any wert;
    };

    const SbKzPaar& findSbKz(const std::vector<long>& indices, const std::string& indexWert) const;
    std::string feldtyp() const;
    int getDarstellungsLaenge(const std::string& key, const DarstellungsInformation& info) const;
    long getVZJahr() const;
    char dezimalTrenner() const;
    // The message of the first finding, or "" when the value is valid.
    std::string pruefeFormal(const std::string& wert, const DarstellungsEinstellungen& einstellungen,
                             const IDefdatenSteuernummer* defdaten) const;

    Cache enumLaengen;  // two values: enumeration "MinLaenge" and "MaxLaenge"
    mutable boost::any enumMaxLaenge;
    Cache enumFehlertext;
    Cache stringMinLaenge;
    Cache stringMaxLaenge;
    Cache name;
    Cache categoryValues;
    Cache indexFeld;

    const MetaDatenartVZApp* datenart;
    std::string pfadName;
    std::string uniqueName;
    std::string eingefuegtKennzeichen;
    std::unique_ptr<IFormatDefinition> format;
    MetaEntity entity;
    std::uint32_t sbKzAnzahl;
    const SbKzEintrag* sbKz;
};

}  // namespace morvelrules_48_0

#endif
