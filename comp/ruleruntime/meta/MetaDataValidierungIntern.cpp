/*
 * Answers the questions of the rules about fields, containers and limits from a borrowed model.
 * The find helpers return null for an unknown name, and the require helpers turn that null into
 * std::invalid_argument; each public method picks the one that fits its contract. Most values
 * arrive as boost::any and must be cast to the exact type they were stored with. The limits for
 * Usb and Zeile come from two separate maps instead of the model.
 */
#include "ruleruntime/meta/MetaDataValidierungIntern.h"

#include <stdexcept>

#include "ruleruntime/meta/IMetaContainer.h"
#include "ruleruntime/meta/IMetaFeld.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "ruleruntime/meta/MetaFeld.h"

namespace morvelrules_48_0 {

// Only stores the pointers and reads nothing through them, so the model need not be complete at
// this point.
MetaDataValidierungIntern::MetaDataValidierungIntern(
    const MetaDatenartVZApp* meta, char dezimalTrenner,
    const std::vector<std::string>* usbIndexFeldNamen, long vz, const boost::gregorian::date* vzDatum,
    const std::map<std::string, long>* maxUsbByPfad, const std::map<std::string, long>* maxZeileByPfad)
    : meta(meta),
      dezimalTrenner(dezimalTrenner),
      usbIndexFeldNamen(usbIndexFeldNamen),
      vz(vz),
      vzDatum(vzDatum),
      maxUsbByPfad(maxUsbByPfad),
      maxZeileByPfad(maxZeileByPfad) {}

// The rules ask these per call: typed look-ups, no parameter list and no
// any on the way.
const IMetaFeld* MetaDataValidierungIntern::feldByName(const std::string& name) const {
    return meta->findFeld(name);
}

// A separate look-up from feldByName; which of the two a method uses decides which names it
// accepts.
const IMetaFeld* MetaDataValidierungIntern::feldByUniqueName(const std::string& name) const {
    return meta->findFeldEindeutig(name);
}

const IMetaContainer* MetaDataValidierungIntern::containerByPath(const std::string& path) const {
    return meta->getContainer(path);
}

// For callers that cannot go on without the container; the result is never null.
const IMetaContainer* MetaDataValidierungIntern::requireContainer(const std::string& path) const {
    const IMetaContainer* c = containerByPath(path);
    if (c == nullptr) {
        throw std::invalid_argument("Container <" + path + "> in Regelmenge nicht definiert");
    }
    return c;
}

const IMetaFeld* MetaDataValidierungIntern::requireFeldEindeutig(const std::string& name) const {
    const IMetaFeld* f = feldByUniqueName(name);
    if (f == nullptr) {
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    return f;
}

// The value must be held as std::string, otherwise any_cast throws boost::bad_any_cast. The result
// refers to the model's own value, so it is valid only while the model keeps that value.
const std::string& MetaDataValidierungIntern::modelText(const std::string& key) const {
    return boost::any_cast<const std::string&>(meta->getWert(key));
}

void MetaDataValidierungIntern::setLegalChars(const LegalCharSet& chars) {
    legalChars = chars;
}

const LegalCharSet& MetaDataValidierungIntern::getLegalChars() const {
    return legalChars;
}

const std::vector<std::string>& MetaDataValidierungIntern::getUsbIndexFeldNamen() const {
    return *usbIndexFeldNamen;
}

const boost::gregorian::date& MetaDataValidierungIntern::getVZDatum() const {
    return *vzDatum;
}

const std::string& MetaDataValidierungIntern::getAnwendung() const { return modelText("Anwendung"); }
const std::string& MetaDataValidierungIntern::getDatenart() const { return modelText("Datenart"); }
const std::string& MetaDataValidierungIntern::getVZ() const { return modelText("VZ"); }
const std::string& MetaDataValidierungIntern::getAppVersion() const { return modelText("AppVersion"); }
const std::string& MetaDataValidierungIntern::getVersion() const { return modelText("Version"); }

bool MetaDataValidierungIntern::isVZbasiert() const {
    return boost::any_cast<bool>(meta->getWert("VZbasiert"));
}

char MetaDataValidierungIntern::getDezimalTrenner() const {
    return dezimalTrenner;
}

// The stored year counts only for a model whose "VZbasiert" is true: with vz 2021 the result is
// then 2021, otherwise the fixed 2000.
long MetaDataValidierungIntern::getVZJahr() const {
    return isVZbasiert() ? vz : 2000;
}

// Fields are tried before containers, so a name that denotes both yields the field's path. A name
// that is neither throws from requireContainer.
std::string MetaDataValidierungIntern::getPfadName(const std::string& name) const {
    if (const MetaFeld* f = meta->findFeldEindeutig(name)) {
        return f->getPfadName();
    }
    return boost::any_cast<const std::string&>(requireContainer(name)->getWert("PfadName"));
}

std::string MetaDataValidierungIntern::getUniqueName(const std::string& name) const {
    if (const MetaFeld* f = meta->findFeld(name)) {
        return f->getUniqueName();
    }
    // A container has no separate unique name here; its path serves as one and is returned
    // unchanged.
    if (containerByPath(name) != nullptr) {
        return name;
    }
    throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
}

bool MetaDataValidierungIntern::hasFeld(const std::string& name) const {
    return feldByName(name) != nullptr;
}

bool MetaDataValidierungIntern::hasContainer(const std::string& path) const {
    return containerByPath(path) != nullptr;
}

// feld must not be null. The reference points to the list held by the field, not to a copy.
const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const IMetaFeld* feld) const {
    return boost::any_cast<const std::vector<long>&>(feld->getWert("MaxIndices"));
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const std::string& uniqueName) const {
    return getMaxIndices(requireFeldEindeutig(uniqueName));
}

const std::vector<long>& MetaDataValidierungIntern::getContainerMaxIndices(const std::string& path) const {
    return boost::any_cast<const std::vector<long>&>(requireContainer(path)->getWert("MaxIndices"));
}

int MetaDataValidierungIntern::getFeldnummer(const std::string& uniqueName) const {
    // The number must be stored as int; a long under this key would make any_cast throw.
    return boost::any_cast<int>(requireFeldEindeutig(uniqueName)->getWert(MetaFeld::KEY_Validierung));
}

bool MetaDataValidierungIntern::hasFeldEindeutig(const std::string& uniqueName) const {
    return feldByUniqueName(uniqueName) != nullptr;
}

bool MetaDataValidierungIntern::isHModel() const {
    // The model stores the opposite flag, so the answer is its negation.
    return !boost::any_cast<bool>(meta->getWert("A12DV"));
}

const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFields(const std::string& path) const {
    // The stored value is itself a pointer, set by MetaContainer to its live index field list,
    // hence the cast to a pointer type.
    return boost::any_cast<const std::vector<const IMetaFeld*>*>(requireContainer(path)->getWert("IndexFields"));
}

bool MetaDataValidierungIntern::isIndexField(const std::string& uniqueName) const {
    const IMetaFeld* f = feldByUniqueName(uniqueName);
    // An unknown name and a field without the key both count as false, so callers need no check
    // beforehand.
    return f != nullptr && metaWertOder<bool>(f->getWert("IndexField"), false);
}

bool MetaDataValidierungIntern::hasIndexFields() const {
    return boost::any_cast<bool>(meta->getWert("IndexFields"));
}

bool MetaDataValidierungIntern::isExplicitlyMandatory(const std::string& name) const {
    // A name that denotes no field is not mandatory.
    const IMetaFeld* f = feldByName(name);
    return f != nullptr && metaWertOder<bool>(f->getWert("ExplicitlyMandatory"), false);
}

// The throwing counterpart of hasFeld, using the same look-up.
const IMetaFeld* MetaDataValidierungIntern::getFeld(const std::string& name) const {
    const IMetaFeld* f = feldByName(name);
    if (f == nullptr) {
        throw std::invalid_argument("The set of fields does not contain <" + name + ">.");
    }
    return f;
}

// Mixes two kinds of names in one sorted set: unique names for fields and paths for containers. An
// entry that is equal in both appears once.
std::set<std::string> MetaDataValidierungIntern::getFeldUndContainerNamen(const std::string& path) const {
    std::set<std::string> namen = getFelderListe(path);
    const std::set<std::string> container = getContainerListe(path);
    namen.insert(container.begin(), container.end());
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getContainerListe(const std::string& path) const {
    std::set<std::string> result;
    // An unknown path gives an empty set, just like a container without children; hasContainer
    // tells the two apart. Only direct children are listed, so a caller that needs the whole
    // subtree must descend itself.
    if (const IMetaContainer* c = containerByPath(path)) {
        for (const IMetaContainer* kind : metaWertOder<std::vector<const IMetaContainer*>>(
                 c->getWert("ContainerListe"), {})) {
            result.insert(boost::any_cast<const std::string&>(kind->getWert("PfadName")));
        }
    }
    return result;
}

std::set<std::string> MetaDataValidierungIntern::getFelderListe(const std::string& path) const {
    std::set<std::string> result;
    // Lenient like getContainerListe. The list is there only once the container has published it
    // through schliesseListenAb; before that the fallback gives an empty set.
    if (const IMetaContainer* c = containerByPath(path)) {
        for (const IMetaFeld* f :
             metaWertOder<std::vector<const IMetaFeld*>>(c->getWert("FelderListe"), {})) {
            result.insert(boost::any_cast<const std::string&>(f->getWert("UniqueName")));
        }
    }
    return result;
}

long MetaDataValidierungIntern::getMaxUsb(const std::string& name) const {
    const auto it = maxUsbByPfad->find(name);
    // -2 means that the map has no entry, which keeps it distinct from the -1 that
    // ContainerBeschreibung uses for none.
    return it == maxUsbByPfad->end() ? -2 : it->second;
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
    // Uses the typed MetaFeld because the format is read through its accessor; null is the answer
    // for an unknown field.
    const MetaFeld* f = meta->getFeldByUniqueName(uniqueName);
    return f == nullptr ? nullptr : f->getFormat();
}

long MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const {
    const auto it = maxZeileByPfad->find(uniqueName);
    // A missing entry reads as 0, so it cannot be told from a stored 0.
    return it == maxZeileByPfad->end() ? 0 : it->second;
}

}  // namespace morvelrules_48_0
