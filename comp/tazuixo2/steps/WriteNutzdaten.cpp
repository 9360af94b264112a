#include "tazuixo2/steps/WriteNutzdaten.h"

#include "ruleruntime/meta/XMLException.h"
#include "tazu/plugin2/iface/XmlNamespaces.h"
#include "tazuixo2/services/HostObjects.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/validator/IxoLoggerAdapter.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"

#include <stdexcept>

namespace tazu::ixo2 {

namespace mr = morvelrules_48_0;
using plugin2::iface::kTransferNamespace;

const mr::IXMLWriter* getXmlWriter(const mr::IMetaDatenartVZApp& meta) {
    const boost::any& wert = meta.getWert("XMLWriter");
    if (const auto* writer = boost::any_cast<const mr::IXMLWriter*>(&wert))
        return *writer;
    if (const auto* writer = boost::any_cast<mr::IXMLWriter*>(&wert))
        return *writer;
    return nullptr;
}

void writeNutzdatenHeader(const IXODaten& block, util::xml::XmlStreamWriter& writer) {
    writer.startElement(kTransferNamespace, "NutzdatenHeader");
    writer.writeAttribute("version", block.getHeaderVersion());
    writer.writeElement(kTransferNamespace, "NutzdatenTicket", block.getNutzdatenTicket());
    writer.startElement(kTransferNamespace, "Empfaenger");
    writer.writeAttribute("id", block.getEmpfaengerId());
    writer.writeText(block.getEmpfaenger());
    writer.endElement();
    if (!block.getProduktName().empty() || !block.getProduktVersion().empty()) {
        writer.startElement(kTransferNamespace, "Hersteller");
        writer.writeElementIfNotEmpty(kTransferNamespace, "ProduktName", block.getProduktName());
        writer.writeElementIfNotEmpty(kTransferNamespace, "ProduktVersion", block.getProduktVersion());
        writer.endElement();
    }
    writer.writeElementIfNotEmpty(kTransferNamespace, "DatenLieferant", block.getDatenLieferant());
    if (!block.getZusatzInfos().empty()) {
        writer.startElement(kTransferNamespace, "Zusatz");
        for (const std::string& info : block.getZusatzInfos())
            writer.writeElement(kTransferNamespace, "Info", info);
        writer.endElement();
    }
    writer.endElement();
}

int writeNutzdatenblock(plugin2::iface::IHostContext* context, const mr::IXMLWriter& xmlWriter,
                        const IXODaten& block, std::string& out, bool mitTolkDaten, const mr::XMLWriterModus& modus,
                        const mr::XMLZusatzDaten& zusatzDaten) {
    try {
        IxoLoggerAdapter logger(context);
        const std::string payload =
            xmlWriter.write(&block, &zusatzDaten, mitTolkDaten ? &block.getTolkDaten() : nullptr, modus, &logger);
        util::xml::XmlStreamWriter writer(out, "UTF-8", true);
        writer.setDefaultNamespace(kTransferNamespace);
        writer.setDefaultNamespaceWritten(true);
        writer.startElement(kTransferNamespace, "Nutzdatenblock");
        writeNutzdatenHeader(block, writer);
        writer.startElement(kTransferNamespace, "Nutzdaten");
        writer.writeRaw(payload);
        writer.endAllElements();
    } catch (const mr::XMLException& e) {
        logLine(4, "Fehler beim Erstellen der Nutzdaten: ", e.what());
        return rc::INTERN;
    } catch (const std::invalid_argument& e) {
        // The payload writer refuses data it cannot write (a field the data
        // type does not model, a gap among repetitions): the document's
        // fault, which the check reports in its own terms, not the frame's.
        logLine(4, "Fehler beim Erstellen der Nutzdaten: ", e.what());
        return rc::INTERN;
    }
    return rc::OK;
}

int writeNutzdaten(plugin2::iface::IHostContext* context, const mr::IMetaDatenartVZApp& meta,
                   const IXONutzdatenListe& liste, std::string& out, bool mitTolkDaten) {
    out.clear();
    const int n = static_cast<int>(liste.size());
    if (n == 0) {
        logLine(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        return rc::INKONSISTENT;
    }
    const ProgressPtr progress = createProgress(context);
    const mr::IXMLWriter* xmlWriter = getXmlWriter(meta);
    if (!xmlWriter) {
        logLine(4, "XML-Writer konnte nicht gefunden werden");
        return rc::INTERN;
    }
    for (int i = 0; i < n; ++i) {
        reportProgress(progress, 20, i, n);
        const mr::XMLWriterModus modus(std::string(), true);
        const mr::XMLZusatzDaten zusatzDaten;
        const int result = writeNutzdatenblock(context, *xmlWriter, liste.at(i), out, mitTolkDaten, modus, zusatzDaten);
        if (result != rc::OK)
            return result;
    }
    reportProgress(progress, 20, n, n);
    return rc::OK;
}

} // namespace tazu::ixo2
