/*
 * Stands in for the validation meta data with just two adjustable values, the year and the decimal
 * separator. The other queries ignore their arguments and give fixed neutral answers: false, 0,
 * null, an empty text or list, or a constant date. A test sets the public fields directly and
 * passes the object to the code it checks.
 */
#ifndef MORVELRULES_FORMATS_TESTS_FAKEMETA_H
#define MORVELRULES_FORMATS_TESTS_FAKEMETA_H

#include <set>
#include <string>
#include <vector>

#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace morvelrules_48_0 {
namespace test {

// The meta data a format reads: the assessment year and the separator.
class FakeMeta : public IMetaDataValidierung {
public:
    // Can be changed at any time; getVZJahr reads the field on each call, so the next query sees
    // the new value.
    long vzJahr = 2023;
    char dezimalTrenner = '.';

    // The given set is dropped, so getLegalChars goes on returning its own value-initialised set.
    void setLegalChars(const LegalCharSet&) override {}
    // Getters that return a reference keep a function-local static behind it, since a temporary
    // would be destroyed on return. These objects are shared by all instances and must stay const.
    const LegalCharSet& getLegalChars() const override { static const LegalCharSet leer{}; return leer; }
    const std::vector<std::string>& getUsbIndexFeldNamen() const override { static const std::vector<std::string> leer{}; return leer; }
    // Fixed at 1 January 2023 and not tied to vzJahr: with vzJahr set to 2020, this date still
    // says 2023.
    const boost::gregorian::date& getVZDatum() const override { static const boost::gregorian::date leer(2023, 1, 1); return leer; }
    const std::string& getAnwendung() const override { static const std::string leer{}; return leer; }
    const std::string& getDatenart() const override { static const std::string leer{}; return leer; }
    bool isVZbasiert() const override { return false; }
    const std::string& getVZ() const override { static const std::string leer{}; return leer; }
    const std::string& getAppVersion() const override { static const std::string leer{}; return leer; }
    const std::string& getVersion() const override { static const std::string leer{}; return leer; }
    char getDezimalTrenner() const override { return dezimalTrenner; }
    long getVZJahr() const override { return vzJahr; }
    // Returned by value, so an empty temporary is enough here and no static is needed.
    std::string getPfadName(const std::string& name) const override { return {}; }
    std::string getUniqueName(const std::string& name) const override { return {}; }
    bool hasFeld(const std::string& name) const override { return false; }
    bool hasContainer(const std::string& path) const override { return false; }
    // The two overloads hold separate static lists; a test that needs real limits has to override
    // both.
    const std::vector<long>& getMaxIndices(const IMetaFeld* feld) const override { static const std::vector<long> leer{}; return leer; }
    const std::vector<long>& getMaxIndices(const std::string& uniqueName) const override { static const std::vector<long> leer{}; return leer; }
    const std::vector<long>& getContainerMaxIndices(const std::string& path) const override { static const std::vector<long> leer{}; return leer; }
    int getFeldnummer(const std::string& uniqueName) const override { return 0; }
    bool hasFeldEindeutig(const std::string& uniqueName) const override { return false; }
    bool isHModel() const override { return false; }
    // Null stands for no index fields, in line with hasIndexFields returning false. Code under
    // test has to check it before use.
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& path) const override { return nullptr; }
    bool isIndexField(const std::string& uniqueName) const override { return false; }
    bool hasIndexFields() const override { return false; }
    bool isExplicitlyMandatory(const std::string& name) const override { return false; }
    // No field is known, which agrees with hasFeld; the two must be changed together if a test
    // ever needs a field.
    const IMetaFeld* getFeld(const std::string& name) const override { return nullptr; }
    std::set<std::string> getFeldUndContainerNamen(const std::string& path) const override { return {}; }
    std::set<std::string> getContainerListe(const std::string& path) const override { return {}; }
    std::set<std::string> getFelderListe(const std::string& path) const override { return {}; }
    long getMaxUsb(const std::string& name) const override { return 0; }
    // Null as well, so code that looks up a format through the meta data finds none.
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override { return nullptr; }
    long getMaxZeile(const std::string& uniqueName) const override { return 0; }
};

}  // namespace test
}  // namespace morvelrules_48_0

#endif
