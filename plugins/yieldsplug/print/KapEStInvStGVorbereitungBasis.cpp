/*
 * Fills the export variables of the print form from the payload, steered by the generation record
 * that the derived class passes in. fixate runs the whole sequence: general exports, sender
 * blocks, kind and period of the declaration, tax number and, where the generation asks for it,
 * the output file name. Payload values are mostly read through wert, which answers a missing field
 * with an empty string. Missing data is therefore logged or left blank, and the preparation
 * carries on.
 */
#include "print/KapEStInvStGVorbereitungBasis.h"

#include "tazu/plugin2/iface/IProcessingParameters.h"
#include "tazu/print2/DataField.h"
#include "tazu/print2/FormatState.h"
#include "tazu/print2/FormatStateVariables.h"
#include "tazu/print2/IPrintDaten.h"
#include "tazu/print2/SimplyTypedMap.h"
#include "tazuixo2/print/ConfigurationText.h"
#include "tazuixo2/print/PdfFileName.h"
#include "tazuixo2/print/PrintLog.h"

namespace tazu::kapestinvstg {

using print2::FormatState;
using print2::Ptr;
using print2::SimplyTypedMap;
using print2::businesslogic::BaseFixation2;
using print2::businesslogic::printLog;

// Reads one payload field by its full path. A null path, a missing service, a failed lookup and a
// null field all give an empty string, so callers cannot tell an absent field from an empty one
// and test with empty(). The path is tested first because a generation may leave a path null, as
// kAktuell does with zeitraumFeld.
std::string KapEStInvStGVorbereitungBasis::wert(const Ptr<print2::DataSetServiceTAZUDataImpl>& service,
                                                const char* pfad) {
    Ptr<print2::DataField> feld;
    if (pfad == nullptr || !service || !service->getDataField(pfad, feld) || !feld) return std::string();
    return feld->getValue();
}

void KapEStInvStGVorbereitungBasis::fixate(FormatState& state, std::vector<std::string> names,
                                           SimplyTypedMap& configuration, SimplyTypedMap& exports) {
    Ptr<print2::DataSetServiceTAZUDataImpl> service;
    const plugin2::iface::IPrintDaten* view = nullptr;
    // The plug-in's name and version are set before the data is looked at.
    if (!BaseFixation2::beginPreparation(state, "yieldsplug", "39, 2, 4, 0", service, view)) return;
    // From here on service and view are used on the strength of beginPreparation having returned
    // true; when it returns false, none of the exports below are made.
    BaseFixation2 basis;
    basis.fixate(state, names, configuration, exports);
    basis.exportSteuernamen(service, configuration, exports);
    basis.exportFinanzamtname(view, exports);
    exportiereAbsender(basis, state, configuration, exports);
    // The period field decides how the declaration is described. A generation that names one
    // prints that field, while one with null, such as kAktuell, derives kind and period from the
    // markers. Both ways set the same export.meta.unterfallart.
    if (generation.zeitraumFeld != nullptr) {
        exportiereZeitraumfeld(basis, state, service, exports);
    } else {
        exportiereArtDerAnmeldung(basis, service, configuration, exports);
        exports.setStringVariable("export.meta.unterfallart", "KapEStInvStG");
    }
    // Kept in a variable because it is used twice, for the form and for the file name. An empty
    // number is logged and does not stop the preparation.
    const std::string steuernummer = wert(service, generation.steuernummer);
    if (!steuernummer.empty()) {
        basis.exportSteuernummer(view->getDefinitionsdaten(), steuernummer, configuration, exports,
                                 "export.steuernummer");
    } else {
        printLog(4, "Kann Steuernummer nicht aus den Nutzdaten extrahieren");
    }
    // Runs for generations whose dateiname is true; with kAktuell this step is skipped.
    if (generation.dateiname) {
        // Both values come from the payload: made harmless like a ticket,
        // they can never lead the file into another directory.
        basis.exportOutputFilename(view->getDruckParameter(), ixo2::safeTicket(wert(service, generation.zeitraumFeld)),
                                   ixo2::safeTicket(steuernummer), exports);
    }
}

// Nothing is left to do here, since fixate has already written the exports.
void KapEStInvStGVorbereitungBasis::finalize(FormatState&) {}

// Writes the representative first and the adviser second, without leaving a gap in the numbering.
// With both present they take blocks 1 and 2. Without a representative the adviser takes block 1,
// which also replaces the heading left there by the first attempt. If the adviser is missing too,
// that heading is blanked at the end.
void KapEStInvStGVorbereitungBasis::exportiereAbsender(BaseFixation2& basis, FormatState& state,
                                                       const SimplyTypedMap& configuration, SimplyTypedMap& exports) {
    const AbsenderGruppe& a = *generation.absender;
    const bool vertreter = basis.exportAbsender(
        state, configuration, exports, 1, ixo2::configurationText(configuration, "absender.vertreter.ueberschrift"), 2,
        generation.vertreterPfad, a.vertreter, a.inland, a.ausland, a.postfach);
    const int block = vertreter ? 2 : 1;
    // The address forms are the same as for the representative; the path, the names and the
    // heading differ.
    const bool berater = basis.exportAbsender(state, configuration, exports, block,
                                              ixo2::configurationText(configuration, "absender.berater.ueberschrift"),
                                              0, generation.beraterPfad, a.berater, a.inland, a.ausland, a.postfach);
    ohneAbsenderKeineUeberschrift(berater, block, exports);
}

// Overwrites the heading with an empty string when no block was written; for block 2 the variable
// is export.absender.2.ueberschrift.
void KapEStInvStGVorbereitungBasis::ohneAbsenderKeineUeberschrift(bool geschrieben, int block,
                                                                  SimplyTypedMap& exports) {
    // The sender export sets a block's heading before it knows whether
    // the block has a name; a heading without its block would stand alone
    // on the form.
    if (!geschrieben) exports.setStringVariable("export.absender." + std::to_string(block) + ".ueberschrift", "");
}

// Chooses form name, heading and period text by which marker field holds a value; what the value
// is does not matter. When both are empty, these variables are not set here and a log entry is the
// only result.
void KapEStInvStGVorbereitungBasis::exportiereArtDerAnmeldung(BaseFixation2& basis,
                                                              const Ptr<print2::DataSetServiceTAZUDataImpl>& service,
                                                              const SimplyTypedMap& configuration,
                                                              SimplyTypedMap& exports) {
    // The registration's marker wins when both are given.
    if (!wert(service, generation.anmeldungKennzeichen).empty()) {
        exports.setStringVariable("export.k_vordruckname", ixo2::configurationText(configuration, "k_vordruckname_1"));
        exports.setStringVariable("Vordruckueberschrift", ixo2::configurationText(configuration, "k_kapeanm"));
        // The year is appended as it stands in the payload, giving for example "Kalenderjahr
        // 2024"; if the field is missing, only the word and its blank remain.
        exports.setStringVariable("export.anmeldungszeitraum",
                                  "Kalenderjahr " + wert(service, generation.kalenderjahr));
    } else if (!wert(service, generation.zahlungKennzeichen).empty()) {
        exports.setStringVariable("export.k_vordruckname", ixo2::configurationText(configuration, "k_vordruckname_2"));
        exports.setStringVariable("Vordruckueberschrift", ixo2::configurationText(configuration, "k_anmzahl36a"));
        exportiereZeitraum36a(basis, service, exports);
    } else {
        printLog(4, "Kann Typ der Anmeldung nicht aus den Nutzdaten extrahieren");
    }
}

// Builds the period from the single date at letzterTag, so a payload value of 31.12.2024 becomes
// "Anmeldung zum 31.12.2024".
void KapEStInvStGVorbereitungBasis::exportiereZeitraum36a(BaseFixation2&,
                                                          const Ptr<print2::DataSetServiceTAZUDataImpl>& service,
                                                          SimplyTypedMap& exports) {
    exports.setStringVariable("export.anmeldungszeitraum", "Anmeldung zum " + wert(service, generation.letzterTag));
}

// Needs a generation whose zeitraumFeld is not null, which fixate checks before calling.
void KapEStInvStGVorbereitungBasis::exportiereZeitraumfeld(BaseFixation2& basis, FormatState& state,
                                                           const Ptr<print2::DataSetServiceTAZUDataImpl>& service,
                                                           SimplyTypedMap& exports) {
    // The field itself is exported before its value is tested; the readable period below is added
    // only when the value is not empty.
    basis.exportDataField(state, generation.zeitraumFeld, exports, "export.feld.AnmZtr", false, "");
    exports.setStringVariable("export.meta.unterfallart", "KapEStInvStG");
    const std::string zeitraum = wert(service, generation.zeitraumFeld);
    if (!zeitraum.empty()) {
        basis.exportAnmeldungszeitraum(exports, "export.anmeldungszeitraum", zeitraum, "");
    } else {
        printLog(4, "Kann Anmeldezeitraum nicht aus den Nutzdaten extrahieren");
    }
}

}  // namespace tazu::kapestinvstg
