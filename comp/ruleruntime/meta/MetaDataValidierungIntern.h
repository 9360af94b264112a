/*
 * Declares the read interface through which rules query one data type. The object holds its own
 * decimal separator, year and legal characters; the rest is reached through pointers given to the
 * constructor, so the model, the date, the name list and both maps must outlive it. Apart from
 * setLegalChars, the query methods are const and change no member. Many results are references or
 * pointers into the model and share its lifetime.
 */
#ifndef MORVELRULES_META_METADATAVALIDIERUNGINTERN_H
#define MORVELRULES_META_METADATAVALIDIERUNGINTERN_H

#include <map>
#include <string>
#include <vector>

#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace morvelrules_48_0 {

class IMetaContainer;
class MetaDatenartVZApp;

// The flat query interface over the model that created it.
class MetaDataValidierungIntern : public IMetaDataValidierung {
public:
    // The pointers are borrowed, and each must be valid by the time a method that reads it is
    // called.
    MetaDataValidierungIntern(const MetaDatenartVZApp* meta, char dezimalTrenner,
                              const std::vector<std::string>* usbIndexFeldNamen, long vz,
                              const boost::gregorian::date* vzDatum,
                              const std::map<std::string, long>* maxUsbByPfad,
                              const std::map<std::string, long>* maxZeileByPfad);

    // Keeps its own copy of the set. References from getLegalChars refer to that copy, so they see
    // the new content after another call.
    void setLegalChars(const LegalCharSet& legalChars) override;
    const LegalCharSet& getLegalChars() const override;
    const std::vector<std::string>& getUsbIndexFeldNamen() const override;
    const boost::gregorian::date& getVZDatum() const override;
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool isVZbasiert() const override;
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimalTrenner() const override;
    long getVZJahr() const override;
    std::string getPfadName(const std::string& name) const override;
    std::string getUniqueName(const std::string& name) const override;
    bool hasFeld(const std::string& name) const override;
    bool hasContainer(const std::string& path) const override;
    const std::vector<long>& getMaxIndices(const IMetaFeld* feld) const override;
    // Resolves the unique name first and throws std::invalid_argument if there is none, then
    // continues as the overload above.
    const std::vector<long>& getMaxIndices(const std::string& uniqueName) const override;
    const std::vector<long>& getContainerMaxIndices(const std::string& path) const override;
    int getFeldnummer(const std::string& uniqueName) const override;
    bool hasFeldEindeutig(const std::string& uniqueName) const override;
    bool isHModel() const override;
    // The list belongs to the container; the caller must not delete it. Throws for an unknown
    // path.
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& path) const override;
    bool isIndexField(const std::string& uniqueName) const override;
    bool hasIndexFields() const override;
    bool isExplicitlyMandatory(const std::string& name) const override;
    const IMetaFeld* getFeld(const std::string& name) const override;
    std::set<std::string> getFeldUndContainerNamen(const std::string& path) const override;
    std::set<std::string> getContainerListe(const std::string& path) const override;
    std::set<std::string> getFelderListe(const std::string& path) const override;
    long getMaxUsb(const std::string& name) const override;
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override;
    long getMaxZeile(const std::string& uniqueName) const override;

private:
    // The three look-ups down to containerByPath may return null; the two require methods after
    // them throw instead.
    const IMetaFeld* feldByName(const std::string& name) const;
    const IMetaFeld* feldByUniqueName(const std::string& name) const;
    const IMetaContainer* containerByPath(const std::string& path) const;
    const IMetaContainer* requireContainer(const std::string& path) const;
    const IMetaFeld* requireFeldEindeutig(const std::string& name) const;
    const std::string& modelText(const std::string& key) const;

    // Not owned, so this class must not delete it.
    const MetaDatenartVZApp* meta;
    char dezimalTrenner;
    LegalCharSet legalChars;
    const std::vector<std::string>* usbIndexFeldNamen;
    // Read only by getVZJahr; getVZ takes its text from the model instead.
    long vz;
    const boost::gregorian::date* vzDatum;
    // Both maps are searched with find, so asking for an unknown name adds no entry.
    const std::map<std::string, long>* maxUsbByPfad;
    const std::map<std::string, long>* maxZeileByPfad;
};

}  // namespace morvelrules_48_0

#endif
