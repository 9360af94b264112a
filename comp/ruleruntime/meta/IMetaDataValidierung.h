#ifndef MORVELRULES_META_IMETADATAVALIDIERUNG_H
#define MORVELRULES_META_IMETADATAVALIDIERUNG_H

#include <set>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "ruleruntime/formats/LegalCharSet.h"

namespace morvelrules_48_0 {

class IFormatDefinition;
class IMetaFeld;

// Flat query interface over one data type's meta model. A field "by name"
// is found by path when the text starts with "/", else by unique name.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;
    virtual void setLegalChars(const LegalCharSet& legalChars) = 0;
    virtual const LegalCharSet& getLegalChars() const = 0;
    virtual const std::vector<std::string>& getUsbIndexFeldNamen() const = 0;
    virtual const boost::gregorian::date& getVZDatum() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;
    // boost::bad_any_cast when the data type has no year.
    virtual const std::string& getVZ() const = 0;
    // boost::bad_any_cast when the data type gives no version.
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimalTrenner() const = 0;
    virtual long getVZJahr() const = 0;
    virtual std::string getPfadName(const std::string& name) const = 0;
    virtual std::string getUniqueName(const std::string& name) const = 0;
    virtual bool hasFeld(const std::string& name) const = 0;
    virtual bool hasContainer(const std::string& path) const = 0;
    virtual const std::vector<long>& getMaxIndices(const IMetaFeld* feld) const = 0;
    virtual const std::vector<long>& getMaxIndices(const std::string& uniqueName) const = 0;
    virtual const std::vector<long>& getContainerMaxIndices(const std::string& path) const = 0;
    virtual int getFeldnummer(const std::string& uniqueName) const = 0;
    virtual bool hasFeldEindeutig(const std::string& uniqueName) const = 0;
    virtual bool isHModel() const = 0;
    virtual const std::vector<const IMetaFeld*>* getIndexFields(const std::string& path) const = 0;
    virtual bool isIndexField(const std::string& uniqueName) const = 0;
    virtual bool hasIndexFields() const = 0;
    virtual bool isExplicitlyMandatory(const std::string& name) const = 0;
    virtual const IMetaFeld* getFeld(const std::string& name) const = 0;
    virtual std::set<std::string> getFeldUndContainerNamen(const std::string& path) const = 0;
    virtual std::set<std::string> getContainerListe(const std::string& path) const = 0;
    virtual std::set<std::string> getFelderListe(const std::string& path) const = 0;
    // -2 when the text is not known.
    virtual long getMaxUsb(const std::string& name) const = 0;
    // Null when no field has that unique name.
    virtual const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const = 0;
    // 0 when the text is not known.
    virtual long getMaxZeile(const std::string& uniqueName) const = 0;
};

}  // namespace morvelrules_48_0

#endif
