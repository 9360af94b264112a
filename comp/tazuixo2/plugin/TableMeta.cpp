#include "tazuixo2/plugin/TableMeta.h"

#include "ruleruntime/meta/EXMLReader.h"
#include "ruleruntime/meta/EXMLWriter.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace tazu::ixo2 {

using namespace morvelrules_48_0;

TableMeta::TableMeta(const MetaTables& tables)
    : datenart(tables.datenart), modell(tables.datenart, tables.feldTabellen, tables.container, tables.tabellen)
{
    modell.setXMLWriter(std::make_unique<EXMLWriter>(modell));
    if (tables.makeReader != nullptr) {
        modell.setXMLReader(tables.makeReader(modell));
    } else {
        const char* wurzel = tables.datenart.eXMLRootElementName;
        modell.setXMLReader(std::make_unique<EXMLReader>(wurzel, "", true, wurzel, false, false));
    }
    modell.getMetaDataValidierung()->setLegalChars(
        LegalCharSet(tables.legaleZeichen, tables.legaleZeichen + tables.legaleZeichenAnzahl));
}

const std::set<std::string>& TableMeta::getSchluessel() const { return modell.getSchluessel(); }

const std::string& TableMeta::getName() const { return modell.getName(); }

const boost::any& TableMeta::getWert(const std::string& key) const { return modell.getWert(key); }

boost::any TableMeta::getWertParams(const std::string& key, const MetaParameter& params) const
{
    return modell.getWertParams(key, params);
}

IMetaDataValidierung* TableMeta::getMetaDataValidierung() const { return modell.getMetaDataValidierung(); }

}  // namespace tazu::ixo2
