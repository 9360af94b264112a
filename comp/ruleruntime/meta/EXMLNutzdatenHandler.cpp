#include "ruleruntime/meta/EXMLNutzdatenHandler.h"

#include <algorithm>
#include <locale>
#include <sstream>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "ruleruntime/meta/EXMLIdentifierImpl.h"
#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/ILogger.h"
#include "ruleruntime/meta/ISteuerungsInformation.h"
#include "ruleruntime/meta/ITolkDaten.h"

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
const char* const kAnhaenge = "Anhaenge";
}  // namespace

EXMLNutzdatenHandler::EXMLNutzdatenHandler(const LeseZiel& ziel,
                                           const EXMLLeseEinstellungen& einstellungen,
                                           const ILogger* logger,
                                           std::vector<LeseMeldung>* meldungen)
    : daten(ziel.daten),
      steuerung(ziel.steuerung),
      aliasDaten(ziel.aliasDaten),
      tolkDaten(ziel.tolkDaten),
      logger(logger),
      meldungen(meldungen),
      einstellungen(einstellungen) {}

void EXMLNutzdatenHandler::melde(const std::string& text, const std::string& schluessel) {
    meldungen->push_back(LeseMeldung{text, schluessel});
}

void EXMLNutzdatenHandler::refuse(const std::string& text) const {
    throw Abbruch(text);
}

std::string EXMLNutzdatenHandler::attribute(const xc::Attributes& attrs, const XMLCh* name,
                                            bool& present) const {
    const XMLCh* value = attrs.getValue(name);
    present = value != nullptr;
    return present ? transcoder.toUtf8(value) : std::string();
}

std::string EXMLNutzdatenHandler::joinedPath(std::size_t depth) const {
    return depth == 0 || pathStack.empty() ? std::string() : pathStack[std::min(depth, pathStack.size()) - 1];
}

void EXMLNutzdatenHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    refuse("Eine Dokumenttypdeklaration (DOCTYPE) ist in den Nutzdaten nicht erlaubt.");
}

void EXMLNutzdatenHandler::startElement(const XMLCh* const, const XMLCh* const localname,
                                        const XMLCh* const, const xc::Attributes& attrs) {
    textBuffer.clear();
    if (xc::XMLString::equals(localname, kNutzdatenXml)) {
        return;
    }
    std::string name = transcoder.toUtf8(localname);
    leafOpen = true;
    if (firstElement) {
        if (!rootSteps(name, attrs)) {
            return;
        }
        if (einstellungen.rootInPath && name != kAnhaenge && !einstellungen.rootPathName.empty()) {
            name = einstellungen.rootPathName;
        }
    } else if (name != kAnhaenge) {
        bool hasAlias = false;
        bool hasReferenz = false;
        const std::string alias = attribute(attrs, kAlias, hasAlias);
        const std::string referenz = attribute(attrs, kReferenzId, hasReferenz);
        aliasValue = hasAlias ? boost::optional<std::string>(alias) : boost::none;
        referenzIdValue = hasReferenz ? boost::optional<std::string>(referenz) : boost::none;
        const XMLSize_t known = (hasAlias ? 1 : 0) + (hasReferenz ? 1 : 0);
        if (attrs.getLength() > known) {
            melde("Es existieren XML-Elemente mit zusätzlichen ungültigen Attributen.",
                  "ungueltigeAttributeVorhanden");
        }
    } else {
        // The attributes of an enclosing element never belong to the
        // attachments element.
        aliasValue = boost::none;
        referenzIdValue = boost::none;
        bool present = false;
        const std::string version = attribute(attrs, kVersion, present);
        if (version.empty()) {
            melde("Es wurde keine Version für den Vordruck Anhaenge gesetzt.",
                  "anhaengeVersionNichtGesetzt");
        } else if (attrs.getLength() <= 1) {
            steuerung->setAnhaengeVersion(version);
        } else {
            melde("Es existieren XML-Elemente mit zusätzlichen ungültigen Attributen.",
                  "ungueltigeAttributeVorhanden");
        }
    }
    openElement(name);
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
        melde("Es existieren XML-Elemente mit zusätzlichen ungültigen Attributen.",
              "ungueltigeAttributeVorhanden");
    }
    // Without the root in the paths the root gets no counter.
    return einstellungen.rootInPath;
}

void EXMLNutzdatenHandler::openElement(const std::string& name) {
    if (elementStack.size() >= kMaxTiefe) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << "Die Nutzdaten sind tiefer als " << kMaxTiefe << " Ebenen verschachtelt.";
        refuse(out.str());
    }
    std::string path = (pathStack.empty() ? std::string() : pathStack.back()) + "/" + name;
    elementStack.push_back(name);
    childNames[path];
    ++counters[path];  // a new path starts at 0 and so counts 1
    pathStack.push_back(std::move(path));
}

void EXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    textBuffer += transcoder.toUtf8(chars, length);
}

void EXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const localname,
                                      const XMLCh* const) {
    if (xc::XMLString::equals(localname, kNutzdatenXml)) {
        return;
    }
    if (leafOpen && !elementStack.empty()) {
        std::string path = pathStack.back();
        std::vector<int> indexes;
        indexes.reserve(pathStack.size() + 1);
        for (const std::string& prefix : pathStack) {
            indexes.push_back(counters[prefix]);
        }
        const std::string& anhaengeVersion = steuerung->getAnhaengeVersion();
        if (!anhaengeVersion.empty() && anhaengeVersion != "1" && elementStack.front() == kAnhaenge) {
            // Later attachment versions nest their elements one level deeper
            // in the model than in the payload.
            path = std::string("/") + kAnhaenge + path;
            indexes.insert(indexes.begin() + 1, 1);
        }
        if (logger != nullptr && logger->isDebugEnabled()) {
            std::ostringstream out;
            out.imbue(std::locale::classic());
            out << "Fuege Element '" << path << "' mit Indices [";
            for (std::size_t i = 0; i < elementStack.size() && i < indexes.size(); ++i) {
                out << (i == 0 ? "" : ",") << indexes[i];
            }
            out << "] und Wert hinzu.";
            logger->debug(out.str());
        }
        const EXMLIdentifierImpl id(path, indexes);
        daten->addWert(&id, textBuffer);
        if (aliasValue && !aliasValue->empty() && aliasDaten != nullptr) {
            aliasDaten->addWert(&id, *aliasValue);
        }
        if (einstellungen.readTolkAttributes && tolkDaten != nullptr && referenzIdValue &&
            !referenzIdValue->empty()) {
            tolkDaten->setReferenzId(&id, *referenzIdValue);
        }
    }
    leafOpen = false;
    textBuffer.clear();
    aliasValue = boost::none;
    referenzIdValue = boost::none;
    if (!elementStack.empty()) {
        const std::string full = pathStack.back();
        const std::string removed = elementStack.back();
        elementStack.pop_back();
        pathStack.pop_back();
        if (!elementStack.empty()) {
            const auto parent = childNames.find(joinedPath(elementStack.size()));
            if (parent != childNames.end()) {
                parent->second.insert(removed);
            }
        }
        // The next instance of this element counts its children from 1 again.
        const auto children = childNames.find(full);
        if (children != childNames.end()) {
            for (const std::string& child : children->second) {
                counters.erase(full + "/" + child);
            }
        }
    }
}

void EXMLNutzdatenHandler::warning(const xc::SAXParseException& exc) {
    if (logger != nullptr && logger->isWarnEnabled()) {
        logger->warn(transcoder.toUtf8(exc.getMessage()));
    }
}

void EXMLNutzdatenHandler::error(const xc::SAXParseException& exc) {
    if (logger != nullptr && logger->isErrorEnabled()) {
        logger->error(transcoder.toUtf8(exc.getMessage()));
    }
}

void EXMLNutzdatenHandler::fatalError(const xc::SAXParseException& exc) {
    error(exc);
    throw xc::SAXParseException(exc);
}

}  // namespace morvelrules_48_0
