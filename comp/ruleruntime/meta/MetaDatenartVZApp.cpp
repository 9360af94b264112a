/*
 * Turns static description tables for containers and fields into a linked model of metadata
 * objects, then answers lookups by key, path or unique name. The constructor does nearly all the
 * work in a fixed order: containers, fields, the index fields of the top containers, the data
 * type's own key values and last the validation object. Plain values sit in a MetaEntity that
 * getWert reads, while getWertParams serves the keys that need a parameter by searching the maps
 * the constructor filled. After construction the setters replace only the XML reader and writer.
 */
#include "ruleruntime/meta/MetaDatenartVZApp.h"

#include <locale>
#include <sstream>
#include <stdexcept>

#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/meta/IXMLReader.h"
#include "ruleruntime/meta/IXMLWriter.h"
#include "ruleruntime/meta/MetaContainer.h"
#include "ruleruntime/meta/MetaDataValidierungIntern.h"
#include "ruleruntime/meta/MetaFeld.h"

namespace morvelrules_48_0 {

const char* const MetaDatenartVZApp::KEY_MetaContainer = "MetaContainer";
const char* const MetaDatenartVZApp::KEY_MetaFeld = "MetaFeld";
const char* const MetaDatenartVZApp::KEY_MetaFeldUnique = "MetaFeldEindeutig";

namespace {

// A key missing from this list makes entity.setWert throw, so a new setWert call in the
// constructor needs its key here first. The closing nullptr ends the scan in permittedKeysOf.
const char* const kDatenartKeys[] = {
    "Datenart", "VZ", "AppVersion", "Anwendung", "Version", "BranchUrsprung", "Dezimaltrenner",
    "VZbasiert", "MetaContainer", "ContainerListe", "MetaFeld", "XMLReader", "XMLWriter",
    "IndexFields", "eXMLRootGroupLevelAsRoot", "eXMLRootElementName",
    "eXMLSchemaSpecificationVersion", "DVLNamespace", "AnhaengeVersion", "AnhaengeNamespace",
    "A12DV", "Annotation", "ALL_AnnotatedEntities", nullptr};

// MetaEntity keeps only a pointer to these keys, so they live in a function-local static that
// outlasts the call and is shared by all instances.
const MetaEntity::PermittedKeys& permittedKeys() {
    static const MetaEntity::PermittedKeys keys = MetaEntity::permittedKeysOf(kDatenartKeys);
    return keys;
}

std::string text(const char* t) {
    return t != nullptr ? std::string(t) : std::string();
}

// "/A/B" gives "/A". Both "/A" and a path without a slash give an empty text, which the
// constructor takes as having no parent.
std::string parentPath(const std::string& path) {
    const auto pos = path.rfind('/');
    return pos == std::string::npos ? std::string() : path.substr(0, pos);
}

std::string lastSegment(const std::string& path) {
    const auto pos = path.rfind('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

// The text between the leading "/" and the next one.
std::string firstSegment(const std::string& path) {
    // A path without a leading slash works too: "/A/B" and "A/B" both give "A". The second
    // argument of substr is a count, hence end - start.
    const std::string::size_type start = path.empty() || path[0] != '/' ? 0 : 1;
    const auto end = path.find('/', start);
    return path.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The result refers into params, so it is valid only as long as the caller's parameter list. The
// pointer form of any_cast yields null on a mismatch instead of throwing, which lets the caller's
// own message be used; the held type must be exactly std::string, so a const char* is refused.
const std::string& textParameter(const MetaParameter& params, const char* countError,
                                 const char* typeError) {
    if (params.size() != 1) {
        throw std::runtime_error(countError);
    }
    const std::string* t = boost::any_cast<std::string>(&params[0]);
    if (t == nullptr) {
        throw std::runtime_error(typeError);
    }
    return *t;
}

}  // namespace

// A null list gives an empty map, and the entry with a null name ends the list. When a name occurs
// twice, the later value wins.
AnnotationMap leseAnnotationen(const AnnotationsEintrag* eintraege) {
    AnnotationMap map;
    for (const AnnotationsEintrag* e = eintraege; e != nullptr && e->name != nullptr; ++e) {
        map[e->name] = text(e->wert);
    }
    return map;
}

// Member functions are called and this is handed to the fields while the object is still being
// built, so the steps below depend on their order. tabellenCache is set in the initialiser list
// because the format of a field may ask for it as soon as that field is created.
MetaDatenartVZApp::MetaDatenartVZApp(const DatenartBeschreibung& b,
                                     const FeldBeschreibung* const* feldTabellen,
                                     const ContainerBeschreibung* containerTabelle,
                                     const ITableCache* tabellenCache)
    : entity(permittedKeys()), tabellenCache(tabellenCache) {
    entity.setOwner(this);
    referenzDatum = boost::gregorian::date(b.vzJahr, 1, 1);
    {
        std::ostringstream out;
        // The classic locale keeps the number free of digit grouping, so 2020 can't turn into
        // "2.020" under another global locale. With the parts "X", "Y", 2020 and "Z" the name
        // becomes "X_Y_2020_Z".
        out.imbue(std::locale::classic());
        out << text(b.anwendung) << '_' << text(b.datenart) << '_';
        if (b.vzBasiert) {
            out << b.vz;
        } else {
            out << text(b.appVersion);
        }
        out << '_' << text(b.laufzeitVersion);
        name = out.str();
    }

    for (const ContainerBeschreibung* c = containerTabelle; c != nullptr && c->pfadName != nullptr; ++c) {
        const std::string pfad = c->pfadName;
        const AnnotationMap annotationen = leseAnnotationen(c->annotationen);
        registriereAnnotationen(pfad, annotationen);
        auto container = std::make_unique<MetaContainer>(*c, annotationen);
        MetaContainer* neu = container.get();
        containerByPfad[pfad] = std::move(container);
        const std::string eltern = parentPath(pfad);
        // The lookup sees only containers already read, so the table has to list a parent before
        // its children; a child that comes first is treated as a top container.
        const auto parent = eltern.empty() ? containerByPfad.end() : containerByPfad.find(eltern);
        if (parent != containerByPfad.end()) {
            parent->second->addKindContainer(neu);
            neu->setMaxIndices(parent->second.get(), c->maxIndex);
        } else {
            // A top-level container, or one whose parent the description
            // lacks: it then stands on its own instead of hanging nowhere.
            topContainer.push_back(neu);
            topContainerByName[lastSegment(pfad)] = neu;
            neu->setUsbIndexFeldPfad(text(c->usbIndexFeld));
            neu->setMaxIndices(nullptr, c->maxIndex);
        }
        if (!text(c->indexFelder).empty()) {
            indexFeldFlag = true;
        }
    }
    // This needs a second pass because topContainerOf searches topContainerByName, which is
    // complete only after the first. A container takes over the MaxUSB of its top container; -2
    // stands in when there is no such container or the value is unset or not a long.
    for (const ContainerBeschreibung* c = containerTabelle; c != nullptr && c->pfadName != nullptr; ++c) {
        const IMetaContainer* top = topContainerOf(c->pfadName);
        usbMaxima[c->pfadName] =
            top != nullptr ? metaWertOder<long>(top->getWert("MaxUSB"), -2) : -2;
    }

    // Fields come after the containers because they are attached to their parent container and
    // initIndexDaten reads the MaxIndex values along the path.
    for (const FeldBeschreibung* const* tabelle = feldTabellen; tabelle != nullptr && *tabelle != nullptr;
         ++tabelle) {
        for (const FeldBeschreibung* f = *tabelle; f->pfadName != nullptr; ++f) {
            const std::string pfad = f->pfadName;
            const std::string uniqueName = text(f->uniqueName);
            const IMetaContainer* top = topContainerOf(pfad);
            const AnnotationMap annotationen = leseAnnotationen(f->annotationen);
            registriereAnnotationen(pfad, annotationen);
            auto feld = std::make_unique<MetaFeld>(this, f, annotationen);
            MetaFeld* neu = feld.get();
            // A unique name may occur on several paths. Here the last field wins, whereas
            // uniqueNameZuPfad keeps the first path: with "F" at "/A/F" and then "/B/F",
            // getFeldByUniqueName returns the field under "/B" and findFeldEindeutig the one under
            // "/A". If a12dv is set, the path map stays empty and both return the last one.
            felderByUniqueName[uniqueName] = neu;
            formateByUniqueName[uniqueName] = neu->getFormat();
            felderByPfad[pfad] = std::move(feld);
            if (!b.a12dv) {
                uniqueNameZuPfad.emplace(uniqueName, pfad);  // the first path of a name stays
            }
            const auto container = containerByPfad.find(parentPath(pfad));
            if (container != containerByPfad.end()) {
                container->second->addFeld(neu);
            }
            neu->initIndexDaten(*this);
            // usbMaxima holds container paths and unique field names side by side as keys. For a
            // repeated unique name, the last field read sets the value here and in zeilenMaxima.
            usbMaxima[uniqueName] = top != nullptr ? metaWertOder<long>(top->getWert("MaxUSB"), -2) : -2;
            zeilenMaxima[uniqueName] = f->maxZeile;
        }
    }

    // The index field of a top container can be looked up only now that the fields are registered.
    // topContainer holds const pointers, so the writable object is fetched again by its path.
    for (const IMetaContainer* c : topContainer) {
        MetaContainer* top = containerByPfad.at(boost::any_cast<const std::string&>(c->getWert("PfadName"))).get();
        const std::string& usbPfad = top->getUsbIndexFeldPfad();
        const IMetaFeld* usbFeld = nullptr;
        if (!usbPfad.empty()) {
            usbFeld = getFeldByPfad(usbPfad);
            usbIndexFeldNamen.push_back(lastSegment(usbPfad));
        }
        // The variable's type is const IMetaFeld* so that the stored any holds exactly that
        // pointer type. A null pointer is stored when no path is given or no field matches.
        top->setWert("USBIndexFeld", usbFeld);
    }
    // Runs after the last addKindContainer, addFeld and USBIndexFeld calls; containers or fields
    // must not be added behind this point.
    for (auto& c : containerByPfad) {
        c.second->schliesseListenAb();
    }

    entity.setWert("Datenart", text(b.datenart));
    // The year is stored as text, which MetaFeld::getVZJahr parses back. With 0 the key stays
    // unset and that method falls back to 2000.
    if (b.vz != 0) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << b.vz;
        entity.setWert("VZ", out.str());
    }
    if (!text(b.appVersion).empty()) entity.setWert("AppVersion", text(b.appVersion));
    entity.setWert("VZbasiert", b.vzBasiert);
    entity.setWert("Anwendung", text(b.anwendung));
    entity.setWert("Version", text(b.version));
    entity.setWert("BranchUrsprung", text(b.branchUrsprung));
    entity.setWert("Dezimaltrenner", b.dezimaltrenner);
    // boost::any stores a copy of the list, so this line must stay behind the loop that fills
    // topContainer; later changes to the vector would not show up here.
    entity.setWert("ContainerListe", topContainer);
    entity.setWert("IndexFields", indexFeldFlag);
    entity.setWert("A12DV", b.a12dv);
    // A typed null pointer is stored rather than nothing, so a caller's cast to const IXMLReader*
    // succeeds before a reader is set.
    entity.setWert("XMLReader", static_cast<const IXMLReader*>(nullptr));
    entity.setWert("XMLWriter", static_cast<const IXMLWriter*>(nullptr));
    entity.setWert("eXMLRootGroupLevelAsRoot", b.eXMLRootGroupLevelAsRoot);
    entity.setWert("eXMLRootElementName", text(b.eXMLRootElementName));
    entity.setWert("eXMLSchemaSpecificationVersion", text(b.eXMLSchemaSpecificationVersion));
    entity.setWert("DVLNamespace", text(b.dvlNamespace));
    entity.setWert("AnhaengeVersion", text(b.anhaengeVersion));
    entity.setWert("AnhaengeNamespace", text(b.anhaengeNamespace));
    if (b.annotationen != nullptr) {
        const AnnotationMap annotationen = leseAnnotationen(b.annotationen);
        // The data type's own annotations are registered under an empty path, next to the
        // container and field paths.
        registriereAnnotationen("", annotationen);
        entity.setWert("Annotation", annotationen);
    }

    // Built last because it is handed the addresses of members that the steps above fill. Copying
    // is deleted, so those addresses do not change during the object's life.
    validierung = std::make_unique<MetaDataValidierungIntern>(
        this, b.dezimaltrenner, &usbIndexFeldNamen, b.vz, &referenzDatum, &usbMaxima, &zeilenMaxima);
}

// Members are destroyed in reverse order: reader and writer first, the
// validation meta data, then the fields and containers.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

// The registry is ordered by annotation name first and path second, the reverse of how the
// descriptions hold it. An annotation "K" with value "v" on "/A/F" is stored as
// annotationRegistry["K"]["/A/F"] = "v", which lets ALL_AnnotatedEntities be answered with one
// lookup.
void MetaDatenartVZApp::registriereAnnotationen(const std::string& pfad, const AnnotationMap& annotationen) {
    for (const auto& a : annotationen) {
        annotationRegistry[a.first][pfad] = a.second;
    }
}

// For "/A/B/F" this looks up "A", the key under which the constructor entered the top container
// "/A". The result is null if no top container has that name.
const IMetaContainer* MetaDatenartVZApp::topContainerOf(const std::string& pfad) const {
    const auto it = topContainerByName.find(firstSegment(pfad));
    return it == topContainerByName.end() ? nullptr : it->second;
}

const std::set<std::string>& MetaDatenartVZApp::getSchluessel() const {
    return entity.getSchluessel();
}

const std::string& MetaDatenartVZApp::getName() const {
    return name;
}

// The three keys rejected here make sense only with a parameter. Without these tests the first two
// would quietly return an empty any, since they are permitted but not set.
const boost::any& MetaDatenartVZApp::getWert(const std::string& key) const {
    if (key == KEY_MetaContainer) {
        throw std::runtime_error(
            "Fuer den Schluessel 'KEY_MetaContainer' muss ein Parameter angegeben werden. Dies "
            "erfolgt mit getWertParams().");
    }
    if (key == KEY_MetaFeld) {
        throw std::runtime_error(
            "Fuer den Schluessel 'KEY_MetaFeld' muss ein Parameter angegeben werden. Dies erfolgt "
            "mit getWertParams().");
    }
    if (key == KEY_MetaFeldUnique) {
        throw std::runtime_error(
            "Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies "
            "erfolgt mit getWertParams().");
    }
    return entity.getWert(key);
}

// Fields and containers are returned as pointers to their interfaces, because any_cast needs the
// exact type. An unknown path or name therefore gives an any holding a null pointer, not an empty
// any. An annotation name that nobody carries does give an empty any, and keys not handled here
// ignore params.
boost::any MetaDatenartVZApp::getWertParams(const std::string& key, const MetaParameter& params) const {
    if (key == KEY_MetaFeld) {
        const std::string& t = textParameter(params, "Anzahl der Parameter muss 1 sein",
                                             "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad).");
        return static_cast<const IMetaFeld*>(findFeld(t));
    }
    if (key == KEY_MetaContainer) {
        const std::string& t = textParameter(params, "Anzahl der Parameter muss 1 sein",
                                             "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname).");
        return getContainer(t);
    }
    if (key == KEY_MetaFeldUnique) {
        const std::string& t = textParameter(params, "Anzahl der Parameter muss 1 sein",
                                             "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName).");
        return static_cast<const IMetaFeld*>(findFeldEindeutig(t));
    }
    if (key == "Annotation") {
        return entity.getAnnotationWert(key, params);
    }
    if (key == "ALL_AnnotatedEntities") {
        const std::string& t = textParameter(
            params, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein",
            "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
        const auto it = annotationRegistry.find(t);
        return it == annotationRegistry.end() ? boost::any() : boost::any(it->second);
    }
    return getWert(key);
}

const MetaFeld* MetaDatenartVZApp::getFeldByPfad(const std::string& pfad) const {
    const auto it = felderByPfad.find(pfad);
    return it == felderByPfad.end() ? nullptr : it->second.get();
}

const MetaFeld* MetaDatenartVZApp::getFeldByUniqueName(const std::string& n) const {
    const auto it = felderByUniqueName.find(n);
    return it == felderByUniqueName.end() ? nullptr : it->second;
}

const MetaFeld* MetaDatenartVZApp::findFeldEindeutig(const std::string& uniqueName) const {
    const auto pfad = uniqueNameZuPfad.find(uniqueName);
    return pfad != uniqueNameZuPfad.end() ? getFeldByPfad(pfad->second) : getFeldByUniqueName(uniqueName);
}

// "/A/F" is searched as a path and "F" as a unique name, so a unique name that starts with a slash
// can't be found this way.
const MetaFeld* MetaDatenartVZApp::findFeld(const std::string& name) const {
    return !name.empty() && name[0] == '/' ? getFeldByPfad(name) : getFeldByUniqueName(name);
}

const IMetaContainer* MetaDatenartVZApp::getContainer(const std::string& pfad) const {
    const auto it = containerByPfad.find(pfad);
    return it == containerByPfad.end() ? nullptr : it->second.get();
}

// The move destroys any previous reader, so the pointer in the entity has to be replaced in the
// same call. Pointers fetched earlier through "XMLReader" are then invalid.
void MetaDatenartVZApp::setXMLReader(std::unique_ptr<IXMLReader> r) {
    reader = std::move(r);
    entity.setWert("XMLReader", static_cast<const IXMLReader*>(reader.get()));
}

void MetaDatenartVZApp::setXMLWriter(std::unique_ptr<IXMLWriter> w) {
    writer = std::move(w);
    entity.setWert("XMLWriter", static_cast<const IXMLWriter*>(writer.get()));
}

const ITableCache& MetaDatenartVZApp::getTableCache() const {
    if (tabellenCache == nullptr) {
        throw std::runtime_error(
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has "
            "not provided any ITableCache. This should not happen.");
    }
    return *tabellenCache;
}

// Null until the end of the constructor, so no field may check a value while the model is being
// built.
IMetaDataValidierung* MetaDatenartVZApp::getMetaDataValidierung() const {
    return validierung.get();
}

// If code 9 meets a data type without a cache, getTableCache throws; the error passes through the
// MetaFeld constructor and ends the building of the model.
std::unique_ptr<IFormatDefinition> createFormatDefinition(unsigned int typeCode, const void* parameter,
                                                          const MetaDatenartVZApp& datenart) {
    // Only table-driven enumerations ask for the cache, which a data type
    // without tables does not have.
    return createFormatDefinition(typeCode, parameter, typeCode == 9 ? &datenart.getTableCache() : nullptr);
}

}  // namespace morvelrules_48_0
