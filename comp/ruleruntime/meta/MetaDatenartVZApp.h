#ifndef MORVELRULES_META_METADATENARTVZAPP_H
#define MORVELRULES_META_METADATENARTVZAPP_H

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/MetaBeschreibung.h"
#include "ruleruntime/meta/MetaEntity.h"

namespace morvelrules_48_0 {

class IFormatDefinition;
class IMetaContainer;
class IMetaDataValidierung;
class ITableCache;
class IXMLReader;
class IXMLWriter;
class MetaContainer;
class MetaDataValidierungIntern;
class MetaFeld;

// The meta model of one data type, built once from the generated static
// description; owns every entity, the payload reader and writer and the
// validation meta data.
class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    static const char* const KEY_MetaContainer;
    static const char* const KEY_MetaFeld;
    static const char* const KEY_MetaFeldUnique;

    // feldTabellen: null-terminated array of field tables; containerTabelle
    // ends with a null path; tabellenCache may be null and is not owned.
    MetaDatenartVZApp(const DatenartBeschreibung& beschreibung,
                      const FeldBeschreibung* const* feldTabellen,
                      const ContainerBeschreibung* containerTabelle,
                      const ITableCache* tabellenCache);
    ~MetaDatenartVZApp() override;
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    boost::any getWertParams(const std::string& key, const MetaParameter& params) const override;
    const MetaDatenartVZApp* getModell() const override { return this; }

    const MetaFeld* getFeldByPfad(const std::string& pfad) const;
    const MetaFeld* getFeldByUniqueName(const std::string& name) const;
    // The field a unique name stands for, as KEY_MetaFeldUnique answers,
    // without packing the name into a parameter and the field into an any.
    const MetaFeld* findFeldEindeutig(const std::string& uniqueName) const;
    // The field a path (starting with "/") or unique name stands for, as
    // KEY_MetaFeld answers.
    const MetaFeld* findFeld(const std::string& name) const;
    const IMetaContainer* getContainer(const std::string& pfad) const;

    // Takes ownership.
    void setXMLReader(std::unique_ptr<IXMLReader> reader);
    void setXMLWriter(std::unique_ptr<IXMLWriter> writer);

    // Throws std::runtime_error when the generated code gave no cache.
    const ITableCache& getTableCache() const;
    // The validation meta data; writable only for the one-time setting of
    // the legal characters by the generated meta object.
    IMetaDataValidierung* getMetaDataValidierung() const;

private:
    void registriereAnnotationen(const std::string& pfad, const AnnotationMap& annotationen);
    const IMetaContainer* topContainerOf(const std::string& pfad) const;

    std::string name;
    MetaEntity entity;
    std::map<std::string, const IFormatDefinition*> formateByUniqueName;
    std::map<std::string, std::unique_ptr<MetaContainer>> containerByPfad;
    std::vector<const IMetaContainer*> topContainer;
    std::map<std::string, const IMetaContainer*> topContainerByName;
    bool indexFeldFlag = false;
    std::vector<std::string> usbIndexFeldNamen;
    std::map<std::string, std::unique_ptr<MetaFeld>> felderByPfad;
    std::unordered_map<std::string, const MetaFeld*> felderByUniqueName;
    std::map<std::string, std::string> uniqueNameZuPfad;
    std::unique_ptr<MetaDataValidierungIntern> validierung;
    boost::gregorian::date referenzDatum;
    std::map<std::string, long> usbMaxima;
    std::map<std::string, long> zeilenMaxima;
    const ITableCache* tabellenCache;
    std::map<std::string, std::map<std::string, std::string>> annotationRegistry;
    std::unique_ptr<IXMLReader> reader;
    std::unique_ptr<IXMLWriter> writer;
};

// Annotation pairs of a description; a null value reads "".
AnnotationMap leseAnnotationen(const AnnotationsEintrag* eintraege);

// The format of a field of this data type: the factory of IFormatDefinition.h
// with the data type's table cache, which is read only for code 9. The
// caller owns the result.
std::unique_ptr<IFormatDefinition> createFormatDefinition(unsigned int typeCode, const void* parameter,
                                                          const MetaDatenartVZApp& datenart);

}  // namespace morvelrules_48_0

#endif
