#include "tazuixo2/steps/AnreichernMappingInfos.h"

#include "tazuixo2/model/IXODaten.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/validator/MetaAccess.h"
#include "tazuixo2/steps/ResultCodes.h"

#include <stdexcept>

namespace tazu::ixo2 {

namespace {

std::string requireExml(const morvelrules_48_0::IMetaDatenartVZApp& meta) {
    std::string version;
    if (!tryMetaText(meta.getWert("eXMLSchemaSpecificationVersion"), version) || version.empty())
        throw std::runtime_error(
            "Interner Fehler: Mapping-Infos sollen nur fuer eXML-Datenarten angereichert werden");
    return buildMappingInfo(meta);
}

} // namespace

std::string buildMappingInfo(const morvelrules_48_0::IMetaDatenartVZApp& meta) {
    const std::string datenart = metaText(meta.getWert("Datenart"));
    const boost::any& vzBasiert = meta.getWert("VZbasiert");
    const bool nachVz = !vzBasiert.empty() && boost::any_cast<bool>(vzBasiert);
    const std::string mitte = metaText(meta.getWert(nachVz ? "VZ" : "AppVersion"));
    const std::string version = metaText(meta.getWert("Version"));
    const std::string branch = metaText(meta.getWert("BranchUrsprung"));
    std::string info = "#!" + datenart + "_" + mitte + "_" + version;
    if (!branch.empty())
        info += "_branch";
    return info;
}

AnreichernMappingInfos::AnreichernMappingInfos(const morvelrules_48_0::IMetaDatenartVZApp& meta)
    : mappingInfo(requireExml(meta)) {}

int AnreichernMappingInfos::run(const plugin2::iface::IProcessingParameters&, IXODaten& block,
                                const ProcessingContext&, plugin2::iface::IResultCollector&) {
    if (block.getZusatzInfos().size() > 9) {
        logLine(4, "Fuer diese Datenartversion sind hoechstens 9 Elemente im Zusatz-Info-Element erlaubt");
        return rc::ANHAENGE_ZUSATZINFO;
    }
    block.addZusatzInfo(mappingInfo);
    return rc::OK;
}

} // namespace tazu::ixo2
