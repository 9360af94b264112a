/*
 * Connects a processing request and a validator with the steps that read and write the payload.
 * Loading passes the validator's reader on to readNutzdaten; transforming takes the list held by
 * the request and has writeNutzdaten turn it into text. Both run inside guardedCall, so an
 * exception reaches the caller as a code. Transforming therefore needs a request that already
 * holds its data list.
 */
#include "tazuixo2/services/DataProcessingOperations.h"

#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ReadNutzdaten.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "tazuixo2/services/ServiceGuard.h"
#include "tazuixo2/steps/WriteNutzdaten.h"

namespace tazu::ixo2 {

namespace mr = morvelrules_48_0;

const mr::IXMLReader* getXmlReader(const mr::IIXValidator& validator) {
    const mr::IMetaDatenartVZApp* meta = validator.getMetaDaten();
    if (!meta)
        return nullptr;
    const boost::any& wert = meta->getWert("XMLReader");
    // boost::any_cast matches the stored type exactly, so a reader stored as a non-const pointer
    // is missed here and needs the second cast. A value of any other type ends as null.
    if (const auto* reader = boost::any_cast<const mr::IXMLReader*>(&wert))
        return *reader;
    if (const auto* reader = boost::any_cast<mr::IXMLReader*>(&wert))
        return *reader;
    return nullptr;
}

int loadNutzdatenWith(plugin2::iface::IHostContext* context, plugin2::iface::IProcessingRequest& request,
                      const mr::IIXValidator& validator, bool exml) noexcept {
    // The reader is looked up inside the lambda, so an exception from the meta access is caught as
    // well; leaving this noexcept function, it would end the process.
    return guardedCall("loadNutzdaten", rc::UNLESBAR,
                       [&] { return readNutzdaten(context, request, getXmlReader(validator), exml); });
}

int transformNutzdatenWith(plugin2::iface::IHostContext* context, plugin2::iface::IProcessingRequest& request,
                           const mr::IIXValidator& validator) noexcept {
    return guardedCall("transformNutzdaten", rc::INTERN, [&] {
        const IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten());
        if (!liste) {
            logLine(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
            return rc::INKONSISTENT;
        }
        const mr::IMetaDatenartVZApp* meta = validator.getMetaDaten();
        if (!meta) {
            logLine(4, "Interner Fehler: keine Meta-Informationen zur Datenart");
            return rc::INTERN;
        }
        std::string text;
        const int result = writeNutzdaten(context, *meta, *liste, text, true);
        // The request is given the text only on OK, so output from a failed write never reaches
        // it.
        if (result == rc::OK)
            request.setTransformedXml(text);
        return result;
    });
}

} // namespace tazu::ixo2
