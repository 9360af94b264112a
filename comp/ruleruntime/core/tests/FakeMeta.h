/*
 * Stands in for the real meta model so that core tests can run on hand-filled tables. A test puts
 * names, paths, limits and formats into the public maps of the meta object, and the overridden
 * query methods look them up on each call, so later changes show at once. Index fields are
 * separate objects that the test builds and registers by pointer under a container path. Lookups
 * that find nothing answer with a neutral value such as the name itself, an empty list or null,
 * and do not throw.
 */
#ifndef MORVELRULES_CORE_TESTS_FAKEMETA_H
#define MORVELRULES_CORE_TESTS_FAKEMETA_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/IMetaFeld.h"

namespace morvelrules_48_0 {
namespace testing_support {

// An index field as the semantic indexes see it: its unique name and path.
class FakeIndexField : public IMetaFeld {
public:
    FakeIndexField(std::string uniqueName, std::string path)
        : uniqueName(std::move(uniqueName)), path(std::move(path)) {}
    const std::set<std::string>& getSchluessel() const override { return keys; }
    const std::string& getName() const override { return uniqueName; }
    // The key is compared exactly. An unknown key yields an empty boost::any, while the two known
    // ones hold a std::string, so a caller must any_cast to that type. The result refers to a
    // member and lives only as long as this field.
    const boost::any& getWert(const std::string& key) const override {
        if (key == "UniqueName") return uniqueNameValue;
        if (key == "PfadName") return pathValue;
        return none;
    }
    const std::string& getSbKzWert(const std::vector<long>&, const std::string&) const override { return empty; }
    boost::any getWertParams(const std::string&, const MetaParameter&) const override { return boost::any(); }
    const std::string& getSbKz(const std::vector<long>&, const std::string&) const override { return empty; }
    std::string konvertiereWert(const std::string& wert, const DarstellungsInformation*, bool,
                                const IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    std::string uniqueName;
    std::string path;
    // Members are initialised in declaration order, so this copy and the next one read the members
    // above, already filled from the constructor arguments. Moving these two lines above the
    // strings would copy from unconstructed objects.
    boost::any uniqueNameValue{uniqueName};
    boost::any pathValue{path};
    boost::any none;
    std::set<std::string> keys{"UniqueName", "PfadName"};
    std::string empty;
};

// A small meta model for the core tests: fields by unique name with their
// path, containers by path, everything else neutral.
class FakeMeta : public IMetaDataValidierung {
public:
    // unique name -> PfadName
    std::map<std::string, std::string> fields;
    std::set<std::string> containers;
    std::map<std::string, std::vector<long>> maxIndices;
    std::map<std::string, long> maxUsb;
    // Holds plain pointers that are never deleted here; the test must keep the definitions alive
    // while the meta object is used. The same goes for the index fields below.
    std::map<std::string, const IFormatDefinition*> formats;
    // container path -> its index fields
    std::map<std::string, std::vector<const IMetaFeld*>> indexFields;
    bool hModel = false;
    // Independent of the fixed year text and date further down: setting 2023 here changes
    // getVZJahr() only, while getVZ() still gives "2024".
    long vzJahr = 2024;

    // Adding the same name again replaces its path.
    void addField(const std::string& name, const std::string& path) { fields[name] = path; }

    void setLegalChars(const LegalCharSet& chars) override { legal = chars; }
    const LegalCharSet& getLegalChars() const override { return legal; }
    const std::vector<std::string>& getUsbIndexFeldNamen() const override { return usbIndexFields; }
    const boost::gregorian::date& getVZDatum() const override { return vzDatum; }
    const std::string& getAnwendung() const override { return anwendung; }
    const std::string& getDatenart() const override { return datenart; }
    bool isVZbasiert() const override { return true; }
    const std::string& getVZ() const override { return vz; }
    const std::string& getAppVersion() const override { return appVersion; }
    const std::string& getVersion() const override { return appVersion; }
    char getDezimalTrenner() const override { return ','; }
    long getVZJahr() const override { return vzJahr; }
    // An unknown name comes back unchanged, so a value that is already a path passes through
    // unless it is also a registered name.
    std::string getPfadName(const std::string& name) const override {
        const auto e = fields.find(name);
        return e == fields.end() ? name : e->second;
    }
    // Searches the map backwards, from path to name, in key order. If "B" and "A" both have the
    // path "/x", the result for "/x" is "A", whichever was added first.
    std::string getUniqueName(const std::string& name) const override {
        for (const auto& f : fields) {
            if (f.second == name) return f.first;
        }
        return name;
    }
    bool hasFeld(const std::string& name) const override { return fields.count(name) > 0 || !getUniqueName(name).empty(); }
    bool hasContainer(const std::string& path) const override { return containers.count(path) > 0; }
    // Ignores the field, so entries in maxIndices are reachable only through the overload that
    // takes a name.
    const std::vector<long>& getMaxIndices(const IMetaFeld*) const override { return noMaxima; }
    const std::vector<long>& getMaxIndices(const std::string& name) const override {
        const auto e = maxIndices.find(name);
        return e == maxIndices.end() ? noMaxima : e->second;
    }
    // Shares one map with the field limits, so a container path and a field name spelled alike get
    // the same entry.
    const std::vector<long>& getContainerMaxIndices(const std::string& path) const override {
        return getMaxIndices(path);
    }
    int getFeldnummer(const std::string&) const override { return 0; }
    bool hasFeldEindeutig(const std::string& name) const override { return fields.count(name) > 0; }
    bool isHModel() const override { return hModel; }
    // Null means the path was never registered, whereas a registered path without fields gives a
    // pointer to an empty vector. The pointer leads into the map and dies with its entry.
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& path) const override {
        const auto e = indexFields.find(path);
        return e == indexFields.end() ? nullptr : &e->second;
    }
    bool isIndexField(const std::string& name) const override {
        for (const auto& c : indexFields) {
            for (const IMetaFeld* f : c.second) {
                // Every registered pointer is dereferenced until a name matches, so none may be
                // null.
                if (f->getName() == name) return true;
            }
        }
        return false;
    }
    bool hasIndexFields() const override { return !indexFields.empty(); }
    bool isExplicitlyMandatory(const std::string&) const override { return false; }
    // Null even for names added with addField, which stores only strings; field objects come out
    // through getIndexFields.
    const IMetaFeld* getFeld(const std::string&) const override { return nullptr; }
    std::set<std::string> getFeldUndContainerNamen(const std::string&) const override { return {}; }
    std::set<std::string> getContainerListe(const std::string&) const override { return {}; }
    std::set<std::string> getFelderListe(const std::string&) const override { return {}; }
    long getMaxUsb(const std::string& name) const override {
        const auto e = maxUsb.find(name);
        // A name without an entry gives -2, so a stored 0 stays distinguishable from a missing
        // limit.
        return e == maxUsb.end() ? -2 : e->second;
    }
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override {
        const auto e = formats.find(name);
        return e == formats.end() ? nullptr : e->second;
    }
    long getMaxZeile(const std::string&) const override { return 1; }

private:
    LegalCharSet legal;
    std::vector<std::string> usbIndexFields;
    boost::gregorian::date vzDatum{2024, 12, 31};
    std::string anwendung = "tazu";
    std::string datenart = "Test";
    std::string vz = "2024";
    std::string appVersion = "1";
    // Stays empty and exists so that the limit lookups can return a reference that outlives the
    // call.
    std::vector<long> noMaxima;
};

}  // namespace testing_support
}  // namespace morvelrules_48_0

#endif
