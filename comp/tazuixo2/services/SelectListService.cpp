/*
 * Builds an XML document with the values of open enumerations, either for one named field or for
 * the whole data type. The meta model is fetched once in the constructor, and each request reads
 * from that pointer. A request first gathers lists per field identifier, then writes them in one
 * go, and an empty output text stands for "no list found". The public method only adds the
 * exception guard around collect, which does the work. The validator's meta model must outlive the
 * service, since only a pointer to it is kept.
 */
#include "tazuixo2/services/SelectListService.h"

#include "tazu/plugin2/iface/XmlNamespaces.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/validator/MetaAccess.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "tazuixo2/logging/ScopeTracer.h"
#include "tazuixo2/services/ServiceGuard.h"
#include "util/xml/XmlStreamWriter.h"

#include <map>
#include <vector>

namespace tazu::ixo2 {

namespace mr = morvelrules_48_0;

namespace {

const char* const kOffen = "NichtAbgeschlosseneEnumeration";
using Listen = std::map<std::string, std::vector<std::string>>;

// Walks the container tree depth first: a container's own fields come before those of its
// children. Null containers are skipped, but null fields are passed on, so the caller has to check
// for them.
void collectMetaFelder(const mr::IMetaContainer& container, std::vector<const mr::IMetaFeld*>& felder) {
    for (const mr::IMetaFeld* feld : metaFelderListe(container.getWert("FelderListe")))
        felder.push_back(feld);
    for (const mr::IMetaContainer* kind : metaContainerListe(container.getWert("ContainerListe")))
        if (kind)
            collectMetaFelder(*kind, felder);
}

bool isOffeneEnumeration(const mr::IMetaFeld& feld) {
    std::string typ;
    tryMetaText(feld.getWert("Feldtyp"), typ);
    return typ == kOffen;
}

// Writes nothing for an empty map, which collect relies on to recognise a missing result. A field
// whose value list is empty still gets an "AuswahlListe" with its "Feldkennung" alone, so the
// document is not empty then. As the map is sorted, lists appear in order of identifier, not of
// the meta model.
void writeDocument(const Listen& listen, std::string& xml) {
    if (listen.empty())
        return;
    util::xml::XmlStreamWriter writer(xml, "UTF-8", true);
    writer.writeStartDocument();
    writer.startElement("TazuGetAuswahlListen");
    writer.writeDefaultNamespaceDeclaration(plugin2::iface::kAuswahlListenNamespace);
    for (const auto& liste : listen) {
        writer.startElement("AuswahlListe");
        writer.writeElement("Feldkennung", liste.first);
        for (const std::string& wert : liste.second)
            writer.writeElement("ListenElement", wert);
        writer.endElement();
    }
    writer.endAllElements();
}

} // namespace

namespace {

// The getter hands the service to the host: a validator that cannot build
// its meta model must not throw through it. The service then answers
// every request with an internal error.
const mr::IMetaDatenartVZApp* metaOf(mr::IIXValidator& validator) {
    try {
        return validator.getMetaDaten();
    } catch (const std::exception& e) {
        logLine(4, "Interner Fehler: Meta-Informationen der Datenart nicht verfuegbar: ", e.what());
    } catch (...) {
        logLine(4, "Interner Fehler: Meta-Informationen der Datenart nicht verfuegbar");
    }
    return nullptr;
}

} // namespace

SelectListService::SelectListService(mr::IIXValidator& validator, plugin2::iface::IHostContext* context)
    : BasePluginService(context), meta(metaOf(validator)) {}

SelectListService::~SelectListService() = default;

int SelectListService::getSelectList(const std::string& feldkennung, std::string& xml) {
    return guardedCall("SelectListService::getSelectList", rc::INTERN,
                       [&] { return collect(feldkennung, xml); });
}

int SelectListService::collect(const std::string& feldkennung, std::string& xml) const {
    const ScopeTracer tracer(2, "tazu::ixo2::SelectListService::getSelectList");
    // Cleared before any check, so text from an earlier request neither survives an error nor
    // hides an empty result at the end.
    xml.clear();
    if (!meta) {
        logLine(4, "Interner Fehler: keine Meta-Informationen zur Datenart");
        return rc::INTERN;
    }
    Listen listen;
    if (!feldkennung.empty()) {
        const mr::IMetaFeld* feld = findMetaFeld(*meta, feldkennung);
        if (!feld) {
            logLine(1, "Keine Informationen zu Feld ", feldkennung, " gefunden.");
            writeDocument(listen, xml);
            return rc::KEINE_AUSWAHLLISTE;
        }
        // A known field that is no open enumeration adds nothing, so the request ends below with
        // KEINE_AUSWAHLLISTE, the same code as for an unknown field.
        if (isOffeneEnumeration(*feld))
            listen.emplace(feldkennung, metaTextListe(feld->getWert("EnumerationWerte")));
    } else {
        bool isBool = false;
        const bool a12dv = metaBool(meta->getWert("A12DV"), isBool);
        std::vector<const mr::IMetaFeld*> felder;
        for (const mr::IMetaContainer* container : metaContainerListe(meta->getWert("ContainerListe")))
            if (container)
                collectMetaFelder(*container, felder);
        // The identifier is the path or the plain name, depending on "A12DV". When two fields
        // yield the same identifier, emplace keeps the values of the first one in walking order.
        for (const mr::IMetaFeld* feld : felder) {
            std::string kennung;
            if (!feld || !tryMetaText(feld->getWert(a12dv ? "PfadName" : "Name"), kennung)) {
                logLine(4, "Keine Informationen zu Feld ", "Feldkennung", " gefunden.");
                // One field without a readable identifier stops the whole request, even if it is
                // no enumeration. Lists gathered before it are still written, so xml can hold a
                // document although the code is INTERN.
                writeDocument(listen, xml);
                return rc::INTERN;
            }
            if (isOffeneEnumeration(*feld))
                listen.emplace(kennung, metaTextListe(feld->getWert("EnumerationWerte")));
        }
    }
    writeDocument(listen, xml);
    // The text is empty exactly when no list was gathered, since writeDocument otherwise writes at
    // least the root element.
    if (xml.empty()) {
        logLine(2, "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return rc::KEINE_AUSWAHLLISTE;
    }
    return rc::OK;
}

} // namespace tazu::ixo2
