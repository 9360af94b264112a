#ifndef TAZU_PRINT2_PDFPRINTENGINE_H
#define TAZU_PRINT2_PDFPRINTENGINE_H

#include "tazu/print2/IPrintEngine.h"
#include "tazu/print2/PrintApi.h"

#include <functional>
#include <memory>
#include <string>

namespace tazu::print2 {

// Result codes of the PDF engine besides 0.
enum PdfPrintEngineCode : int {
    PRINT_ENGINE_TEMPLATE_UNREADABLE = 610501001, // not XML, DOCTYPE, wrong root, endless references, too deep
    PRINT_ENGINE_CLASS_UNKNOWN = 610501002,       // a class the template names is not registered or of the wrong kind
    PRINT_ENGINE_NO_FILE_NAME = 610501003,        // the view names no PDF
    PRINT_ENGINE_PDF_NOT_WRITTEN = 610501004,     // the PDF cannot be created or written, or fonts lack a character
};

struct PdfPrintEngineOptions {
    // 1 preview, 2 live, 3 debug; written into the print-mode variable.
    // 0: preview when the request parameters ask for one, else live.
    int printMode = 0;
    // Operating mode handed to the print classes ("tazu.betriebsmodus"):
    // 1 server, 2 client; 0 leaves the variable unset.
    int operatingMode = 2;
    // Name of the `konfiguration` whose components are used; empty: "server"
    // in server operation when the template has it, else the first.
    std::string configuration;
    // Engine version as the print classes read it.
    std::string engineVersion = "39, 2, 6, 0";
    // What the template is known by where the host has it read from a file
    // (the path of the template setting), named where the engine refuses
    // the template for nesting too deep or for references that bring too
    // many elements into its forms; empty for a template without one.
    std::string templateName;
    // Receives the engine's diagnostics (level 0 to 4, text); may be empty.
    std::function<void(int, const std::string&)> log;
};

// An engine that lays the template's forms, printed variables and field
// values out into pages of a PDF (cairo, DejaVu Sans).
//
// The template (UTF-8 XML, no DOCTYPE) has the root `tazuprint` with:
//   registrierklasse            rendering classes of the engine; read, not needed
//   konfigurationen/konfiguration name=...
//     komponente name klassenname, with `variable varname varstringwert`;
//     "FormatTemplateRenderer"'s "benutzeKomponenten" lists, in call order,
//     the components whose classes (registered in the factory) are the
//     iterator attendants
//   fixierungen/fixierungsklasse klassenname exportvariablen, with variables
//     (its configuration); fixierungen/globalevariablen/variable: global
//     variables of the run
//   laufdaten: `vordruck name titel vorlageRef` (one form, starting a page)
//     and `hinweistext text`
//   formatvorlagen: `vorlage name` (lines inserted by vorlageRef or
//     `vorlage ref`) and `bedingtevorlage name` with `bedingung auswerten`
//     alternatives (a registered condition class or "immer"; `parameter
//     name wert` children); the first that holds is printed
// Inside forms, templates and blocks:
//   zeile [stil=titel|ueberschrift|hinweis]   a text line
//   block titel kontext [wiederholt="ja"] [usb]  a block; repeated once per
//                                             repetition of the container
//   feld id bezeichnung [feldformat format datumsformat typ nachkommastellen
//        sachbereich kennzahl muster] [any other attribute: a local variable
//        of the item, e.g. jaWert, oberflaechenwertDrucken]  every value at
//        the path in the current repetition
//   alleFelder [kontext] [attributes as feld]  every value below the path
//   textblock [kontext]                       "block.text" for the attendants
//   seitenumbruch
// "${name}" in texts stands for a variable: local, then global, then export.
// The hooks run in template order: onInit, onDocumentBegin, per form
// onVordruckBegin/onPageBegin, per block onBlockBegin (onMziBegin per
// repetition), per value onDataItem, per text block onTextBlock.
TAZU_PRINT_API std::unique_ptr<IPrintEngine> createPdfPrintEngine(const PdfPrintEngineOptions& options = {});

} // namespace tazu::print2

#endif
