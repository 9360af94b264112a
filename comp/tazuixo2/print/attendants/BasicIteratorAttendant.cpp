/*
 * Copies what the template prints for a data item or section into the local variable store of the
 * format state. Each hook runs its body inside a wrapper that logs standard exceptions, and does
 * its work only if a local store is available. For a data item the order is spacing, Sachbereich,
 * marking, formatted value and Kennzahl. Block and multi-line starts set a flag that the next data
 * item turns into extra space, so those hooks have to run before the item they affect.
 */
#include "tazuixo2/print/attendants/BasicIteratorAttendant.h"

#include "tazuixo2/print/PrintLog.h"
#include "tazuixo2/print/attendants/RechtsformTexts.h"
#include "tazuixo2/print/attendants/ReligionTexts.h"
#include "tazuixo2/print/formatter/FormatterRegistry.h"

#include "tazu/print2/DataSetServiceTAZUDataImpl.h"
#include "tazu/print2/PrintNames.h"
#include "util/Conversions.h"
#include "util/NumberText.h"

namespace tazu::print2 {

namespace {

using businesslogic::printLog;

const char* const kAbstandFlag = "setzeAbstandVorErstemFeld";
const char* const kAbstandVariable = "layout.pdf.zeilenabstand.erstesFeldImBlock";
const char* const kAbstandDefault = "5";

// Differs from the next helper only in its message. Both leave it to the caller to skip its work
// on false, so the result has to be checked before the store is used.
bool localStoreOrAbort(FormatState& state, Ptr<FormatStateVariables>& out) {
    if (state.getVariables(FormatState::SCOPE_LOCAL, out)) {
        return true;
    }
    printLog(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    return false;
}

bool localStoreOrIgnore(FormatState& state, Ptr<FormatStateVariables>& out) {
    if (state.getVariables(FormatState::SCOPE_LOCAL, out)) {
        return true;
    }
    printLog(4, "Kann auf den Variablenspeicher mit Gueltigkeitsbereich " + std::to_string(FormatState::SCOPE_LOCAL) +
                    " nicht zugreifen - wird ignoriert!");
    return false;
}

// A template variable: the local chain first, then the global store.
bool templateText(FormatState& state, const Ptr<FormatStateVariables>& local, const std::string& name,
                  std::string& out) {
    // A null local store is allowed and simply moves the search on to the global one. Because the
    // local store is asked first, a local definition hides a global one of the same name.
    if (local && local->getStringVariable(name, out)) {
        return true;
    }
    Ptr<FormatStateVariables> globals;
    return state.getVariables(FormatState::SCOPE_GLOBAL, globals) && globals->getStringVariable(name, out);
}

bool dataSetService(FormatState& state, Ptr<DataSetServiceTAZUDataImpl>& out) {
    if (state.getDataSetService(out)) {
        return true;
    }
    printLog(4, "Kann Service " + DataSetServiceTAZUDataImpl::getDataSetServiceName() +
                    " zum Zugriff auf TAZUData nicht auffinden - wird ignoriert");
    return false;
}

// Hooks never let an exception reach the engine.
template <class Body>
void guarded(const char* hook, Body body) {
    // A throw ends the hook where it happens: variables written before it keep their new values
    // and the later ones are not written.
    try {
        body();
    } catch (const std::exception& e) {
        printLog(4, std::string("BasicIteratorAttendant::") + hook + ": " + e.what());
    }
}

} // namespace

// Takes a null store without complaint. The flag is an integer in the variable store rather than a
// member, so it lives with the scope it was set in.
void BasicIteratorAttendant::setAbstandVorErstemFeld(Ptr<FormatStateVariables> local) {
    if (local) {
        local->setIntVariable(kAbstandFlag, 1);
    }
}

void BasicIteratorAttendant::onBlockBegin(FormatState& state, unsigned long) {
    guarded("onBlockBegin", [&] {
        Ptr<FormatStateVariables> local;
        if (localStoreOrAbort(state, local)) {
            setAbstandVorErstemFeld(local);
        }
    });
}

void BasicIteratorAttendant::onDataItem(FormatState& state, unsigned long, DataField& item) {
    guarded("onDataItem", [&] { fillDataItem(state, item); });
}

// Without a local store nothing at all is written for the item. The steps after that are
// independent of each other, and a missing spacing, Sachbereich, marking or Kennzahl is logged
// without stopping the rest.
void BasicIteratorAttendant::fillDataItem(FormatState& state, DataField& item) {
    Ptr<FormatStateVariables> local;
    if (!localStoreOrAbort(state, local)) {
        return;
    }
    const std::string& id = item.getFieldId();
    printLog(1, "Befuellung des Contexts mit Context-ID=" + std::to_string(local->getContextId()) +
                    "mit Werten aus Feld mit Kennung = " + id);
    int first = 0;
    // Only the value 1 asks for spacing, so a missing flag counts as no. With the flag at 1 and a
    // template variable of "8", "haru.platzDavor" becomes "8"; with no such variable it becomes
    // "5".
    if (local->getIntVariable(kAbstandFlag, first) && first == 1) {
        // The default goes in before the lookup, which relies on a failed lookup leaving the
        // string unchanged.
        std::string spacing = kAbstandDefault;
        if (!templateText(state, local, kAbstandVariable, spacing)) {
            printLog(1, std::string("Abstandswert nicht als Variable '") + kAbstandVariable +
                            "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: " + kAbstandDefault);
        }
        local->setStringVariable("haru.platzDavor", spacing);
        // The request is withdrawn in the block's variables, not through the local store it was
        // read from, so that the following items of the block get no extra space.
        Ptr<FormatStateVariables> block;
        if (state.getBlockVariables(FormatState::SCOPE_LOCAL, block)) {
            block->setIntVariable(kAbstandFlag, 0);
        }
    }
    local->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), "99");
    if (item.hasSachbereich()) {
        local->setStringVariable(getPrintOutput_VAR_FIELD_SB(), item.getSachbereich());
        printLog(1, "\t" + getPrintOutput_VAR_FIELD_SB() + "\t:\t" + item.getSachbereich());
    } else {
        printLog(1, "Kein Sachbereich fuer Feld mit ID=" + id + " gesetzt");
    }
    std::string mark;
    // The lookup runs only for tolk fields, so the error message cannot appear for ordinary ones.
    if (item.isTolkField() && !templateText(state, local, "k_tolk_markierung", mark)) {
        printLog(4, "Keine Definition fuer \"k_tolk_markierung\" gefunden");
    }
    // Written for ordinary fields too, as empty text, so a mark left by an earlier field is not
    // printed beside this one.
    local->setStringVariable(getPrintOutput_VAR_FIELD_TOLKMARKIERUNG(), mark);

    std::string value;
    std::string kennzahlValue;
    // One formatter call yields both texts. The second is published further down only when the
    // item has a Kennzahl.
    selectFormatter(state, Ptr<DataField>(&item), value, kennzahlValue);
    local->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), value);
    if (item.hasKennzahl()) {
        local->setStringVariable(getPrintOutput_VAR_FIELD_KZ(), item.getKennzahl());
        printLog(1, "\t" + getPrintOutput_VAR_FIELD_KZ() + "\t:\t" + item.getKennzahl());
        local->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), kennzahlValue);
    } else {
        printLog(1, "Keine Kennzahl fuer Feld mit ID=" + id + " gesetzt");
    }
}

void BasicIteratorAttendant::selectFormatter(FormatState& state, Ptr<DataField> item, std::string& value,
                                             std::string& kennzahlValue) {
    using businesslogic::formatter::FieldContext;
    using businesslogic::formatter::FormatterRegistry;
    // The field's format picks the formatter. This lookup stands outside the try block below, so
    // an exception from it ends the whole item instead of falling back to the raw value.
    const auto& formatter = FormatterRegistry::instance().getFormatter(item->getFieldFormat());
    std::string period;
    Ptr<FormatStateVariables> local;
    if (localStoreOrIgnore(state, local)) {
        local->getStringVariable("export.meta.veranlagungszeitraum", period);
    }
    // Stays null when there is no data set service, and the period stays empty without a local
    // store. Formatting goes ahead in both cases, so formatters have to cope with a null view and
    // an empty period.
    plugin2::iface::IPrintDaten* view = nullptr;
    Ptr<DataSetServiceTAZUDataImpl> service;
    if (state.getDataSetService(service)) {
        view = service->getPrintDaten();
    } else {
        printLog(4, "DataSetService nicht gefunden - wird ignoriert");
    }
    const FieldContext context(*item, &state, period, view);
    // Caught here rather than in the hook's wrapper, so that the item's value and Kennzahl are
    // still published after a formatting error.
    try {
        value = formatter.format(context, &kennzahlValue);
    } catch (const std::exception& e) {
        // A value the formatter cannot handle is printed as it is.
        printLog(4, "Feld " + item->getFieldId() + " konnte nicht formatiert werden: " + e.what());
        value = item->getValue();
        kennzahlValue = item->getValue();
    }
}

std::string BasicIteratorAttendant::schluesselText(Ptr<DataField> item) {
    const std::string& v = item->getValue();
    // Checked first so that text with other characters never reaches the number parser. "23" gives
    // "GmbH u. Co. KG", while "2a" gives the unknown text, the same wording the table lookup uses
    // for a missing key.
    if (!util::isAllDigits(v)) {
        return "Schlüssel unbekannt";
    }
    return rechtsformTextOf(util::parseInt(v, 0));
}

std::string BasicIteratorAttendant::religionText(FormatState& state, Ptr<DataField> item, int year) {
    Ptr<DataSetServiceTAZUDataImpl> service;
    if (!dataSetService(state, service)) {
        return "";
    }
    const std::string& code = item->getValue();
    const std::string& id = item->getFieldId();
    // The companion key is looked up by the last path segment: "A/B/C" gives "C", and an
    // identifier without a slash is used whole.
    const auto slash = id.rfind('/');
    const std::string key = slash == std::string::npos ? id : id.substr(slash + 1);
    printLog(1, "Veranlagerungszeitraum fuer Religion: " + std::to_string(year));
    const std::string companion = religionCompanionKey(key);
    printLog(1, "Religionskey wird ersetzt");
    // Code "10" is the one case answered from another field, the companion. Every other code is
    // resolved by text and year alone.
    if (code != "10") {
        return religionTextOf(code, year);
    }
    printLog(1, "freieReligionField gelesen.");
    Ptr<DataField> field;
    if (!companion.empty() && service->getDataField(companion, field)) {
        return field->getValue();
    }
    // Reached when there is no companion key or its field cannot be read. The spelling depends on
    // the year: 2011 gives "sonstige", 2012 gives "Sonstige".
    return year < 2012 ? "sonstige" : "Sonstige";
}

void BasicIteratorAttendant::onVordruckBegin(FormatState& state, FormatTemplateInstanceAbstract& form,
                                             int formNumber) {
    guarded("onVordruckBegin", [&] {
        Ptr<FormatStateVariables> local;
        if (localStoreOrIgnore(state, local)) {
            // Stored as decimal text, since the text block attendant reads "vordrucknr" as a
            // string and parses it back into a number.
            local->setStringVariable("vordrucknr", std::to_string(formNumber));
            local->setStringVariable("vordruck.name", form.getTemplate().getName());
        }
    });
}

void BasicIteratorAttendant::onUntersachbereichBegin(FormatState& state, unsigned long, int usb) {
    guarded("onUntersachbereichBegin", [&] {
        Ptr<FormatStateVariables> local;
        if (localStoreOrIgnore(state, local)) {
            local->setStringVariable("untersachbereich.aktuellerUSB", std::to_string(usb));
        }
    });
}

void BasicIteratorAttendant::onMziBegin(FormatState& state, unsigned long, int mzi) {
    guarded("onMziBegin", [&] {
        Ptr<FormatStateVariables> local;
        if (localStoreOrIgnore(state, local)) {
            local->setStringVariable("mzibereich.aktuellerMZI", std::to_string(mzi));
            // Each repetition asks for the spacing again, so its first field is set off just like
            // the first field of a block.
            setAbstandVorErstemFeld(local);
        }
    });
}

} // namespace tazu::print2
