/*
 * Validates the TOLK data of one block in stages: admission of the data type, TolkId, optional
 * VerifikationsId, then the ReferenzId of each field. A block without such data passes at once.
 * The first violation is logged and its code returned, so a later stage can rely on the earlier
 * ones. The free functions hold the format rules and know neither block nor model; the run method
 * joins them with the annotations of the model.
 */
#include "tazuixo2/steps/CheckTolkDaten.h"

#include "ruleruntime/meta/ITolkDatenIterator.h"
#include "tazuixo2/model/IXODaten.h"
#include "tazuixo2/model/IdentifierText.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/validator/MetaAccess.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "util/Conversions.h"
#include "util/Utf8.h"

#include <memory>
#include <set>

namespace tazu::ixo2 {

namespace {

// The data types whose cases may carry document-retrieval data: the
// income-tax declaration of 2023, by its registration identifier.
const char* const kZugelasseneDatenarten[] = {"!ESt_2023@R7T2K9M4Q8B3N6X1"};

// The position of a character is its value in the check sum, so the order matters: '0' is 0, 'a'
// is 10, 'k' is 20 and, as 'l' is left out, 'm' is 21 and 'z' 34. That makes 35 characters; upper
// case is not among them.
const std::string kAlphabet = "0123456789abcdefghijkmnopqrstuvwxyz";

const char* const kKeineTolkFelder = "KEINE_TOLK_NUTZDATEN_FELDER";

} // namespace

bool istTolkDatenartZugelassen(const std::string& datenartId) {
    for (const char* zugelassen : kZugelasseneDatenarten)
        if (datenartId == zugelassen)
            return true;
    return false;
}

bool isGueltigeTolkId(const std::string& tolkId) {
    if (tolkId.size() != 32 || tolkId.compare(0, 2, "rc") != 0)
        return false;
    // Only digits may reach parseInt, so a sign or a blank is refused beforehand. "001" and "366"
    // pass, "000" and "367" do not; no year is consulted.
    const std::string tag = tolkId.substr(2, 3);
    for (const char c : tag)
        if (c < '0' || c > '9')
            return false;
    const int tagNummer = util::parseInt(tag, 0);
    if (tagNummer < 1 || tagNummer > 366)
        return false;
    std::size_t summe = 0;
    for (std::size_t i = 0; i < 31; ++i) {
        const std::size_t v = kAlphabet.find(tolkId[i]);
        if (v == std::string::npos)
            return false;
        // Even positions weigh 4, odd ones 9, and the check character itself stays out of the sum.
        // For "rc001" followed by 26 zeros: 26*4 + 12*9 + 1*4 = 216, and 216 % 35 = 6, so the last
        // character must be '6'.
        summe += v * (i % 2 == 0 ? 4 : 9);
    }
    return tolkId[31] == kAlphabet[summe % kAlphabet.size()];
}

bool pruefeUuidFormat(const std::string& text, std::string& fehler) {
    // The length comes first because the fixed positions read below exist only in a text of 36
    // characters. On success fehler is left as it was.
    if (text.size() != 36) {
        fehler = "Falsche Laenge";
        return false;
    }
    if (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        fehler = "Bindestriche \"-\" nicht richtig gesetzt";
        return false;
    }
    if (text[14] != '4') {
        fehler = "Falsche UUID-Version";
        return false;
    }
    static const std::string hex = "0123456789abcdefABCDEF";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            continue;
        if (hex.find(text[i]) == std::string::npos) {
            fehler = "Unerlaubte Zeichen";
            return false;
        }
    }
    // Position 19 opens the fourth group and carries the variant in its top two bits, which must
    // be 10: that leaves 8, 9, a and b, in either case.
    if (std::string("89abAB").find(text[19]) == std::string::npos) {
        fehler = "Falsche Variant-Bits";
        return false;
    }
    return true;
}

// Only a reference is kept, so the model must outlive the step.
CheckTolkDaten::CheckTolkDaten(const morvelrules_48_0::IMetaDatenartVZApp& meta) : meta(meta) {}

int CheckTolkDaten::run(const plugin2::iface::IProcessingParameters& parameters, IXODaten& block,
                        const ProcessingContext&, plugin2::iface::IResultCollector&) {
    const IXOTolkDaten& daten = block.getTolkDaten();
    if (daten.isEmpty())
        return rc::OK;
    const std::string& ticket = block.getNutzdatenTicket();
    // Both must agree: the fixed list of data types and the annotation in the model. An entry in
    // one of them alone is not enough.
    if (!istTolkDatenartZugelassen(parameters.getDatenartId()) ||
        !hasAnnotation(metaParam(meta, "Annotation", "TOLK_DV"))) {
        logLine(4, "Fuer diese Datenart duerfen keine TOLK-bezogenen Angaben gemacht werden");
        return rc::TOLK_NICHT_ZUGELASSEN;
    }
    const std::string tolkId = daten.getTolkId();
    if (tolkId.empty()) {
        logLine(1, "TolkDaten: Nutzdatenblock \"", ticket, "\" enthaelt TOLK-bezogene Angaben, aber keine TolkId");
        return rc::TOLK_KEINE_TOLKID;
    }
    if (!isGueltigeTolkId(tolkId)) {
        logLine(1, "TolkDaten: Ungueltig formatierte TolkId in Nutzdatenblock \"", ticket, "\"");
        return rc::TOLK_TOLKID;
    }
    const std::string verifikationsId = daten.getVerifikationsId();
    if (!verifikationsId.empty()) {
        // The limit counts characters, the loop below looks at bytes. It admits 33 to 126,
        // printable ASCII without the blank, so 250 umlauts would pass the length and fail there.
        if (util::utf8str::lengthUtf8(verifikationsId) > 250) {
            logLine(1, "TolkDaten: VerifikationsId in Nutzdatenblock \"", ticket, "\" enthaelt zu viele Zeichen");
            return rc::TOLK_VERIFIKATIONSID;
        }
        for (const char c : verifikationsId) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 33 || byte > 126) {
                logLine(1, "TolkDaten: VerifikationsId in Nutzdatenblock \"", ticket, "\" enthaelt unerlaubte Zeichen");
                return rc::TOLK_VERIFIKATIONSID;
            }
        }
    }

    const std::unique_ptr<morvelrules_48_0::ITolkDatenIterator> it(daten.createIterator());
    // Both sets live for the whole block: the first spares repeated lookups of a form, the second
    // finds duplicates across forms.
    std::set<std::string> gepruefteVordrucke;
    std::set<std::string> referenzIds;
    for (; it->hasNext(); it->next()) {
        const morvelrules_48_0::IIdentifier* id = it->getIdentifier();
        if (!id)
            continue;
        const std::string referenzId = it->getReferenzId();
        std::string fehler;
        if (!pruefeUuidFormat(referenzId, fehler)) {
            logLine(1, "TolkDaten: Nutzdatenblock \"", ticket, "\", ReferenzID von Feld \"", toXPath(*id),
                    "\" ist nicht im UUID-Format: ", fehler);
            return rc::TOLK_REFERENZID;
        }
        if (block.getWert(id).empty()) {
            logLine(1, "TolkDaten: Nutzdatenblock \"", ticket, "\", fuer das Feld \"", toXPath(*id),
                    "\" wurde eine ReferenzId aber kein Wert angegeben.");
            return rc::TOLK_REFERENZID;
        }
        // The leading slash is always there, so a length of 1 means that the path gave no first
        // step.
        const std::string vordruck = "/" + firstPathStep(*id);
        if (vordruck.size() <= 1) {
            logLine(4, "Name des Vordrucks konnte nicht bestimmt werden");
            return rc::INTERN;
        }
        // The ban on the form is looked up once per form: with 40 fields of one form, the
        // container is fetched for the first only. The form is remembered after it has passed.
        if (gepruefteVordrucke.count(vordruck) == 0) {
            const morvelrules_48_0::IMetaContainer* container = findMetaContainer(meta, vordruck);
            if (!container) {
                logLine(4, "Kann nicht auf Metacontainer zugreifen");
                return rc::INTERN;
            }
            if (hasAnnotation(metaParam(*container, "Annotation", kKeineTolkFelder))) {
                logLine(1, "TolkDaten: Fuer das Feld \"", id->getPath(), "\" darf keine ReferenzId angegeben werden.");
                return rc::TOLK_REFERENZID_VERBOTEN;
            }
            gepruefteVordrucke.insert(vordruck);
        }
        const morvelrules_48_0::IMetaFeld* feld = findMetaFeld(meta, id->getPath());
        if (!feld) {
            logLine(4, "Kann nicht auf Metafeld zugreifen");
            return rc::INTERN;
        }
        // A single field can be barred although its form is not, so this is asked for each field.
        if (hasAnnotation(*feld, kKeineTolkFelder)) {
            logLine(1, "TolkDaten: Fuer das Feld \"", id->getPath(), "\" darf keine ReferenzId angegeben werden.");
            return rc::TOLK_REFERENZID_VERBOTEN;
        }
        // The format check accepts both cases, hence the lower-casing: two ids that differ only in
        // case count as duplicates. The insert reports false when the id is already present.
        if (!referenzIds.insert(util::utf8str::toLowerUtf8(referenzId)).second) {
            logLine(1, "TolkDaten: Der Nutzdatenblock \"", ticket, "\" enthaelt mehrfach vorkommende ReferenzIDs");
            return rc::TOLK_REFERENZID_MEHRFACH;
        }
    }
    return rc::OK;
}

} // namespace tazu::ixo2
