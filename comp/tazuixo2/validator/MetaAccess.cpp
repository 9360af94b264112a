/*
 * Unwraps the meta model's boost::any answers into concrete types and finds fields and containers
 * by path. any_cast matches the stored type exactly, so the readers try the known forms one after
 * another. The finders ask the typed model where there is one; otherwise they send a parameter
 * query and unwrap its answer with the same readers. Lists are returned as copies, but their
 * elements still point to the model's objects and must not be deleted.
 */
#include "tazuixo2/validator/MetaAccess.h"

#include "ruleruntime/meta/AnnotationAnswer.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"
#include "ruleruntime/meta/MetaFeld.h"

namespace tazu::ixo2 {

namespace mr = morvelrules_48_0;

// The strict reader: an empty value and a null character pointer give an empty text, while a
// number, for example, throws at the last line.
std::string metaText(const boost::any& value) {
    if (value.empty())
        return std::string();
    if (const auto* text = boost::any_cast<std::string>(&value))
        return *text;
    if (const auto* text = boost::any_cast<const char*>(&value))
        return *text ? std::string(*text) : std::string();
    return boost::any_cast<std::string>(value);  // throws bad_any_cast
}

// Unlike metaText it answers false for an empty value and for other types, leaving out unchanged.
// A null character pointer still counts as a text, an empty one.
bool tryMetaText(const boost::any& value, std::string& out) {
    if (const auto* text = boost::any_cast<std::string>(&value)) {
        out = *text;
        return true;
    }
    if (const auto* text = boost::any_cast<const char*>(&value)) {
        out = *text ? std::string(*text) : std::string();
        return true;
    }
    return false;
}

// isBool lets the caller tell a stored false from a value that is no bool at all.
bool metaBool(const boost::any& value, bool& isBool) {
    if (const auto* b = boost::any_cast<bool>(&value)) {
        isBool = true;
        return *b;
    }
    isBool = false;
    return false;
}

// Constness is part of the stored type, hence two casts. Other types give null here instead of an
// exception.
const mr::IMetaFeld* metaFeldOf(const boost::any& value) {
    if (const auto* f = boost::any_cast<const mr::IMetaFeld*>(&value))
        return *f;
    if (const auto* f = boost::any_cast<mr::IMetaFeld*>(&value))
        return *f;
    return nullptr;
}

const mr::IMetaContainer* metaContainerOf(const boost::any& value) {
    if (const auto* c = boost::any_cast<const mr::IMetaContainer*>(&value))
        return *c;
    if (const auto* c = boost::any_cast<mr::IMetaContainer*>(&value))
        return *c;
    return nullptr;
}

std::vector<const mr::IMetaContainer*> metaContainerListe(const boost::any& value) {
    if (const auto* l = boost::any_cast<std::vector<const mr::IMetaContainer*>>(&value))
        return *l;
    if (const auto* l = boost::any_cast<const std::vector<const mr::IMetaContainer*>*>(&value))
        return *l ? **l : std::vector<const mr::IMetaContainer*>();
    // Vectors of const and of non-const pointers are unrelated types, so this form has to be
    // converted element by element.
    if (const auto* l = boost::any_cast<std::vector<mr::IMetaContainer*>>(&value))
        return std::vector<const mr::IMetaContainer*>(l->begin(), l->end());
    return {};
}

std::vector<const mr::IMetaFeld*> metaFelderListe(const boost::any& value) {
    if (const auto* l = boost::any_cast<std::vector<const mr::IMetaFeld*>>(&value))
        return *l;
    if (const auto* l = boost::any_cast<const std::vector<const mr::IMetaFeld*>*>(&value))
        return *l ? **l : std::vector<const mr::IMetaFeld*>();
    if (const auto* l = boost::any_cast<std::vector<mr::IMetaFeld*>>(&value))
        return std::vector<const mr::IMetaFeld*>(l->begin(), l->end());
    return {};
}

std::vector<std::string> metaTextListe(const boost::any& value) {
    if (const auto* l = boost::any_cast<std::vector<std::string>>(&value))
        return *l;
    if (const auto* l = boost::any_cast<const std::vector<std::string>*>(&value))
        return *l ? **l : std::vector<std::string>();
    return {};
}

// The parameter travels as a std::string inside the any; a receiver casting to const char* would
// not find it.
boost::any metaParam(const mr::IMetaDatenartVZApp& meta, const std::string& key, const std::string& parameter) {
    return meta.getWertParams(key, mr::MetaParameter{boost::any(parameter)});
}

boost::any metaParam(const mr::IMetaContainer& container, const std::string& key, const std::string& parameter) {
    return container.getWertParams(key, mr::MetaParameter{boost::any(parameter)});
}

boost::any metaParam(const mr::IMetaFeld& feld, const std::string& key, const std::string& parameter) {
    return feld.getWertParams(key, mr::MetaParameter{boost::any(parameter)});
}

const mr::IMetaFeld* findMetaFeld(const mr::IMetaDatenartVZApp& meta, const std::string& path) {
    if (const mr::MetaDatenartVZApp* modell = meta.getModell())
        return modell->findFeld(path);
    return metaFeldOf(metaParam(meta, "MetaFeld", path));
}

// Once a model exists its answer is final: a null from it does not lead to the parameter query.
const mr::IMetaContainer* findMetaContainer(const mr::IMetaDatenartVZApp& meta, const std::string& path) {
    if (const mr::MetaDatenartVZApp* modell = meta.getModell())
        return modell->getContainer(path);
    return metaContainerOf(metaParam(meta, "MetaContainer", path));
}

bool hasAnnotation(const boost::any& answer) {
    return mr::isAnnotationGiven(answer);
}

bool hasAnnotation(const mr::IMetaFeld& feld, const std::string& name) {
    // Fields of another class make the cast null and take the generic query. An annotation with an
    // empty text counts as not given.
    if (const auto* typed = dynamic_cast<const mr::MetaFeld*>(&feld)) {
        const std::string* wert = typed->findAnnotation(name);
        return wert != nullptr && !wert->empty();
    }
    return hasAnnotation(metaParam(feld, "Annotation", name));
}

std::string eingefuegtKennzeichenOf(const mr::IMetaFeld& feld) {
    if (const auto* typed = dynamic_cast<const mr::MetaFeld*>(&feld))
        return typed->getEingefuegtKennzeichen();
    return metaText(feld.getWert("EingefuegtKennzeichen"));
}

} // namespace tazu::ixo2
