// The export operations that a data type's fixation calls with its own
// field paths: tax number, names, sender blocks, period, block text and
// output file name.
#include "tazuixo2/print/fixations/BaseFixation2.h"

#include "tazuixo2/print/ConfigurationText.h"
#include "tazuixo2/print/PrintLog.h"

#include "tazuixo2/model/IXODaten.h"

#include "tazu/plugin2/iface/IDefdaten.h"
#include "tazu/plugin2/iface/IProcessingParameters.h"
#include "util/Conversions.h"
#include "util/NumberText.h"
#include "util/StringUtils.h"

namespace tazu::print2::businesslogic {

namespace {

// Spaces, tabs and line breaks are cut from both ends of a text; the same characters inside it
// stay, so trimmed() does not tidy a double space in the middle of a name.
const char* const kTrimSet = " \t\r\n";
const char* const kNoService = "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!";

std::string trimmed(const std::string& text) {
    return util::trimCopy(text, kTrimSet);
}

// Builds the variable names under which the three sender exports write a block: block 2 and
// ".plzort" give "export.absender.2.plzort". The part brings its own leading dot.
std::string senderVariable(int block, const char* part) {
    return "export.absender." + std::to_string(block) + part;
}

// value(p) of a data field; an empty path names no field.
class Fields {
public:
    // The service may be null; get() tests for it, so each lookup then answers as if the field
    // were absent.
    explicit Fields(Ptr<DataSetServiceTAZUDataImpl> service) : service_(std::move(service)) {}
    // Leaves out untouched on failure, so callers can reuse one string for several lookups as long
    // as they read it only after a true result. True means that the field is there, even if its
    // value is an empty text.
    bool get(const std::string& path, std::string& out) const {
        Ptr<DataField> field;
        // The null test has to stand before the call through service_, and the empty path is
        // turned away before the service is asked at all.
        if (path.empty() || !service_ || !service_->getDataField(path, field)) {
            return false;
        }
        out = field->getValue();
        return true;
    }
    bool has(const std::string& path) const {
        std::string ignored;
        return get(path, ignored);
    }
    // An absent field and a present field with an empty value both give an empty string here; use
    // get() or has() where the difference counts.
    std::string value(const std::string& path) const {
        std::string out;
        get(path, out);
        return out;
    }

private:
    Ptr<DataSetServiceTAZUDataImpl> service_;
};

} // namespace

// Returns false and leaves the variable alone when there are no definition data or the number
// cannot be converted; formatiereSteuernummer() reports success with 0. The configured prefix is
// joined to the number without a separator, so a space between them has to come from the
// configuration.
bool BaseFixation2::exportSteuernummer(const plugin2::iface::IDefdaten* defdaten, const std::string& steuernummer,
                                       const SimplyTypedMap& configuration, SimplyTypedMap& exports,
                                       const std::string& variable) {
    std::string converted;
    if (defdaten == nullptr || defdaten->formatiereSteuernummer(steuernummer, converted) != 0) {
        printLog(4, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exports.setStringVariable(variable, ixo2::configurationText(configuration, "prefix.steuernummer") + converted);
    return true;
}

// Exports the name of the office, or its number when no name can be found. Without a view or a
// block of the expected type the variable is not written; past those two checks it is set on both
// remaining paths.
void BaseFixation2::exportFinanzamtname(const plugin2::iface::IPrintDaten* view, SimplyTypedMap& exports) {
    if (view == nullptr) {
        printLog(4, "Steuerfall ist nicht gesetzt!");
        return;
    }
    // The cast gives null for a null pointer as well as for an object of another type, so the one
    // check below covers both.
    const auto* block = dynamic_cast<const ixo2::IXODaten*>(view->getSteuerfall());
    if (block == nullptr) {
        printLog(4, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    const std::string& nummer = block->getEmpfaenger();
    const plugin2::iface::IDefdaten* defdaten = view->getDefinitionsdaten();
    std::string name1;
    std::string name2;
    std::string land;
    std::string strasse;
    std::string ort;
    // The name is looked up only for a receiver whose id is "F", and the null test must come
    // before the call. Land, strasse and ort are filled because the call demands them; nothing
    // here reads them.
    if (block->getEmpfaengerId() == "F" && defdaten != nullptr &&
        defdaten->getFinanzamtsdaten(nummer, name1, name2, land, strasse, ort, 0) == 0) {
        exports.setStringVariable("export.meta.finanzamtname", name2.empty() ? name1 : name1 + " " + name2);
        return;
    }
    printLog(4, "Kann Namen fuer Finanzamt mit Nr=" + nummer + " nicht ermitteln - vermerke Nummer");
    exports.setStringVariable("export.meta.finanzamtname", nummer);
}

void BaseFixation2::exportUnterfallart(const std::string& text, SimplyTypedMap& exports) {
    exports.setStringVariable("export.meta.unterfallart", text);
}

// Joins the names of one or two taxpayers into a single line. The configuration holds the field
// paths, not the names: "Meier", "Anna", "Meier" and "Paul" in the four fields give "Meier Anna
// und Meier Paul". If neither path of the first person is configured, the method ends without a
// log entry and exports nothing.
void BaseFixation2::exportSteuernamen(Ptr<DataSetServiceTAZUDataImpl> service, const SimplyTypedMap& configuration,
                                      SimplyTypedMap& exports) {
    const Fields fields(service);
    const std::string nachname1 = ixo2::configurationText(configuration, "feldid.stpfl1.nachname");
    const std::string vorname1 = ixo2::configurationText(configuration, "feldid.stpfl1.vorname");
    const std::string nachname2 = ixo2::configurationText(configuration, "feldid.stpfl2.nachname");
    const std::string vorname2 = ixo2::configurationText(configuration, "feldid.stpfl2.vorname");
    if (nachname1.empty() && vorname1.empty()) {
        return;
    }
    std::string names;
    std::string part;
    if (fields.get(nachname1, part)) {
        names = part;
    }
    if (fields.get(vorname1, part)) {
        names += " " + part;
    }
    // Removes the leading space that arises when only the vorname was found, and makes a name of
    // nothing but blanks count as empty in the next check.
    names = trimmed(names);
    const std::string optional = ixo2::configurationText(configuration, "stpfl.name.optional");
    if (names.empty()) {
        // With "ja" the variable exists afterwards with an empty text; with any other setting it
        // is not written and the missing name is logged. The second person is not looked at in
        // either case.
        if (optional == "ja") {
            exports.setStringVariable("export.steuernamen", "");
        } else {
            printLog(4, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >" + nachname1 + "< oder >" +
                            vorname1 + "< muss im Nutzdatensatz vorhanden sein.");
        }
        return;
    }
    // Remembers whether " und " has been written, so that it appears once: with a nachname the
    // vorname follows after a space, without one the vorname brings " und " itself, as in "Meier
    // Anna und Paul".
    bool joined = false;
    if (fields.get(nachname2, part)) {
        names += " und " + part;
        joined = true;
    }
    if (fields.get(vorname2, part)) {
        names += (joined ? " " : " und ") + part;
    }
    exports.setStringVariable("export.steuernamen", trimmed(names));
}

// Exports one sender block from field names that are relative to basePath. Only the name decides
// the result: a missing address or contact still gives true, while a missing service, an unknown
// mode or an empty name gives false.
bool BaseFixation2::exportAbsender(FormatState& state, const SimplyTypedMap& configuration, SimplyTypedMap& exports,
                                   int block, std::string heading, int mode, std::string basePath,
                                   AbsenderFeldnamen names, AbsenderZusatzFeldnamen inland,
                                   AbsenderZusatzFeldnamen ausland, AbsenderZusatzFeldnamen postfach) {
    Ptr<DataSetServiceTAZUDataImpl> service;
    if (!getDataSetService(state, service)) {
        printLog(4, kNoService);
        return false;
    }
    const Fields fields(service);
    // An empty relative name must stay empty so that Fields treats it as no field; with basePath
    // in front it would be looked up as a path of its own.
    auto path = [&](const std::string& relative) { return relative.empty() ? std::string() : basePath + relative; };
    const std::string telPrefix = ixo2::configurationText(configuration, "absender.prefix.telefonnr");
    const std::string mailPrefix = ixo2::configurationText(configuration, "absender.prefix.email");
    // Written before the name is known, so the heading is already set when an unknown mode or an
    // empty name ends the call with false.
    exports.setStringVariable(senderVariable(block, ".ueberschrift"), heading);

    std::string name;
    std::string part;
    // Mode 0 joins vorname, nachname and namenszeile, whichever are present; modes 1 and 3 take
    // the namenszeile alone and mode 2 the bezeichnung.
    switch (mode) {
    case 0:
        if (fields.get(path(names.vorname()), part)) {
            name = part + " ";
        }
        if (fields.get(path(names.nachname()), part)) {
            name += part;
        }
        if (fields.get(path(names.namenszeile()), part)) {
            name += " " + part;
        }
        break;
    case 1:
    case 3: name = fields.value(path(names.namenszeile())); break;
    case 2: name = fields.value(path(names.bezeichnung())); break;
    default: return false;
    }
    if (name.empty()) {
        return false;
    }
    exports.setStringVariable(senderVariable(block, ".name"), trimmed(name));

    // Joins entries 1 to 3 of a record with spaces: "Hauptstr.", "5" and "a" give "Hauptstr. 5 a".
    // If entry 1 is absent the text starts with a space, which trimmed() removes at the export.
    // Shared by the inland and ausland records, which use the same positions for the street.
    auto streetOf = [&](const AbsenderZusatzFeldnamen& record) {
        std::string street;
        std::string piece;
        if (fields.get(path(record.at(1)), piece)) {
            street = piece;
        }
        if (fields.get(path(record.at(2)), piece)) {
            street += " " + piece;
        }
        if (fields.get(path(record.at(3)), piece)) {
            street += " " + piece;
        }
        return street;
    };
    std::string street;
    std::string plzort;
    // The first record whose key field is present supplies the whole address, in the order inland,
    // ausland, postfach; records are never mixed. The key is entry 5 for the first two and entry 8
    // for the postfach.
    if (fields.get(path(inland.at(5)), part)) {
        street = streetOf(inland);
        plzort = part;
        if (fields.get(path(inland.at(6)), part)) {
            plzort += " " + part;
        }
    } else if (fields.has(path(ausland.at(5)))) {
        street = streetOf(ausland);
        // The order differs from the inland record: entry 7 comes first, then 5, then 6. Values
        // "1010", "Wien" and "AT" in that order give "1010 Wien AT"; without entry 7 the leading
        // space is trimmed at the export.
        plzort = fields.value(path(ausland.at(7)));
        plzort += " " + fields.value(path(ausland.at(5)));
        if (fields.get(path(ausland.at(6)), part)) {
            plzort += " " + part;
        }
    } else if (fields.get(path(postfach.at(8)), part)) {
        street = "Postfach " + part;
        plzort = fields.value(path(postfach.at(5)));
        if (fields.get(path(postfach.at(6)), part)) {
            plzort += " " + part;
        }
    }
    // The street variable is left out when there is no street, whereas ".plzort" is written in any
    // case, if need be with an empty text.
    if (!street.empty()) {
        exports.setStringVariable(senderVariable(block, ".strasseMitHausNr"), trimmed(street));
    }
    exports.setStringVariable(senderVariable(block, ".plzort"), trimmed(plzort));
    // The relative name is tested before basePath is added, because the joined path would no
    // longer show that no field was named.
    if (!names.telefon().empty()) {
        exportDataField(state, basePath + names.telefon(), exports, senderVariable(block, ".telefonnr"), true,
                        telPrefix);
    }
    if (!names.email().empty()) {
        exportDataField(state, basePath + names.email(), exports, senderVariable(block, ".email"), true, mailPrefix);
    }
    return true;
}

// Does the work of exportAbsender() for fields given by full paths, with a fixed way of building
// the name. Nothing is exported before the service and the name fields have been checked, so a
// false result leaves exports unchanged.
bool BaseFixation2::exportAbsenderAusFeldern(FormatState& state, const SimplyTypedMap& configuration,
                                             SimplyTypedMap& exports, int block, const std::string& heading,
                                             const std::string& vorname, const std::string& nachname,
                                             const std::string& firma, const std::string& strasse,
                                             const std::string& hausnummer, const std::string& hausnummerZusatz,
                                             const std::string& plz, const std::string& ort, const std::string& land,
                                             const std::string& auslandsPlz, const std::string& postfach,
                                             const std::string& postfachPlz, const std::string& postfachOrt,
                                             const std::string& grosskundenPlz, const std::string& telefon,
                                             const std::string& email) {
    Ptr<DataSetServiceTAZUDataImpl> service;
    if (!getDataSetService(state, service)) {
        printLog(4, kNoService);
        return false;
    }
    const Fields fields(service);
    const std::string telPrefix = ixo2::configurationText(configuration, "absender.prefix.telefonnr");
    const std::string mailPrefix = ixo2::configurationText(configuration, "absender.prefix.email");
    // One of these two fields must be present; the nachname is added to the name but does not
    // count as a condition.
    if (!fields.has(vorname) && !fields.has(firma)) {
        return false;
    }
    std::string part;
    std::string name;
    if (fields.get(vorname, part)) {
        name = part + " ";
    }
    if (fields.get(nachname, part)) {
        name += part;
    }
    if (fields.get(firma, part)) {
        // The trim drops the blanks left over when the parts before firma are missing: with firma
        // alone, " Muster GmbH" becomes "Muster GmbH".
        name = trimmed(name + " " + part);
    }
    exports.setStringVariable(senderVariable(block, ".name"), name);
    exports.setStringVariable(senderVariable(block, ".ueberschrift"), heading);

    std::string street = fields.value(strasse);
    if (fields.get(hausnummer, part)) {
        // House numbers can arrive padded, and "0012" is printed as "12". The hausnummerZusatz
        // below is taken over as it is.
        street += " " + util::stripLeadingZeros(part);
    }
    if (fields.get(hausnummerZusatz, part)) {
        street += " " + part;
    }
    // Appends the first town found to the postcode. The second path is tried only if the first
    // field is absent, and an empty path never matches. The text is taken by value, so the caller
    // may pass part and reuse it afterwards.
    auto withTown = [&](std::string text, const std::string& firstTown, const std::string& secondTown) {
        std::string town;
        if (fields.get(firstTown, town) || fields.get(secondTown, town)) {
            text += " " + town;
        }
        return text;
    };
    std::string plzort;
    // The first postcode present decides the address form: plz, auslandsPlz, grosskundenPlz, then
    // postfach. Changing the order changes the printed address of a sender that has several of
    // them filled.
    if (fields.get(plz, part)) {
        plzort = withTown(part, ort, "");
    } else if (fields.get(auslandsPlz, part)) {
        plzort = withTown(part, ort, "");
        if (fields.get(land, part)) {
            plzort += " " + part;
        }
    } else if (fields.get(grosskundenPlz, part)) {
        // The town of the postfach takes precedence, with ort as the fallback. The street
        // collected above stays in place here.
        plzort = withTown(part, postfachOrt, ort);
    } else if (fields.get(postfach, part)) {
        // Only this branch replaces the street: a postfach of "1234" prints "Postfach 1234"
        // instead of strasse and house number.
        street = "Postfach " + part;
        plzort = withTown(fields.value(postfachPlz), postfachOrt, ort);
    }
    if (!street.empty()) {
        exports.setStringVariable(senderVariable(block, ".strasseMitHausNr"), street);
    }
    exports.setStringVariable(senderVariable(block, ".plzort"), plzort);
    exportDataField(state, telefon, exports, senderVariable(block, ".telefonnr"), true, telPrefix);
    if (!email.empty()) {
        exportDataField(state, email, exports, senderVariable(block, ".email"), true, mailPrefix);
    }
    return true;
}

// The short form for senders without a postfach. It reads each value itself and has no result:
// apart from a missing service, heading, name, street and town are written in any case, with empty
// texts for absent fields.
void BaseFixation2::exportAbsenderOhnePostfach(FormatState& state, const SimplyTypedMap& configuration,
                                               SimplyTypedMap& exports, int block, const std::string& heading,
                                               const std::string& name, const std::string& strasse,
                                               const std::string& plz, const std::string& ort,
                                               const std::string& telefon, const std::string& email) {
    Ptr<DataSetServiceTAZUDataImpl> service;
    if (!getDataSetService(state, service)) {
        printLog(4, kNoService);
        return;
    }
    const Fields fields(service);
    const std::string telPrefix = ixo2::configurationText(configuration, "absender.prefix.telefonnr");
    const std::string mailPrefix = ixo2::configurationText(configuration, "absender.prefix.email");
    const std::string postcode = fields.value(plz);
    const std::string town = fields.value(ort);
    const std::string phone = fields.value(telefon);
    const std::string mail = fields.value(email);
    exports.setStringVariable(senderVariable(block, ".ueberschrift"), heading);
    exports.setStringVariable(senderVariable(block, ".name"), fields.value(name));
    exports.setStringVariable(senderVariable(block, ".strasseMitHausNr"), fields.value(strasse));
    // Avoids a leading space when there is no postcode: "12345" and "Berlin" give "12345 Berlin",
    // an empty postcode gives "Berlin".
    exports.setStringVariable(senderVariable(block, ".plzort"), postcode.empty() ? town : postcode + " " + town);
    // The test is on the value, not on the prefixed text, so that a configured prefix is never
    // printed without a number behind it. The mail address below follows the same rule.
    if (!phone.empty()) {
        exports.setStringVariable(senderVariable(block, ".telefonnr"), telPrefix + phone);
    }
    if (!mail.empty()) {
        exports.setStringVariable(senderVariable(block, ".email"), mailPrefix + mail);
    }
}

// Turns a period code into text and puts the year behind it: code "3" with year "2023" gives "März
// 2023". The result is true for each code, resolved or not.
bool BaseFixation2::exportAnmeldungszeitraum(SimplyTypedMap& exports, const std::string& variable,
                                             const std::string& year, const std::string& code) {
    static const char* const months[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                         "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // A code that is no number is one more code without a text: the whole
    // fixation should not fail over it.
    int n = 19;
    // An empty code keeps the 19 and stands for the whole year. The -1 of an unreadable code lies
    // outside the ranges tested below and so ends in the log branch.
    if (!code.empty()) {
        try {
            n = util::parseInt(code);
        } catch (const std::exception&) {
            n = -1;
        }
    }
    std::string text;
    // The bounds protect the array access, since month 1 sits at index 0.
    if (n >= 1 && n <= 12) {
        text = months[n - 1];
    } else if (n == 19) {
        text = "Kalenderjahr";
    } else if (n >= 41 && n <= 44) {
        // Codes 41 to 44 are the quarters: 43 gives "3. Kalendervierteljahr".
        text = std::to_string(n - 40) + ". Kalendervierteljahr";
    } else {
        printLog(4, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: " + code + " - wird ignoriert");
    }
    exports.setStringVariable(variable, text + " " + year);
    return true;
}

// The flag a selects the pair of configuration keys and b the key within the pair: n1 or n2 with
// a, n3 or n4 without. The signature line from n5 is written only without a.
void BaseFixation2::exportBlockbeschreibung(bool a, bool b, const std::string& n1, const std::string& n2,
                                            const std::string& n3, const std::string& n4, const std::string& n5,
                                            const SimplyTypedMap& configuration, SimplyTypedMap& exports) {
    std::string docType;
    // Read from exports, so the document type must have been put there before this call; otherwise
    // the split into sentences below is not chosen.
    exports.getStringVariable("export.dokument.typ", docType);
    if (a) {
        const std::string text = ixo2::configurationText(configuration, b ? n1 : n2);
        if (docType == "FZD" || docType == "FZDoMStB" || docType == "KEeU") {
            std::size_t start = 0;
            int piece = 0;
            // Cuts the text after each full stop that is followed by a space; the stop stays with
            // its sentence and the space is dropped. "Erster Satz. Zweiter Satz." is found at 11,
            // gives "Erster Satz." as number 1, and goes on at 13.
            for (std::size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", start)) {
                exports.setStringVariable("export.block103031.beschreibung." + std::to_string(++piece),
                                          text.substr(start, at + 1 - start));
                start = at + 2;
            }
            // What follows the last cut becomes the final piece. A text without a cut arrives here
            // whole as number 1.
            exports.setStringVariable("export.block103031.beschreibung." + std::to_string(++piece),
                                      text.substr(start));
            // For these document types the unnumbered variable holds just a dash, as the text
            // itself is in the numbered ones.
            exports.setStringVariable("export.block103031.beschreibung", "-");
        } else {
            exports.setStringVariable("export.block103031.beschreibung", text);
        }
    } else {
        exports.setStringVariable("export.block103031.beschreibung",
                                  ixo2::configurationText(configuration, b ? n3 : n4));
        exports.setStringVariable("export.block1030.unterschriftlinie", ixo2::configurationText(configuration, n5));
    }
}

void BaseFixation2::exportOutputFilename(const plugin2::iface::IProcessingParameters* parameters,
                                         const std::string& prefix, const std::string& suffix,
                                         SimplyTypedMap& exports) {
    if (parameters == nullptr) {
        printLog(4, "Keine Druckparameter - Ausgabedateiname wird nicht gesetzt");
        return;
    }
    // Prefix "A_", Bezeichnung "Test" and suffix "_1" give "A_Test_1.pdf", or
    // "A_Test_1_Preview.pdf" for a preview. No separators are added, so prefix and suffix must
    // bring their own.
    exports.setStringVariable("tazuprint.output.filename", prefix + parameters->getTransferInfo().getBezeichnung() +
                                                               suffix + (parameters->isVorschau() ? "_Preview" : "") +
                                                               ".pdf");
}

} // namespace tazu::print2::businesslogic
