#ifndef TAZU_IXO2_STEPS_WRITENUTZDATEN_H
#define TAZU_IXO2_STEPS_WRITENUTZDATEN_H

#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/IXMLWriter.h"
#include "tazu/plugin2/iface/IHostContext.h"
#include "util/xml/XmlStreamWriter.h"

#include <string>

namespace tazu::ixo2 {

class IXODaten;
class IXONutzdatenListe;

// Writes the blocks back as a sequence of Nutzdatenblock elements (no
// declaration, no namespace declaration). 0, 610001017 without blocks,
// 610001032 without writer or when the payload writer fails.
int writeNutzdaten(plugin2::iface::IHostContext* context, const morvelrules_48_0::IMetaDatenartVZApp& meta,
                   const IXONutzdatenListe& liste, std::string& out, bool mitTolkDaten);

// The payload writer of the meta object, or null.
const morvelrules_48_0::IXMLWriter* getXmlWriter(const morvelrules_48_0::IMetaDatenartVZApp& meta);

int writeNutzdatenblock(plugin2::iface::IHostContext* context, const morvelrules_48_0::IXMLWriter& writer,
                        const IXODaten& block, std::string& out, bool mitTolkDaten,
                        const morvelrules_48_0::XMLWriterModus& modus,
                        const morvelrules_48_0::XMLZusatzDaten& zusatzDaten);

void writeNutzdatenHeader(const IXODaten& block, util::xml::XmlStreamWriter& writer);

} // namespace tazu::ixo2

#endif
