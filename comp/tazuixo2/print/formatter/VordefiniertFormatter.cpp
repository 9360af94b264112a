/*
 * Turns a value into its printed form by the item's predefined type and sets the Kennzahl beside
 * it. Conversions of tax and file numbers go through the definition data of the print data, either
 * of which may be null. A conversion that cannot be done falls back to the raw value, so a field
 * still prints something. A type that matches no branch prints the raw value too.
 */
#include "tazuixo2/print/formatter/VordefiniertFormatter.h"

#include "tazuixo2/print/PrintLog.h"

#include "tazuixo2/model/IdentifierText.h"

#include "tazu/plugin2/iface/IDefdaten.h"
#include "util/Punycode.h"
#include "util/Utf8.h"

namespace tazu::print2::businesslogic::formatter {

std::string VordefiniertFormatter::format(const FieldContext& context, std::string* kennzahl) const {
    const DataField& item = context.getDataItem();
    const std::string& v = item.getValue();
    const std::string& type = item.getPredefinedType();
    const plugin2::iface::IDefdaten* defdaten =
        context.getPrintDaten() != nullptr ? context.getPrintDaten()->getDefinitionsdaten() : nullptr;
    // Cleared first, so the early return for an empty type leaves an empty Kennzahl; the branches
    // below set it again.
    setKennzahl(kennzahl, "");
    if (type.empty()) {
        printLog(4, "Illegales Feldformat für VordefiniertFormatter: " + item.getFieldId());
        return v;
    }
    if (type == "DATUM_MMJJ" || type == "DATUM_TTMMJJ") {
        // The Kennzahl goes through keepDigits, while the printed date stays as the value was
        // written.
        setKennzahl(kennzahl, ixo2::keepDigits(v));
        return v;
    }
    if (type == "Steuernummer") {
        setKennzahl(kennzahl, v);
        std::string formatted;
        // 0 means success here. Without definition data, or on another result, the unformatted
        // number is printed and nothing is logged.
        if (defdaten != nullptr && defdaten->formatiereSteuernummer(v, formatted) == 0) {
            return formatted;
        }
        return v;
    }
    if (type == "EinheitswertAktenzeichen") {
        setKennzahl(kennzahl, v);
        std::string converted;
        if (defdaten != nullptr && defdaten->convertToBescheidEWAz(v, converted) == 0) {
            return converted;
        }
        printLog(4, "VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld " + item.getFieldId());
        return v;
    }
    if (type == "EMail") {
        setKennzahl(kennzahl, v);
        std::string decoded;
        if (!util::utf8str::domainToUnicode(v, decoded)) {
            printLog(4, "VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"" + v + "\" in Feld " +
                            item.getFieldId() + " fehlgeschlagen.");
            return v;
        }
        // Decoding can yield characters outside the permitted set; the address is then printed in
        // its undecoded form.
        if (!util::utf8str::isInZeichensatz(decoded, true)) {
            printLog(3, "VordefiniertFormatter: Die E-Mail-Addresse \"" + v + "\" in Feld " + item.getFieldId() +
                            " wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb "
                            "von VDM-ZulZeich beinhaltet.");
            return v;
        }
        return decoded;
    }
    setKennzahl(kennzahl, v);
    return v;
}

} // namespace tazu::print2::businesslogic::formatter
