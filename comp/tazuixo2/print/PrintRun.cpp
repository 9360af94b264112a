/*
 * Prints the data blocks of a request one after another through the given engine and reduces the
 * outcome to one result code. printNutzdaten prepares what the blocks share, the template text and
 * the class factory, and printAllBlocks then builds a file name and a view per block and calls the
 * engine. Exceptions are caught at both levels and become the print failure code, while an error
 * code from the engine is returned unchanged.
 */
#include "tazuixo2/print/PrintRun.h"

#include "tazuixo2/print/PrintDaten.h"
#include "tazuixo2/print/PrintUtils.h"
#include "tazuixo2/print/attendants/BasicIteratorAttendant.h"
#include "tazuixo2/print/attendants/BlockVariableAttendant.h"
#include "tazuixo2/print/attendants/PropertyPublisherAttendant.h"
#include "tazuixo2/print/expressions/Bedingung_istVorschau.h"
#include "tazuixo2/print/expressions/Bedingung_nichtFuerFABestimmt.h"

#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/print/PdfFileName.h"
#include "tazuixo2/steps/ResultCodes.h"

#include "tazu/plugin2/iface/IProcessingParameters.h"

#include <memory>

namespace tazu::ixo2 {

namespace {

// Returned for failures found here: no engine, no block list or a caught exception.
constexpr int kDruckFehler = 610001001;

} // namespace

// printNutzdaten does not call this itself; a data type that needs these classes has to register
// them in the callback it passes as registerClasses.
void PrintRun::registerStandardClasses(print2::ObjectFactory& factory) {
    using print2::ObjectFactory;
    ObjectFactory::registerClass<print2::BasicIteratorAttendant>(factory, "BasicIteratorAttendant");
    ObjectFactory::registerClass<print2::PropertyPublisherAttendant>(factory, "PropertyPublisherAttendant");
    ObjectFactory::registerClass<print2::Bedingung_nichtFuerFABestimmt>(factory, "Bedingung_nichtFuerFABestimmt");
    ObjectFactory::registerClass<print2::Bedingung_istVorschau>(factory, "Bedingung_istVorschau");
    ObjectFactory::registerClass<print2::BlockVariableAttendant>(factory, "BlockVariableAttendant");
}

int PrintRun::printNutzdaten(plugin2::iface::IHostContext* context, plugin2::iface::IProcessingRequest& request,
                             plugin2::iface::IDefdaten* definitionsdaten, print2::IPrintEngine* engine,
                             const SettingsList& settings, const morvelrules_48_0::IIXValidator& validator,
                             const EmbeddedPrintTemplate& embedded, const ClassRegistration& registerClasses) {
    // Must come before the engine is dereferenced for printAllBlocks below.
    if (engine == nullptr) {
        logLine(4, "Keine Druckkomponente uebergeben - es wird nicht gedruckt");
        return kDruckFehler;
    }
    // Nothing of the run may reach the host as an exception: choosing the
    // template and registering the classes are guarded as well.
    try {
        std::string templateText;
        PrintUtils::getPageDescription(context, embedded.data, embedded.compressedSize, embedded.plainSize,
                                       templateText);
        // One factory serves the whole run, so the classes are registered once and not again for
        // each block.
        print2::ObjectFactory factory;
        // Calling an empty std::function would throw and turn the run into a failure, so a data
        // type without own classes may pass none.
        if (registerClasses) {
            registerClasses(factory);
        }
        return printAllBlocks(context, request, *engine, factory, definitionsdaten, settings, templateText,
                              validator);
    } catch (const std::exception& e) {
        logLine(4, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", e.what());
    } catch (...) {
        logLine(4, "Es wurde eine unbekannte Ausnahme beim Druck erzeugt und gefangen");
    }
    return kDruckFehler;
}

int PrintRun::printAllBlocks(plugin2::iface::IHostContext*, plugin2::iface::IProcessingRequest& request,
                             print2::IPrintEngine& engine, print2::ObjectFactory& factory,
                             plugin2::iface::IDefdaten* definitionsdaten, const SettingsList& settings,
                             const std::string& templateText, const morvelrules_48_0::IIXValidator& validator) {
    IXONutzdatenListe* list = asNutzdatenListe(request.getNutzdaten());
    if (list == nullptr) {
        logLine(4, "Keine Nutzdaten vorhanden");
        return kDruckFehler;
    }
    // With an empty list the loop is skipped and the run returns 0.
    const std::size_t n = list->size();
    const bool severalBlocks = n > 1;
    logLine(2, "Beginne PDF-Erstellung von ", n, " Nutzdatenbloecken");
    plugin2::iface::IProcessingParameters& parameters = request.getParameters();
    for (std::size_t i = 0; i < n; ++i) {
        // Both are reset for each block; caught records that the catch handler has already logged
        // the cause.
        int rc = 0;
        bool caught = false;
        try {
            IXODaten& block = list->at(i);
            // The first header entry serves as the ticket, empty when there is no header. It is
            // converted before the name is built, so the name receives text already in the code
            // page of the file API.
            const std::string ticket = toFileApiCodepage(block.getHeader().empty() ? std::string()
                                                                                   : block.getHeader().front());
            // With several blocks the ticket keeps the names apart: "a_%t.pdf" with tickets T1 and
            // T2 gives "a_T1.pdf" and "a_T2.pdf".
            const std::string name =
                buildPdfFileName(parameters.getPdfFileName(), ticket, parameters.isPdfNameOnly(), severalBlocks);
            // Building the view already renumbers the block, so it must happen before the engine
            // call. The view ends with this iteration, but the block stays renumbered.
            PrintDaten view(block, static_cast<int>(i), static_cast<int>(n), validator, &parameters, name,
                            definitionsdaten);
            logLine(1, "Beginn PDF-Erstellung des ", i, "-ten Nutzdatenblocks");
            rc = engine.createPdf(request, view, factory, settings.toPairs(), templateText, severalBlocks, 0, 0);
        } catch (const std::exception& e) {
            // Building the view or the name can fail as well as the engine;
            // either ends the run with the print failure code.
            logLine(4, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", e.what());
            rc = kDruckFehler;
            caught = true;
        } catch (...) {
            logLine(4, "Es wurde eine unbekannte Ausnahme beim Druck erzeugt und gefangen");
            rc = kDruckFehler;
            caught = true;
        }
        // If the second of three blocks fails with code 5, the first has been through the engine,
        // the third is not tried and the run returns 5.
        if (rc != 0) {
            // Avoids a second error entry for a failure that was logged as an exception.
            if (!caught) {
                logLine(4, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", rc);
            }
            logLine(2, "Beende PDF-Erstellung: Fehler sind aufgetreten");
            return rc;
        }
        logLine(1, "Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler");
    }
    logLine(2, "Beende PDF-Erstellung: Keine Fehler");
    return 0;
}

} // namespace tazu::ixo2
