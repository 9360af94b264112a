/*
 * Probes the PDF path of each data block of a print request through a single file system object
 * obtained from the host. The run method builds the path per block and hands it to checkOne, which
 * points the shared object at it. The first failure ends the loop, and the outcome goes out as log
 * line and return code; the collector stays unused.
 */
#include "tazuixo2/steps/CheckPrintWriteAccess.h"

#include "tazuixo2/services/HostObjects.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/print/PdfFileName.h"
#include "tazuixo2/steps/ResultCodes.h"

#include "util/port/Port.h"

namespace tazu::ixo2 {

namespace iface = plugin2::iface;

namespace {

// An existing file is tested without changing the path's state, an absent one by creating and
// removing it. The path has to be set first, since the object still carries that of the previous
// block.
int checkOne(iface::IFileSystemObject& file, const std::string& name) {
    file.setPath(name);
    if (file.checkAccess(iface::AccessExists)) {
        // Both tests must pass; the open is tried only once the access flag says writable.
        if (!file.checkAccess(iface::AccessWritable) || !util::port::openUnshared(name)) {
            logLine(4, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", name);
            return rc::PDF_NICHT_SCHREIBBAR;
        }
        return rc::OK;
    }
    if (!file.createFile()) {
        logLine(4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", name);
        return rc::PDF_NICHT_SCHREIBBAR;
    }
    // The probe must not stay behind: a file left in place would look like
    // a printout and would be overwritten unasked later.
    if (!file.removeFile(0)) {
        logLine(4, "PDF-Datei fuer Ausdruck wurde zur Pruefung angelegt, kann aber nicht wieder entfernt werden: ",
                name);
        return rc::PDF_NICHT_SCHREIBBAR;
    }
    return rc::OK;
}

} // namespace

int CheckPrintWriteAccess::run(iface::IProcessingRequest& request, const ProcessingContext& context,
                               iface::IResultCollector&) {
    const iface::IProcessingParameters& parameters = request.getParameters();
    // When only the name is wanted, neither the payload nor the host factory is touched.
    if (!parameters.isPrintRequested() || parameters.isPdfNameOnly())
        return rc::OK;
    const IXONutzdatenListe* liste = asNutzdatenListe(request.getNutzdaten());
    if (!liste) {
        logLine(4, "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        return rc::INKONSISTENT;
    }
    bool factoryMissing = false;
    const FileSystemPtr file = createFileSystemObject(context.getHostContext(), factoryMissing);
    // The two failures differ in their log line only; both return INTERN.
    if (factoryMissing) {
        logLine(4, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return rc::INTERN;
    }
    if (!file) {
        logLine(4, "Dateisystemobjekt kann nicht instanziiert werden");
        return rc::INTERN;
    }
    const bool several = liste->size() > 1;
    for (std::size_t i = 0; i < liste->size(); ++i) {
        const std::string name =
            buildPdfFileName(parameters.getPdfFileName(), liste->at(i).getNutzdatenTicket(), false, several);
        if (name.empty()) {
            logLine(4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            return rc::INTERN;
        }
        const int result = checkOne(*file, name);
        if (result != rc::OK)
            return result;
    }
    return rc::OK;
}

} // namespace tazu::ixo2
