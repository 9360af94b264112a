#ifndef TAZU_IXO2_PLUGIN_TABLEMETA_H
#define TAZU_IXO2_PLUGIN_TABLEMETA_H

#include <cstddef>
#include <memory>

#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/MetaBeschreibung.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"

namespace morvelrules_48_0 {
class IMetaDataValidierung;
class ITableCache;
class IXMLReader;
}  // namespace morvelrules_48_0

namespace tazu::ixo2 {

// The payload reader of a data type; null in MetaTables: the runtime's
// eXML reader with the record's root element as document element and
// first step of every field path.
using PayloadReaderFactory = std::unique_ptr<morvelrules_48_0::IXMLReader> (*)(
    const morvelrules_48_0::MetaDatenartVZApp& model);

// The static description of a data type.
struct MetaTables {
    const morvelrules_48_0::DatenartBeschreibung& datenart;
    const morvelrules_48_0::FeldBeschreibung* const* feldTabellen;  // null-terminated
    const morvelrules_48_0::ContainerBeschreibung* container;
    const morvelrules_48_0::ITableCache* tabellen;  // may be null; not owned
    const char16_t* legaleZeichen;
    std::size_t legaleZeichenAnzahl;
    PayloadReaderFactory makeReader = nullptr;
};

// A data type's meta object: the runtime's meta model built from the
// static tables, with payload reader, writer and legal characters
// installed; every query goes to the model. Read-only after construction,
// one per process (the data type's Meta_<datatype> class derives from it).
class TableMeta : public morvelrules_48_0::IMetaDatenartVZApp {
public:
    explicit TableMeta(const MetaTables& tables);
    TableMeta(const TableMeta&) = delete;
    TableMeta& operator=(const TableMeta&) = delete;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    boost::any getWertParams(const std::string& key, const morvelrules_48_0::MetaParameter& params) const override;
    const morvelrules_48_0::MetaDatenartVZApp* getModell() const override { return &modell; }

    // The validation part handed to every validation command; the runtime
    // asks it for formats and field numbers but does not change it.
    morvelrules_48_0::IMetaDataValidierung* getMetaDataValidierung() const;
    const morvelrules_48_0::DatenartBeschreibung& getDatenart() const { return datenart; }

private:
    const morvelrules_48_0::DatenartBeschreibung& datenart;
    // The runtime's interfaces take the validation part as non-const; the
    // meta object itself is read-only after construction.
    mutable morvelrules_48_0::MetaDatenartVZApp modell;
};

}  // namespace tazu::ixo2

#endif
