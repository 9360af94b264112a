/*
 * Loads a request's transfer document: readMorvelData gives the request a fresh list, lets readXml
 * parse the text into it and, on success, sets the data part as a pointer and length into that
 * text. readXml keeps Xerces initialised, registers one handler for content, errors and lexical
 * events, and copies the handler's result and offsets into members once the parse has returned.
 * Those members link the two methods, so the offsets mean something only after a successful parse.
 * Exceptions that readXml passes on become a result code in readMorvelData.
 */
#include "reader/XPathReader.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <memory>
#include <mutex>
#include <new>

#include "reader/ReaderException.h"
#include "reader/XPathReaderHandler.h"
#include "tazu/plugin2/iface/HostFactories.h"
#include "tazu/plugin2/iface/IProcessingRequest.h"
#include "tazu/plugin2/iface/IProgress.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/logging/ScopeTracer.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "xmltext/XercesText.h"

namespace tazu::ixo2 {

namespace xc = XERCES_CPP_NAMESPACE;
namespace iface = tazu::plugin2::iface;

namespace {

// The XML platform stays initialised while a read runs.
class Plattform {
public:
    // Xerces counts Initialize and Terminate calls against each other but does not guard that
    // count, so both run under one lock shared by all instances.
    Plattform() {
        const std::lock_guard<std::mutex> lock(mutex());
        xc::XMLPlatformUtils::Initialize();
    }
    ~Plattform() {
        const std::lock_guard<std::mutex> lock(mutex());
        xc::XMLPlatformUtils::Terminate();
    }
    Plattform(const Plattform&) = delete;
    Plattform& operator=(const Plattform&) = delete;

private:
    // The function-local static is built on first use, and the language makes that construction
    // thread-safe.
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
};

std::unique_ptr<iface::IProgress> erzeugeFortschritt(iface::IHostContext* context) {
    const auto factory = iface::getFactory<iface::ProgressFactory>(iface::FactoryProgress);
    // Without a factory the pointer stays empty, and a read then runs without progress reports.
    return std::unique_ptr<iface::IProgress>(factory != nullptr ? factory(context) : nullptr);
}

}  // namespace

int XPathReader::readMorvelData(iface::IProcessingRequest& request, const XPathMapping& mapping) {
    const ScopeTracer tracer(2, "tazu::ixo2::XPathReader::readMorvelData");
    try {
        if (request.getNutzdaten() != nullptr) {
            logLine(3,
                    "tazu::ixo2::XPathReader::readMorvelData: Der uebergebene Nutzdatenbereich ist nicht leer, er "
                    "wird vor dem Einlesen geloescht!");
        }
        // The request owns the list from here, also when reading fails.
        auto* liste = new IXONutzdatenListe();
        request.setNutzdaten(liste);
        const std::string& text = request.getTransferXml();
        const int ergebnis = readXml(*liste, mapping, text);
        if (ergebnis != 0) {
            logLine(4, "Das Einlesen der MorvelDaten ist fehlgeschlagen. Fehlercode: ", ergebnis);
            return ergebnis;
        }
        // Offsets outside the text would point the data part past its end.
        const auto laenge = static_cast<std::int64_t>(text.size());
        // For example, start 120 and end 900 in a text of 1000 bytes give a part of 780 bytes at
        // offset 120. Offsets that are both still 0 pass as well and set an empty part; a start
        // without a recorded end fails the second comparison and sets none.
        if (datenTeilStart >= 0 && datenTeilStart <= datenTeilEnde && datenTeilEnde <= laenge) {
            request.setDatenTeil(text.data() + datenTeilStart,
                                 static_cast<std::size_t>(datenTeilEnde - datenTeilStart));
        }
        logLine(2, "Das Einlesen der MorvelDaten war erfolgreich.");
        return 0;
    } catch (const std::bad_alloc&) {
        logLine(4, "tazu::ixo2::XPathReader::readMorvelData: Nicht genuegend Arbeitsspeicher");
    } catch (...) {
        logLine(4, "tazu::ixo2::XPathReader::readMorvelData: Ausnahme aufgetreten");
    }
    return rc::LAUFZEITFEHLER;
}

int XPathReader::readXml(IXONutzdatenListe& liste, const XPathMapping& mapping, const std::string& text) {
    // Declared first so that it is destroyed last: the parser and the handler must be gone before
    // Terminate runs.
    const Plattform plattform;
    const std::unique_ptr<iface::IProgress> fortschritt = erzeugeFortschritt(context);
    if (fortschritt) fortschritt->report(iface::ProgressLoading, 0, static_cast<int>(text.size()));

    const std::unique_ptr<xc::SAX2XMLReader> parser(
        xc::XMLReaderFactory::createXMLReader(xc::XMLPlatformUtils::fgMemoryManager, nullptr));
    parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    // Namespace processing supplies the local names and attribute URIs by which the handler
    // recognises elements and skips attributes.
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
    // The handler takes the bounds of the data part from getSrcOffset, which Xerces calculates
    // only with this feature on.
    parser->setFeature(xc::XMLUni::fgXercesCalculateSrcOfs, true);
    parser->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    parser->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
    parser->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    XPathReaderHandler handler(liste, mapping, *parser, mehrereBloecke, text.size(), fortschritt.get());
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    // This registration is what delivers startDTD to the handler, which ends the parse there.
    parser->setLexicalHandler(&handler);

    int ergebnis = 0;
    try {
        // The last argument leaves the buffer with the caller, so the source neither copies nor
        // frees the text.
        const xc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                           "sonstige Datenarten (XPath, in Memory)", false);
        parser->parse(quelle);
        // Reached only when the parse did not throw; otherwise the offset members keep their
        // earlier values.
        ergebnis = handler.getErgebnis();
        datenTeilStart = handler.getDatenTeilStart();
        datenTeilEnde = handler.getDatenTeilEnde();
        if (ergebnis == 0 && fortschritt) {
            fortschritt->report(iface::ProgressLoading, static_cast<int>(text.size()), static_cast<int>(text.size()));
        }
    } catch (const ReaderException& e) {
        logLine(4, "tazu::ixo2::XPathReader::readXml: ", e.getMessage());
        ergebnis = e.getCode();
    } catch (const xc::XMLException& e) {
        // Xerces' own errors (an encoding it cannot read, for one) are an
        // unreadable document like any parse error.
        logLine(4, "tazu::ixo2::XPathReader::readXml: ", tazu::xmltext::toUtf8(e.getMessage()));
        ergebnis = rc::UNLESBAR;
    } catch (const xc::OutOfMemoryException&) {
        logLine(4, "tazu::ixo2::XPathReader::readXml: Nicht genuegend Arbeitsspeicher");
        // The Xerces exception derives from neither XMLException nor std::exception, hence its own
        // clause. The new exception skips the sibling clauses below and reaches the bad_alloc
        // clause of readMorvelData.
        throw std::bad_alloc();
    } catch (const std::exception& e) {
        logLine(4, "tazu::ixo2::XPathReader::readXml: ", e.what());
        ergebnis = rc::UNLESBAR;
    } catch (...) {
        logLine(4, "tazu::ixo2::XPathReader::readXml: Ausnahme aufgetreten");
        throw;
    }
    return ergebnis;
}

}  // namespace tazu::ixo2
