/*
 * Describes one field and answers questions about it from three sources: its own MetaEntity, its
 * format object and the data type that owns it. The constructor stores the plain values, and
 * initIndexDaten must follow once the containers exist, because findSbKz relies on the index
 * limits and table it builds. getWert returns references, so derived values are computed once and
 * kept in the object. Checking and converting both run through the format, with settings taken
 * from the data type.
 */
#include "ruleruntime/meta/MetaFeld.h"

#include <algorithm>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/replace.hpp>

#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/formats/Utf8Text.h"
#include "ruleruntime/formats/FeldWertPruefung.h"
#include "ruleruntime/formats/FormatDefinitionDatum.h"
#include "ruleruntime/formats/FormatDefinitionDatumBereich.h"
#include "ruleruntime/formats/FormatDefinitionString.h"
#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"
#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/ErgebnisFacade.h"
#include "ruleruntime/meta/FormalUngueltigException.h"
#include "ruleruntime/meta/IMetaContainer.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/LoggerImpl.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "ruleruntime/meta/ValidType.h"
#include "ruleruntime/meta/ValidationLogger.h"

namespace morvelrules_48_0 {

const char* const MetaFeld::KEY_Validierung = "Validierung";

namespace {

const char* const kFeldKeys[] = {
    "Name", "PfadName", "MaxZeile", "MaxLaenge", "MinLaenge", "Feldtyp", "Fehlertext",
    "Nachkommastellen", "Format", "WertWahr", "WertFalsch", "EnumerationWerte", "DezimalTrenner",
    "FormatKennzeichen", "UniqueName", "Sonderdruck", "EingefuegtKennzeichen", "ErsteSeiteFeld",
    "EnumerationFreitextBezeichnung", "VordruckZeilennummer", "MaxIndices",
    "EnumerationOberflaechenwerte", "SValue", "ExplicitlyMandatory", "EnumerationCategoryValues",
    "InterneNr", "Validierung", "TransientField", "SbKzRepetition1", "SbKz",
    "IndexFieldRequired4SbKzQuery", "IndexField", "HierarchyLevel4UsbMapping", "Annotation", nullptr};

const MetaEntity::PermittedKeys& permittedKeys() {
    static const MetaEntity::PermittedKeys keys = MetaEntity::permittedKeysOf(kFeldKeys);
    return keys;
}

// These keys are answered by the format and their slots in the entity stay empty. A format key
// left out here would reach the entity and read as empty. The array has no closing nullptr because
// isFormatKey searches it with std::begin and std::end.
const char* const kFormatKeys[] = {"MinLaenge", "MaxLaenge", "Feldtyp", "Fehlertext",
                                   "Nachkommastellen", "Format", "WertWahr", "WertFalsch",
                                   "EnumerationWerte", "EnumerationOberflaechenwerte",
                                   "EnumerationCategoryValues", "SValue"};

using CategoryValues = std::map<std::string, std::map<std::string, std::string>>;

bool isFormatKey(const std::string& key) {
    return std::find(std::begin(kFormatKeys), std::end(kFormatKeys), key) != std::end(kFormatKeys);
}

std::string text(const char* t) {
    return t != nullptr ? std::string(t) : std::string();
}

// findSbKz returns a reference, so its answer for "no match" needs an object that outlives the
// call.
const SbKzPaar& leeresPaar() {
    static const SbKzPaar paar;
    return paar;
}

// Lengths are held as int by most formats and as long by some.
int alsInt(const boost::any& value) {
    if (const int* i = boost::any_cast<int>(&value)) return *i;
    if (const long* l = boost::any_cast<long>(&value)) return static_cast<int>(*l);
    // An empty any or another type counts as length 0.
    return 0;
}

int utf8Laenge(const std::string& t) {
    return static_cast<int>(utf8Length(t));
}

std::vector<std::string> enumerationWerte(const IMetaFeld& feld) {
    return metaWertOder<std::vector<std::string>>(feld.getWert("EnumerationWerte"), {});
}

}  // namespace

// The SbKz entries are kept as a pointer into the description, which must still exist when
// initIndexDaten reads them. "MaxIndices" and "SbKz" are unset until that call.
MetaFeld::MetaFeld(const MetaDatenartVZApp* datenart, const FeldBeschreibung* b,
                   const AnnotationMap& annotationen)
    : datenart(datenart),
      pfadName(text(b->pfadName)),
      uniqueName(text(b->uniqueName)),
      eingefuegtKennzeichen(text(b->eingefuegtKennzeichen)),
      format(createFormatDefinition(b->formatCode, b->formatParameter, *datenart)),
      entity(permittedKeys()),
      sbKzAnzahl(b->sbKzAnzahl),
      sbKz(b->sbKz) {
    entity.setOwner(this);
    const std::string& pfad = pfadName;
    if (!format) {
        // A field without a format could not be checked at all; the
        // description is faulty and the model is not built.
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << "Unbekannter Formatcode " << b->formatCode << " fuer das Feld '" << pfad << "'.";
        throw std::invalid_argument(out.str());
    }
    const auto slash = pfad.rfind('/');
    // "/A/B/F" gives the name "F".
    entity.setWert("Name", slash == std::string::npos ? pfad : pfad.substr(slash + 1));
    entity.setWert("UniqueName", uniqueName);
    entity.setWert("PfadName", pfadName);
    // The casts fix the type held by the any. initIndexDaten reads this value back as long, and
    // any_cast would throw for any other integer type.
    entity.setWert("MaxZeile", static_cast<long>(b->maxZeile));
    // One key with two uses: getWert returns this number, while getWertParams takes the same key
    // as a request to check a value.
    entity.setWert(KEY_Validierung, static_cast<int>(b->interneNr));
    entity.setWert("FormatKennzeichen", text(b->formatKennzeichen));
    entity.setWert("EingefuegtKennzeichen", eingefuegtKennzeichen);
    entity.setWert("Sonderdruck", text(b->sonderdruck));
    entity.setWert("ErsteSeiteFeld", b->ersteSeiteFeld);
    entity.setWert("VordruckZeilennummer", text(b->vordruckZeilennummer));
    entity.setWert("TransientField", b->transientField);
    entity.setWert("ExplicitlyMandatory", b->explicitlyMandatory);
    // Only the text is stored, since the field it refers to may not be registered yet. getWert
    // resolves it on the first read.
    entity.setWert("IndexFieldRequired4SbKzQuery", text(b->indexFieldRequired4SbKzQuery));
    entity.setWert("IndexField", b->indexField);
    entity.setWert("HierarchyLevel4UsbMapping", static_cast<int>(b->hierarchyLevel4UsbMapping));
    if (b->sbKzRepetition1 != nullptr) {
        std::vector<long> liste(b->sbKzRepetition1, b->sbKzRepetition1 + b->sbKzRepetition1Anzahl);
        entity.setWert("SbKzRepetition1", liste);
    }
    if (!annotationen.empty()) {
        entity.setWert("Annotation", annotationen);
    }
}

MetaFeld::~MetaFeld() = default;

void MetaFeld::initIndexDaten(const MetaDatenartVZApp& art) {
    const std::string& pfad = boost::any_cast<const std::string&>(entity.getWert("PfadName"));
    std::vector<long> maxIndices;
    // The search starts at 1 to skip the leading slash. For "/A/B/F" it visits "/A" and then
    // "/A/B". A path without a container, or a container without a MaxIndex, adds no entry.
    for (std::string::size_type pos = pfad.find('/', 1); pos != std::string::npos;
         pos = pfad.find('/', pos + 1)) {
        if (const IMetaContainer* c = art.getContainer(pfad.substr(0, pos))) {
            const boost::any& maxIndex = c->getWert("MaxIndex");
            if (!maxIndex.empty()) maxIndices.push_back(boost::any_cast<long>(maxIndex));
        }
    }
    // The field's own row limit comes last, so the list is ordered from the outermost container
    // inwards and has at least one entry.
    maxIndices.push_back(boost::any_cast<long>(entity.getWert("MaxZeile")));
    entity.setWert("MaxIndices", maxIndices);

    SbKzTabelle tabelle;
    for (std::uint32_t i = 0; i < sbKzAnzahl && sbKz != nullptr; ++i) {
        const SbKzEintrag& e = sbKz[i];
        const std::int32_t werte[] = {e.index1, e.index2, e.index3, e.index4, e.index5};
        std::size_t naechster = 0;
        std::vector<long> key;
        // An entry carries five index values, which are dealt out in turn to the levels that can
        // repeat; the others get 1. With limits 1, 3, 10 and index1 = 2, index2 = 7, the key is 1,
        // 2, 7. Repeating levels beyond the fifth also get 1.
        for (const long max : maxIndices) {
            if (max <= 1 || naechster >= 5) {
                key.push_back(1);
            } else {
                key.push_back(werte[naechster++]);
            }
        }
        // Entries that lead to the same key overwrite each other, and the last one stays.
        tabelle[key] = SbKzPaar(text(e.sbKz), text(e.wert));
    }
    entity.setWert("SbKz", tabelle);
}

const std::set<std::string>& MetaFeld::getSchluessel() const {
    return entity.getSchluessel();
}

const std::string& MetaFeld::getName() const {
    return boost::any_cast<const std::string&>(entity.getWert("Name"));
}

// Yields an empty text if the format has no "Feldtyp" held as std::string, so comparisons with
// type names then simply fail.
std::string MetaFeld::feldtyp() const {
    return metaWertOder<std::string>(format->getParameter("Feldtyp"), std::string());
}

char MetaFeld::dezimalTrenner() const {
    return metaWertOder<char>(datenart->getWert("Dezimaltrenner"), ',');
}

// The data type stores "VZ" as text and leaves it unset for year 0. An unset value, as well as
// text that std::stol rejects, gives 2000.
long MetaFeld::getVZJahr() const {
    const std::string* vz = boost::any_cast<std::string>(&datenart->getWert("VZ"));
    if (vz == nullptr) {
        return 2000;
    }
    try {
        return std::stol(*vz);
    } catch (const std::exception&) {
        return 2000;
    }
}

// The result is a reference, so values that are not stored elsewhere are placed in members.
// boost::call_once lets several threads read the same field while the value is computed a single
// time; if the computation throws, the next call tries again.
const boost::any& MetaFeld::getWert(const std::string& key) const {
    // The separator belongs to the data type, whose key is spelled with a small t. The field's own
    // slot for this key is not filled.
    if (key == "DezimalTrenner") {
        return datenart->getWert("Dezimaltrenner");
    }
    if (key == "Name") {
        boost::call_once(name.flag, [this] { name.wert = getName(); });
        return name.wert;
    }
    if (key == "IndexFieldRequired4SbKzQuery") {
        boost::call_once(indexFeld.flag, [this] {
            const std::string& gespeichert =
                boost::any_cast<const std::string&>(entity.getWert("IndexFieldRequired4SbKzQuery"));
            // The cast names const IMetaFeld* because getWertParams wraps the pointer in that
            // type. The cached pointer may be null when no field matches.
            indexFeld.wert = boost::any_cast<const IMetaFeld*>(
                datenart->getWertParams("MetaFeld", MetaParameter{gespeichert}));
        });
        return indexFeld.wert;
    }
    if (!isFormatKey(key)) {
        return entity.getWert(key);
    }
    const std::string typ = feldtyp();
    if (key == "EnumerationCategoryValues") {
        boost::call_once(categoryValues.flag, [this, &typ] {
            // Other types get an empty map instead of an empty any, so a caller can cast the
            // result without testing the field type.
            categoryValues.wert = typ == "Enumeration"
                                      ? format->getParameter("EnumerationCategoryValues")
                                      : boost::any(CategoryValues());
        });
        return categoryValues.wert;
    }
    const auto* stringFormat = dynamic_cast<const FormatDefinitionString*>(format.get());
    if (key == "Fehlertext" && typ == "Enumeration") {
        boost::call_once(enumFehlertext.flag, [this, stringFormat] {
            enumFehlertext.wert = stringFormat != nullptr ? boost::any(stringFormat->getFehlertext())
                                                          : format->getParameter("Fehlertext");
        });
        return enumFehlertext.wert;
    }
    if (key == "MinLaenge" || key == "MaxLaenge") {
        if (typ == "Enumeration") {
            boost::call_once(enumLaengen.flag, [this] {
                const std::vector<std::string> werte =
                    metaWertOder<std::vector<std::string>>(format->getParameter("EnumerationWerte"), {});
                // Starting from the largest int lets the first value set the minimum. An empty
                // list starts from 0, otherwise that largest int would be returned as the length.
                int kleinste = werte.empty() ? 0 : std::numeric_limits<int>::max();
                int groesste = 0;
                for (const std::string& w : werte) {
                    kleinste = std::min(kleinste, utf8Laenge(w));
                    groesste = std::max(groesste, utf8Laenge(w));
                }
                // Both limits come from the same pass over the values but live in two members,
                // because the caller needs a reference to one of them. For "1", "10" and "100"
                // they are 1 and 3.
                enumLaengen.wert = kleinste;
                enumMaxLaenge = groesste;
            });
            return key == "MinLaenge" ? enumLaengen.wert : enumMaxLaenge;
        }
        if (typ == "String" && stringFormat != nullptr) {
            // Minimum and maximum have separate caches, so reading one does not mark the other as
            // computed. The value is stored as int, a type alsInt can read.
            const Cache& cache = key == "MinLaenge" ? stringMinLaenge : stringMaxLaenge;
            const bool min = key == "MinLaenge";
            boost::call_once(cache.flag, [&cache, stringFormat, min] {
                cache.wert = static_cast<int>(min ? stringFormat->getMinLaenge() : stringFormat->getMaxLaenge());
            });
            return cache.wert;
        }
    }
    return format->getParameter(key);
}

// For the validation key, the first parameter is the value as std::string and the optional second
// one a const IDefdatenSteuernummer*; another type makes any_cast throw. The result is true for an
// accepted value, and a refused one is reported by an exception instead of false.
// ValidTypeNichtGeprueft says that no check took place.
boost::any MetaFeld::getWertParams(const std::string& key, const MetaParameter& params) const {
    if (key == KEY_Validierung) {
        if (params.empty()) {
            throw std::runtime_error(
                "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
        }
        const std::string wert = boost::any_cast<std::string>(params[0]);
        const IDefdatenSteuernummer* defdaten = nullptr;
        if (params.size() >= 2) {
            defdaten = boost::any_cast<const IDefdatenSteuernummer*>(params[1]);
        } else {
            const std::string typ = feldtyp();
            if (typ == "Steuernummer" || typ == "Laenderkuerzel" || typ == "Bundesfinanzamtsnummer" ||
                typ == "Bundessteuernummer") {
                return ValidTypeNichtGeprueft;  // these types need the host's tax-office data
            }
        }
        const std::string& pfad = boost::any_cast<const std::string&>(entity.getWert("PfadName"));
        const RtExternalIdentifier id(pfad, std::vector<int>{1, 1}, 1);
        const DarstellungsEinstellungen einstellungen(dezimalTrenner(), DarstellungsInformation(),
                                                      static_cast<int>(getVZJahr()));
        const LoggerImpl stumm;
        const ValidationLogger logger(&stumm);
        DatenImpl daten;
        ErgebnisFacade ergebnis;
        // The check receives addresses of the local objects above, so they must stay alive until
        // it returns. The results collected in them are dropped; only the return code counts.
        const FeldWertPruefung pruefung{wert, &id, &ergebnis, false, &einstellungen, defdaten, &logger, &daten};
        if (format->check(pruefung, *datenart->getMetaDataValidierung()) == 1) {
            throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + pfad + "' nicht gueltig.");
        }
        return true;
    }
    if (key == "MaxLaenge" || key == "MinLaenge") {
        if (params.size() >= 2) {
            throw std::runtime_error(
                "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
        }
        const std::string typ = feldtyp();
        // The prefixes cover "Datum", "DatumBereich", "Ja" and "JaNein", whose length depends on
        // how the value is displayed. For other types a single parameter is ignored and the usual
        // length is returned.
        if (params.size() == 1 && (boost::starts_with(typ, "Datum") || boost::starts_with(typ, "Ja"))) {
            const auto* info = boost::any_cast<DarstellungsInformation>(&params[0]);
            if (info == nullptr) {
                throw std::runtime_error(
                    "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
            }
            return getDarstellungsLaenge(key, *info);
        }
        return getWert(key);
    }
    if (key == "Annotation") {
        return entity.getAnnotationWert(key, params);
    }
    return getWert(key);
}

// Works out the length under the given display settings, where the text "null" means that no
// display text is set for a truth value.
int MetaFeld::getDarstellungsLaenge(const std::string& key, const DarstellungsInformation& info) const {
    const DarstellungsEinstellungen e(dezimalTrenner(), info, static_cast<int>(getVZJahr()));
    const bool max = key == "MaxLaenge";
    const std::string typ = feldtyp();
    if (typ == "Ja") {
        // This type has a single text, so its minimum and maximum length are equal when a display
        // text is set.
        return e.getWertWahr() != "null" ? utf8Laenge(e.getWertWahr()) : alsInt(getWert(key));
    }
    if (typ == "JaNein") {
        // Each of the two texts falls back to the format on its own, so a display text for one can
        // be combined with the stored text for the other. With "Ja" and "Nein" the maximum is 4
        // and the minimum 2.
        const int t = e.getWertWahr() != "null"
                          ? utf8Laenge(e.getWertWahr())
                          : utf8Laenge(metaWertOder<std::string>(getWert("WertWahr"), std::string()));
        const int f = e.getWertFalsch() != "null"
                          ? utf8Laenge(e.getWertFalsch())
                          : utf8Laenge(metaWertOder<std::string>(getWert("WertFalsch"), std::string()));
        return max ? std::max(t, f) : std::min(t, f);
    }
    const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format.get());
    // A type that starts with "Datum" but has no date format behind it, like any other type
    // reaching this point, keeps its ordinary length.
    if (datum == nullptr) {
        return alsInt(getWert(key));
    }
    if (typ == "DatumBereich") {
        const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format.get());
        const std::string trenner = bereich != nullptr ? bereich->getBereichsTrenner() : std::string();
        return max ? e.dateRangeDisplayLength(datum->getDatumFormat(), trenner)
                   : e.dateRangeDisplayLengthPlain(datum->getDatumFormat(), trenner);
    }
    return max ? e.dateDisplayLength(datum->getDatumFormat()) : e.dateDisplayLengthPlain(datum->getDatumFormat());
}

// Returns an empty text for an accepted value and otherwise the first message the check recorded.
// konvertiereWert decides by that emptiness whether to throw.
std::string MetaFeld::pruefeFormal(const std::string& wert, const DarstellungsEinstellungen& einstellungen,
                                   const IDefdatenSteuernummer* defdaten) const {
    const RtExternalIdentifier id(getName(), std::vector<int>{1, 1}, -2);
    const LoggerImpl stumm;
    const ValidationLogger logger(&stumm);
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    const FeldWertPruefung pruefung{wert, &id, &ergebnis, false, &einstellungen, defdaten, &logger, &daten};
    if (format->check(pruefung, *datenart->getMetaDataValidierung()) == 1) {
        const auto eintraege = ergebnis.getEintraege();
        // A refusal without any entry still needs a non-empty text, otherwise the caller would
        // take it for success.
        return eintraege.empty() ? std::string("ungueltig") : eintraege.front().text;
    }
    return std::string();
}

std::string MetaFeld::konvertiereWert(const std::string& wert, const DarstellungsInformation* info,
                                      bool inDarstellung, const IDefdatenSteuernummer* defdaten) const {
    const auto* stringFormat = dynamic_cast<const FormatDefinitionString*>(format.get());
    // Such formats return the value untouched: no check is made and line breaks stay as they are,
    // because the replacement of "\r\n" comes later.
    if (stringFormat != nullptr && stringFormat->keepsRawValue()) {
        return wert;
    }
    const int jahr = static_cast<int>(getVZJahr());
    // Without display information the defaults apply, together with the separator and year of the
    // data type.
    const DarstellungsEinstellungen e(dezimalTrenner(), info != nullptr ? *info : DarstellungsInformation(), jahr);
    const std::string v = boost::replace_all_copy(wert, "\r\n", "\n");
    std::string fehler;
    std::string intern;
    if (inDarstellung) {
        // On the way to the display form the input is still in internal form, so it is checked
        // against default display settings and not against the requested ones.
        fehler = pruefeFormal(v, DarstellungsEinstellungen(dezimalTrenner(), DarstellungsInformation(), jahr),
                              defdaten);
    } else if (feldtyp() != "Steuernummer") {
        fehler = pruefeFormal(v, e, defdaten);
    } else {
        // This type is converted before it is checked, and the result is kept so that a second
        // conversion is normally avoided. It is returned only after the check has passed.
        intern = format->convert(v, e, false, defdaten);
        fehler = pruefeFormal(v, e, defdaten);
    }
    if (!fehler.empty()) {
        throw FormalUngueltigException("Der Wert '" + v +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + fehler);
    }
    if (!intern.empty()) {
        return intern;
    }
    // Reached for the other types, for output to the display form, and when the early conversion
    // above gave an empty text.
    return format->convert(v, e, inDarstellung, defdaten);
}

// Builds a key in the form initIndexDaten used and looks it up. Indices count from 1 and there
// must be one per entry of "MaxIndices"; a wrong count, an index out of range or an index value
// that doesn't fit gives the empty pair, not an exception. If initIndexDaten has not run, the
// casts of the stored lists throw. The returned reference points into the field's own table or to
// the static empty pair.
const SbKzPaar& MetaFeld::findSbKz(const std::vector<long>& indices, const std::string& indexWert) const {
    const IMetaFeld* x = boost::any_cast<const IMetaFeld*>(getWert("IndexFieldRequired4SbKzQuery"));
    const std::vector<long>& maxIndices = boost::any_cast<const std::vector<long>&>(entity.getWert("MaxIndices"));
    if (indices.size() != maxIndices.size()) {
        return leeresPaar();
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 1 || indices[i] > maxIndices[i]) return leeresPaar();
    }
    std::vector<std::string> werte;
    // Without an index field a non-empty index value has nothing to refer to, so it counts as no
    // match. With one, the value must be among that field's enumeration values.
    if (x == nullptr) {
        if (!indexWert.empty()) return leeresPaar();
    } else {
        werte = enumerationWerte(*x);
        if (std::find(werte.begin(), werte.end(), indexWert) == werte.end()) return leeresPaar();
    }
    const SbKzTabelle& tabelle = boost::any_cast<const SbKzTabelle&>(entity.getWert("SbKz"));
    if (tabelle.empty()) {
        return leeresPaar();
    }
    std::vector<long> key = indices;
    if (x != nullptr) {
        const std::string& xPfad = boost::any_cast<const std::string&>(x->getWert("PfadName"));
        // Counting slashes gives the zero-based level of the container that holds the index field:
        // "/A/B/X" has three, so the position is 1, the entry of "/A/B" when both containers have
        // a MaxIndex. A field directly below the root gives -1 and leaves the key unchanged.
        const long position = static_cast<long>(std::count(xPfad.begin(), xPfad.end(), '/')) - 2;
        if (position >= 0 && static_cast<std::size_t>(position) < key.size()) {
            // The index passed by the caller is replaced by the one-based place of the value, so
            // "b" in the list "a", "b", "c" becomes 2. The caller's index must still have passed
            // the range check above.
            key[position] = static_cast<long>(std::find(werte.begin(), werte.end(), indexWert) - werte.begin()) + 1;
        }
    }
    // The positions listed here count from 0 and are set to 1 after the index value has been
    // entered, so they take precedence over it. With the key 2, 3 and the list holding 1, the key
    // becomes 2, 1; positions outside the key are skipped.
    for (const long p : metaWertOder<std::vector<long>>(entity.getWert("SbKzRepetition1"), {})) {
        if (p >= 0 && static_cast<std::size_t>(p) < key.size()) key[p] = 1;
    }
    const auto it = tabelle.find(key);
    return it == tabelle.end() ? leeresPaar() : it->second;
}

// An empty text means either that nothing matched or that the matching entry has no text; the two
// cases can't be told apart here, nor in getSbKzWert.
const std::string& MetaFeld::getSbKz(const std::vector<long>& indices, const std::string& indexWert) const {
    return findSbKz(indices, indexWert).first;
}

const std::string& MetaFeld::getSbKzWert(const std::vector<long>& indices, const std::string& indexWert) const {
    return findSbKz(indices, indexWert).second;
}

}  // namespace morvelrules_48_0
