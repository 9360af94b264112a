#include "ruleruntime/meta/EXMLNutzdatenHandler.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "ruleruntime/formats/NamesInMessages.h"
#include "ruleruntime/meta/EXMLIdentifierImpl.h"
#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/ILogger.h"
#include "ruleruntime/meta/ISteuerungsInformation.h"
#include "ruleruntime/meta/ITolkDaten.h"
#include "xmltext/XercesText.h"

namespace morvelrules_48_0 {

namespace xc = XERCES_CPP_NAMESPACE;

namespace {
const XMLCh kVersion[] = u"version";
const XMLCh kArt[] = u"art";
const XMLCh kAlias[] = u"alias";
const XMLCh kReferenzId[] = u"referenzId";
const XMLCh kTolkId[] = u"tolkId";
const XMLCh kVerifikationsId[] = u"verifikationsId";

const XMLCh kNutzdatenXml[] = u"Nutzdaten";
const XMLCh kAnhaengeXml[] = u"Anhaenge";

// Whether the parser's name is the given one; nearly every name of a
// payload differs from it in its first unit.
bool gleicherName(const XMLCh* localname, const XMLCh* name) {
    return localname[0] == name[0] && xc::XMLString::equals(localname, name);
}
const char* const kAnhaenge = "Anhaenge";
}  // namespace

EXMLNutzdatenHandler::EXMLNutzdatenHandler(const EXMLLeseEinstellungen& einstellungen)
    : identifier(std::string(), std::vector<int>()), einstellungen(einstellungen) {}

EXMLNutzdatenHandler::EXMLNutzdatenHandler(const LeseZiel& ziel, const EXMLLeseEinstellungen& einstellungen,
                                           const ILogger* logger, std::vector<LeseMeldung>* meldungen)
    : EXMLNutzdatenHandler(einstellungen) {
    beginne(ziel, logger, meldungen);
}

void EXMLNutzdatenHandler::zuruecksetzen(Knoten& knoten) {
    knoten.counter = 0;
    knoten.zuletzt = nullptr;
    // A new parse keeps its names elsewhere; an old address may now hold
    // another name.
    knoten.parserName = nullptr;
    for (const auto& kind : knoten.kinder) zuruecksetzen(*kind);
}

void EXMLNutzdatenHandler::beginne(const LeseZiel& ziel, const ILogger* logger, std::vector<LeseMeldung>* meldungen) {
    daten = ziel.daten;
    steuerung = ziel.steuerung;
    aliasDaten = ziel.aliasDaten;
    tolkDaten = ziel.tolkDaten;
    this->logger = logger;
    this->meldungen = meldungen;
    firstElement = true;
    leafOpen = false;
    elementStack.clear();
    offeneZaehler.clear();
    textBuffer.clear();
    aliasValue = boost::none;
    referenzIdValue = boost::none;
    // The tree is no deeper than kMaxTiefe, so this recursion is bounded.
    zuruecksetzen(wurzel);
}

void EXMLNutzdatenHandler::beende() {
    daten = nullptr;
    steuerung = nullptr;
    aliasDaten = nullptr;
    tolkDaten = nullptr;
    logger = nullptr;
    meldungen = nullptr;
    elementStack.clear();
    offeneZaehler.clear();
    if (knotenZahl > kMaxKnoten) {
        wurzel.kinder.clear();
        wurzel.kindNachName.clear();
        knotenZahl = 0;
    }
}

void EXMLNutzdatenHandler::melde(const std::string& text, const std::string& schluessel) {
    meldungen->push_back(LeseMeldung{text, schluessel});
}

void EXMLNutzdatenHandler::refuse(const std::string& text) const {
    throw Abbruch(text);
}

std::string EXMLNutzdatenHandler::attribute(const xc::Attributes& attrs, const XMLCh* name, bool& present) const {
    const XMLCh* value = attrs.getValue(name);
    present = value != nullptr;
    return present ? tazu::xmltext::toUtf8(value) : std::string();
}

void EXMLNutzdatenHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    refuse("Eine Dokumenttypdeklaration (DOCTYPE) ist in den Nutzdaten nicht erlaubt.");
}

// Most elements of a payload have no attributes and a parent: their start
// is told here, anything else in the functions it calls.
void EXMLNutzdatenHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                                        const xc::Attributes& attrs) {
    textBuffer.clear();
    if (gleicherName(localname, kNutzdatenXml)) {
        return;
    }
    leafOpen = true;
    if (firstElement) {
        startRoot(localname, attrs);
        return;
    }
    const XMLSize_t attributeCount = attrs.getLength();
    if (attributeCount == 0 && !gleicherName(localname, kAnhaengeXml)) {
        aliasValue = boost::none;
        referenzIdValue = boost::none;
    } else {
        readAttributes(localname, attrs, attributeCount);
    }
    if (elementStack.size() >= kMaxTiefe) refuseDepth();
    // Below the top level the name in the path is always the local name.
    openElement(elementStack.empty() ? kindOben(localname) : kindNachXml(localname));
}

void EXMLNutzdatenHandler::startRoot(const XMLCh* localname, const xc::Attributes& attrs) {
    std::string name = tazu::xmltext::toUtf8(localname);
    if (!rootSteps(name, attrs)) {
        return;
    }
    if (einstellungen.rootInPath && name != kAnhaenge && !einstellungen.rootPathName.empty()) {
        name = einstellungen.rootPathName;
    }
    if (elementStack.size() >= kMaxTiefe) refuseDepth();
    openElement(kindNachUtf8(name));
}

void EXMLNutzdatenHandler::readAttributes(const XMLCh* localname, const xc::Attributes& attrs,
                                          XMLSize_t attributeCount) {
    if (!gleicherName(localname, kAnhaengeXml)) {
        bool hasAlias = false;
        bool hasReferenz = false;
        std::string alias = attribute(attrs, kAlias, hasAlias);
        std::string referenz = attribute(attrs, kReferenzId, hasReferenz);
        aliasValue = hasAlias ? boost::optional<std::string>(std::move(alias)) : boost::none;
        referenzIdValue = hasReferenz ? boost::optional<std::string>(std::move(referenz)) : boost::none;
        const XMLSize_t known = (hasAlias ? 1 : 0) + (hasReferenz ? 1 : 0);
        if (attributeCount > known) {
            melde("Es existieren XML-Elemente mit zusätzlichen ungültigen Attributen.", "ungueltigeAttributeVorhanden");
        }
    } else {
        // The attributes of an enclosing element never belong to the
        // attachments element.
        aliasValue = boost::none;
        referenzIdValue = boost::none;
        bool present = false;
        const std::string version = attribute(attrs, kVersion, present);
        if (version.empty()) {
            melde("Es wurde keine Version für den Vordruck Anhaenge gesetzt.", "anhaengeVersionNichtGesetzt");
        } else if (attributeCount <= 1) {
            steuerung->setAnhaengeVersion(version);
        } else {
            melde("Es existieren XML-Elemente mit zusätzlichen ungültigen Attributen.", "ungueltigeAttributeVorhanden");
        }
    }
}

bool EXMLNutzdatenHandler::rootSteps(const std::string& name, const xc::Attributes& attrs) {
    bool versionPresent = false;
    bool artPresent = false;
    const std::string version = attribute(attrs, kVersion, versionPresent);
    const std::string art = attribute(attrs, kArt, artPresent);
    XMLSize_t known = 0;
    if (versionPresent) {
        steuerung->setVersion(version);
        known = 1;
    }
    if (version.empty()) {
        melde("Es wurde keine Versioninformation für die Datenart gesetzt.", "versionNichtGesetzt");
    }
    std::string artText;
    if (artPresent) {
        artText = art;
        known += 1;
    } else if ((einstellungen.rootInPath || !einstellungen.alternativeName.empty()) &&
               !einstellungen.defaultArt.empty()) {
        artText = einstellungen.defaultArt;
    } else {
        artText = name;
    }
    steuerung->setArt(artText);
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) {
        const XMLCh* uri = attrs.getURI(i);
        if (uri != nullptr && xc::XMLString::equals(uri, xc::SchemaSymbols::fgURI_XSI)) {
            known += 1;
        }
    }
    bool tolkPresent = false;
    bool verifikationPresent = false;
    const std::string tolkId = attribute(attrs, kTolkId, tolkPresent);
    const std::string verifikationsId = attribute(attrs, kVerifikationsId, verifikationPresent);
    if (einstellungen.readTolkAttributes && tolkDaten != nullptr) {
        if (!tolkId.empty()) tolkDaten->setTolkId(tolkId);
        if (!verifikationsId.empty()) tolkDaten->setVerifikationsId(verifikationsId);
    }
    firstElement = false;
    if (attrs.getLength() > known + (tolkPresent ? 1 : 0) + (verifikationPresent ? 1 : 0)) {
        melde("Es existieren XML-Elemente mit zusätzlichen ungültigen Attributen.", "ungueltigeAttributeVorhanden");
    }
    // Without the root in the paths the root gets no counter.
    return einstellungen.rootInPath;
}

void EXMLNutzdatenHandler::refuseDepth() const {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << "Die Nutzdaten sind tiefer als " << kMaxTiefe << " Ebenen verschachtelt.";
    refuse(out.str());
}

namespace {

// The step of a name in the paths of the data. No data type models a name
// of more than kMaxNameChars characters, so a longer one names an unknown
// element, and its values are kept under the name as messages quote it
// (cutName): a path below it costs the cut name, not the whole one, for
// each of its many children, and the check quotes the same path either
// way.
std::string pfadSchritt(std::string name) {
    return name.size() > kMaxNameChars ? cutName(name) : name;
}

}  // namespace

EXMLNutzdatenHandler::Knoten& EXMLNutzdatenHandler::neuesKind(Knoten& parent, std::string name) {
    name = pfadSchritt(std::move(name));
    auto kind = std::make_unique<Knoten>();
    kind->anhaenge = name == kAnhaenge;
    kind->pos = parent.kinder.size();
    kind->path.reserve(parent.path.size() + 1 + name.size());
    kind->path.append(parent.path).append(1, '/').append(name);
    parent.kinder.push_back(std::move(kind));
    ++knotenZahl;
    return *parent.kinder.back();
}

EXMLNutzdatenHandler::Knoten& EXMLNutzdatenHandler::kindNachUtf8(const std::string& name) {
    // Top-level elements are few (the root, and siblings only inside a
    // frame element); they are told apart by the name used in their path,
    // which for the root may differ from its local name.
    const std::size_t prefix = wurzel.path.size() + 1;
    const std::string schritt = pfadSchritt(name);
    for (const auto& kind : wurzel.kinder) {
        if (kind->path.compare(prefix, std::string::npos, schritt) == 0) return *kind;
    }
    return neuesKind(wurzel, schritt);
}

EXMLNutzdatenHandler::Knoten& EXMLNutzdatenHandler::kindOben(const XMLCh* localname) {
    return kindNachUtf8(tazu::xmltext::toUtf8(localname));
}

EXMLNutzdatenHandler::Knoten& EXMLNutzdatenHandler::kindNachXml(const XMLCh* localname) {
    Knoten& parent = *elementStack.back();
    // Payloads repeat the same sequence of children: the child opened last
    // (a repetition), the one that first followed it, or, in the next
    // instance of the parent, its first child is the likely one.
    // The children's names differ, so at most one of the three holds the
    // name: each is asked by the address of the name first, the one that
    // follows first, as most elements follow their elder sibling.
    if (parent.zuletzt != nullptr) {
        Knoten* const zuletzt = parent.zuletzt;
        const std::size_t next = zuletzt->pos + 1;
        Knoten* const folgend = next < parent.kinder.size() ? parent.kinder[next].get() : nullptr;
        Knoten* const erstes = zuletzt->pos > 0 ? parent.kinder.front().get() : nullptr;
        if (folgend != nullptr && folgend->parserName == localname) return *(parent.zuletzt = folgend);
        if (zuletzt->parserName == localname) return *zuletzt;
        if (erstes != nullptr && erstes->parserName == localname) return *(parent.zuletzt = erstes);
        if (heisst(*zuletzt, localname)) return *zuletzt;
        if (folgend != nullptr && heisst(*folgend, localname)) return *(parent.zuletzt = folgend);
        if (erstes != nullptr && heisst(*erstes, localname)) return *(parent.zuletzt = erstes);
    }
    return kindGesucht(parent, localname);
}

EXMLNutzdatenHandler::Knoten& EXMLNutzdatenHandler::kindGesucht(Knoten& parent, const XMLCh* localname) {
    Knoten* kind = nullptr;
    const auto found = parent.kindNachName.find(std::u16string_view(localname));
    if (found != parent.kindNachName.end()) {
        kind = found->second;
    } else {
        kind = &neuesKind(parent, tazu::xmltext::toUtf8(localname));
        kind->name16 = localname;
        parent.kindNachName.emplace(std::u16string_view(kind->name16), kind);
    }
    kind->parserName = localname;
    parent.zuletzt = kind;
    return *kind;
}

// The name at the address met last for the child is the child's; another
// address is compared unit by unit and, when it holds the name, kept.
inline bool EXMLNutzdatenHandler::heisst(Knoten& kind, const XMLCh* localname) {
    if (kind.parserName == localname) return true;
    if (!xc::XMLString::equals(kind.name16.c_str(), localname)) return false;
    kind.parserName = localname;
    return true;
}

inline void EXMLNutzdatenHandler::openElement(Knoten& knoten) {
    elementStack.push_back(&knoten);
    ++knoten.counter;  // a new path starts at 0 and so counts 1
    offeneZaehler.push_back(knoten.counter);
}

void EXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    // Text outside an open leaf (the line breaks behind end tags) is
    // dropped at the next start or end unread.
    if (!leafOpen) return;
    tazu::xmltext::appendUtf8(textBuffer, chars, length);
}

void EXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const) {
    if (gleicherName(localname, kNutzdatenXml)) {
        return;
    }
    if (leafOpen && !elementStack.empty()) {
        const std::vector<int>* indizes = &offeneZaehler;
        const Knoten& leaf = *elementStack.back();
        bool doubled = false;
        if (elementStack.front()->anhaenge) {
            const std::string& anhaengeVersion = steuerung->getAnhaengeVersion();
            doubled = !anhaengeVersion.empty() && anhaengeVersion != "1";
        }
        if (doubled) {
            // Later attachment versions nest their elements one level deeper
            // in the model than in the payload.
            indexes.assign(offeneZaehler.begin(), offeneZaehler.end());
            indexes.insert(indexes.begin() + 1, 1);
            indizes = &indexes;
            textPfad.assign("/").append(kAnhaenge).append(leaf.path);
        }
        const std::string& path = doubled ? textPfad : leaf.path;
        if (logger != nullptr && logger->isDebugEnabled()) meldeWert(path, *indizes);
        identifier.refer(path, *indizes);
        // A node's path is made with the node and stays as it is; the
        // doubled path is made again for each value.
        if (doubled) {
            daten->addWert(&identifier, textBuffer);
        } else {
            daten->addWertWithStablePath(&identifier, textBuffer);
        }
        if (aliasValue && !aliasValue->empty() && aliasDaten != nullptr) {
            aliasDaten->addWert(&identifier, *aliasValue);
        }
        if (einstellungen.readTolkAttributes && tolkDaten != nullptr && referenzIdValue && !referenzIdValue->empty()) {
            tolkDaten->setReferenzId(&identifier, *referenzIdValue);
        }
    }
    leafOpen = false;
    textBuffer.clear();
    aliasValue = boost::none;
    referenzIdValue = boost::none;
    if (!elementStack.empty()) {
        // The next instance of this element counts its children from 1
        // again. Every child below it has ended under it, as the payload is
        // well-formed.
        for (const auto& kind : elementStack.back()->kinder) {
            kind->counter = 0;
        }
        elementStack.pop_back();
        offeneZaehler.pop_back();
    }
}

void EXMLNutzdatenHandler::meldeWert(const std::string& path, const std::vector<int>& indizes) const {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << "Fuege Element '" << path << "' mit Indices [";
    for (std::size_t i = 0; i < elementStack.size() && i < indizes.size(); ++i) {
        out << (i == 0 ? "" : ",") << indizes[i];
    }
    out << "] und Wert hinzu.";
    logger->debug(out.str());
}

void EXMLNutzdatenHandler::warning(const xc::SAXParseException& exc) {
    if (logger != nullptr && logger->isWarnEnabled()) {
        logger->warn(tazu::xmltext::toUtf8(exc.getMessage()));
    }
}

void EXMLNutzdatenHandler::error(const xc::SAXParseException& exc) {
    if (logger != nullptr && logger->isErrorEnabled()) {
        logger->error(tazu::xmltext::toUtf8(exc.getMessage()));
    }
}

void EXMLNutzdatenHandler::fatalError(const xc::SAXParseException& exc) {
    error(exc);
    throw xc::SAXParseException(exc);
}

}  // namespace morvelrules_48_0
