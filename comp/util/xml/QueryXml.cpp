#include "util/xml/QueryXml.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string_view>

#include "util/Utf8.h"
#include "util/xml/QueryMatchNode.h"
#include "util/xml/ScopedAdvDocHandler.h"
#include "util/xml/WrongEncodingException.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlParseContext.h"
#include "util/xml/XmlPass.h"
#include "util/xml/XmlReaderHandler.h"
#include "xmltext/XercesText.h"

namespace tazu::util::xml {

XERCES_CPP_NAMESPACE_USE

namespace {

// sourceOffsets: whether the parser keeps the byte offset of every
// character, which costs about as much as decoding them; a pass in one call
// finds its offsets in the bytes instead.
std::unique_ptr<SAX2XMLReader> makeReader(bool sourceOffsets, bool quick) {
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader(XMLPlatformUtils::fgMemoryManager));
    if (quick) reader->setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgWFXMLScanner));
    reader->setFeature(XMLUni::fgXercesCalculateSrcOfs, sourceOffsets);
    reader->setFeature(XMLUni::fgXercesSchema, false);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    reader->setFeature(XMLUni::fgXercesLoadSchema, false);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    // Outside documents never reach anything beyond their own bytes.
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    return reader;
}

// Takes the handlers off the reader when the pass ends: they live on the
// pass's stack, the reader may live on in a context.
class HandlerScope {
public:
    HandlerScope(SAX2XMLReader& reader, XmlReaderHandler& handler) : reader_(reader) {
        reader_.setContentHandler(&handler);
        reader_.setErrorHandler(&handler);
        reader_.setLexicalHandler(&handler);
        reader_.setEntityResolver(&handler);
    }
    ~HandlerScope() {
        reader_.setContentHandler(nullptr);
        reader_.setErrorHandler(nullptr);
        reader_.setLexicalHandler(nullptr);
        reader_.setEntityResolver(nullptr);
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    SAX2XMLReader& reader_;
};

// The lexical handler refuses every document type declaration that Xerces
// reports; a bare "<!DOCTYPE name>" it passes over silently. The prolog
// holds only the XML declaration, comments, processing instructions, white
// space and the document type declaration, so any other "<!" there is one.
bool prologHasDoctype(const char* data, std::size_t end) {
    std::string prolog;
    // UTF-16 documents: look at the low bytes only.
    const bool wide =
        end >= 2 && (data[0] == '\0' || data[1] == '\0' ||
                     (static_cast<unsigned char>(data[0]) == 0xFE && static_cast<unsigned char>(data[1]) == 0xFF) ||
                     (static_cast<unsigned char>(data[0]) == 0xFF && static_cast<unsigned char>(data[1]) == 0xFE));
    for (std::size_t i = 0; i < end; ++i)
        if (!wide || data[i] != '\0') prolog.push_back(data[i]);
    std::size_t p = 0;
    while ((p = prolog.find('<', p)) != std::string::npos) {
        if (prolog.compare(p, 4, "<!--") == 0) {
            const auto close = prolog.find("-->", p + 4);
            if (close == std::string::npos) return false;
            p = close + 3;
        } else if (prolog.compare(p, 2, "<?") == 0) {
            const auto close = prolog.find("?>", p + 2);
            if (close == std::string::npos) return false;
            p = close + 2;
        } else if (prolog.compare(p, 2, "<!") == 0) {
            return true;
        } else {
            return false;  // the root element begins
        }
    }
    return false;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// Encodings in which '<' is the one byte 0x3C and no other character's
// bytes contain it.
bool tagByteIsUnique(std::string encoding) {
    for (char& c : encoding)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return encoding == "UTF-8" || encoding == "UTF8" || encoding == "US-ASCII" || encoding == "ASCII" ||
           encoding == "LATIN1" || startsWith(encoding, "ISO-8859-") || startsWith(encoding, "ISO8859-") ||
           startsWith(encoding, "WINDOWS-125") || startsWith(encoding, "CP125");
}

// Whether the document is read in such an encoding, by the encoding the
// caller requires or else by its first bytes and its declaration. Anything
// unclear answers false.
bool tagsFoundByByte(const char* data, std::size_t length, const std::string& expectedEncoding) {
    if (!expectedEncoding.empty()) return tagByteIsUnique(expectedEncoding);
    const std::size_t p = byteOrderMarkLength(data, length);
    if (p == 2) return false;  // UTF-16
    // Without a UTF-8 mark: UTF-16 or -32, EBCDIC, or not XML at all.
    if (p == 0 && (length < 2 || data[0] != '<' || data[1] == 0)) return false;
    const std::string head(data + p, std::min<std::size_t>(length - p, 1024));
    if (!startsWith(head, "<?xml")) return true;  // no declaration: UTF-8
    const std::size_t end = head.find("?>");
    if (end == std::string::npos) return false;
    const std::string declaration = head.substr(0, end);
    std::size_t at = declaration.find("encoding");
    if (at == std::string::npos) return true;
    at += 8;
    while (at < declaration.size() && (declaration[at] == ' ' || declaration[at] == '\t' || declaration[at] == '\r' ||
                                       declaration[at] == '\n' || declaration[at] == '='))
        ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return false;
    const std::size_t close = declaration.find(declaration[at], at + 1);
    if (close == std::string::npos) return false;
    return tagByteIsUnique(declaration.substr(at + 1, close - at - 1));
}

// The namespace names that the quick scanner lets a prefix bind where the
// exact one refuses the document: one that names any of them is read
// exactly. The next such name is added here.
constexpr std::string_view kReservedNamespaces[] = {
    // The xml namespace: only the xml prefix may be bound to it.
    "http://www.w3.org/XML/1998/namespace",
    // The xmlns namespace: no prefix may be bound to it.
    "http://www.w3.org/2000/xmlns/",
};

// What every reserved name begins with: the document is searched once for
// it, and each place it stands compared with the names.
constexpr std::string_view kReservedStem = "http://www.w3.org/";

constexpr bool allBeginWithStem() {
    for (const std::string_view name : kReservedNamespaces)
        if (name.substr(0, kReservedStem.size()) != kReservedStem) return false;
    return true;
}
static_assert(allBeginWithStem());

// Whether the document's bytes, as they stand, name a reserved namespace.
bool namesReservedNamespace(std::string_view xml) {
    for (std::size_t at = xml.find(kReservedStem); at != std::string_view::npos; at = xml.find(kReservedStem, at + 1))
        for (const std::string_view name : kReservedNamespaces)
            if (xml.compare(at, name.size(), name) == 0) return true;
    return false;
}

// Whether the quick scanner reads a document whose tags are found by
// byte as the exact one does (see XmlScan): it names no reserved namespace
// in its bytes, and holds no character reference, which could spell one
// without them.
bool quickScanReadsAlike(const char* data, std::size_t length) {
    const std::string_view text(data, length);
    return !namesReservedNamespace(text) && text.find("&#") == std::string_view::npos;
}

std::shared_ptr<const XmlNodeRecords> recordsOf(const XmlNodeResult& rootRecord) {
    if (rootRecord.occurrences.empty()) return nullptr;
    return rootRecord.occurrences.front();
}

}  // namespace

XmlResultSet runXmlPass(const char* data, std::size_t length, const XmlQuery& query, const std::string& stopPath,
                        XmlParseContextHolder* holder, const std::string& expectedEncoding,
                        XmlTransformations* transformations, std::string* output, XmlOccurrenceListener* listener,
                        XmlScan scan) {
    if (data == nullptr) length = 0;
    static const char kEmpty[1] = {0};
    if (data == nullptr) data = kEmpty;

    QueryMatchNode root;
    QueryMatchNode::build(root, query, XmlPath(), nullptr);
    const XmlPath stop(stopPath);

    std::unique_ptr<XmlParseContext> ownContext;
    XmlParseContext* context = holder ? &holder->getOrCreate() : nullptr;
    if (context == nullptr) {
        ownContext = std::make_unique<XmlParseContext>();
        context = ownContext.get();
    }

    XmlNodeResult rootRecord;
    XmlReaderHandler handler(data, length, root, rootRecord, stop, *context, transformations, output);
    XmlEncodingHandler encodingHandler(expectedEncoding);
    bool more = context->moreToScan;
    std::int32_t errorCode = XmlResultSet::kNoError;
    std::string errorMessage;
    bool keepRecords = false;

    // Made once the document's encoding is known; the results handed to the
    // listener share it.
    std::unique_ptr<SharedXmlTranscoder> listenerTranscoder;
    const auto attachListener = [&] {
        if (listener == nullptr) return;
        listenerTranscoder = std::make_unique<SharedXmlTranscoder>(context->documentEncoding);
        handler.setListener(listener, *listenerTranscoder, context->encodingDeclared);
    };
    // Xerces would otherwise copy the whole document into its stream.
    const auto prepare = [&](MemBufInputSource& source) {
        source.setCopyBufToStream(false);
        if (!expectedEncoding.empty()) {
            const XmlChBuffer name = transcodeFromString(expectedEncoding, context->utf8);
            source.setEncoding(name.get());
        }
    };
    const std::size_t markLength = byteOrderMarkLength(data, length);
    // Only the pass that starts the parse sees the XML declaration.
    const bool firstPass = !context->started;
    const bool inOneCall = holder == nullptr && stop.empty() && output == nullptr && handler.readsToTheEnd() &&
                           tagsFoundByByte(data, length, expectedEncoding);
    try {
        if (!context->reader)
            context->reader =
                makeReader(!inOneCall, inOneCall && scan == XmlScan::kQuick && quickScanReadsAlike(data, length));
        SAX2XMLReader& reader = *context->reader;
        HandlerScope handlers(reader, handler);
        if (inOneCall) {
            // Nothing stops this pass before the end and no later pass goes
            // on with it: Xerces reads the document in one call, without a
            // return to this loop for every tag and text.
            reader.installAdvDocHandler(&encodingHandler);
            ScopedAdvDocHandler advScope(reader, encodingHandler);
            MemBufInputSource source(reinterpret_cast<const XMLByte*>(data), length, "XML Document", false);
            prepare(source);
            context->started = true;
            handler.findTagStarts([&](std::size_t prologEnd) {
                if (prologHasDoctype(data, prologEnd)) throw DoctypeRefused();
                context->documentEncoding = encodingHandler.getDocumentEncoding();
                context->encodingDeclared = encodingHandler.isEncodingDeclared();
                // The declaration is behind; no element passes through the
                // encoding handler (Xerces calls it after this handler).
                reader.removeAdvDocHandler(&encodingHandler);
                attachListener();
            });
            reader.parse(source);
            more = false;
        } else if (!context->started) {
            // The XML declaration is all the encoding handler looks at; it
            // comes with the first call and the handler goes after it, so
            // that no element or text of the document passes through it.
            reader.installAdvDocHandler(&encodingHandler);
            ScopedAdvDocHandler advScope(reader, encodingHandler);
            context->source = std::make_unique<MemBufInputSource>(reinterpret_cast<const XMLByte*>(data), length,
                                                                  "XML Document", false);
            prepare(*context->source);
            context->started = true;
            more = reader.parseFirst(*context->source, context->token);
            const XMLFilePos prologEnd = reader.getSrcOffset() + markLength;
            if (prologHasDoctype(data, prologEnd > length ? length : static_cast<std::size_t>(prologEnd)))
                throw DoctypeRefused();
            context->documentEncoding = encodingHandler.getDocumentEncoding();
            context->encodingDeclared = encodingHandler.isEncodingDeclared();
        }
        if (!inOneCall) attachListener();
        while (more) {
            const XMLFilePos pos = reader.getSrcOffset() + markLength;
            context->savedOffset = pos > length ? length : static_cast<std::size_t>(pos);
            handler.setLastOffset(context->savedOffset);
            more = reader.parseNext(context->token);
            if (handler.stopRequested()) break;
        }
    } catch (const OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const SAXParseException& e) {
        errorCode = XmlResultSet::kParseError;
        errorMessage = "Fehler beim Einlesen der XML-Daten in Zeile " +
                       std::to_string(static_cast<unsigned long long>(e.getLineNumber())) + " Spalte " +
                       std::to_string(static_cast<unsigned long long>(e.getColumnNumber())) + ". Nachricht: \"" +
                       xmltext::toUtf8(e.getMessage()) + "\"";
        keepRecords = true;
    } catch (const XMLException& e) {
        errorCode = XmlResultSet::kXmlException;
        errorMessage = "Fehler beim Einlesen der XML-Daten. Code: " + std::to_string(static_cast<int>(e.getCode())) +
                       " Nachricht: \"" + xmltext::toUtf8(e.getMessage()) + "\"";
    } catch (const WrongEncodingException& e) {
        errorCode = XmlResultSet::kWrongEncoding;
        errorMessage = e.what();
    } catch (const DoctypeRefused&) {
        // Reported like any other unreadable document.
        errorCode = XmlResultSet::kParseError;
        errorMessage =
            "Fehler beim Einlesen der XML-Daten: Dokumenttyp-Deklarationen (DOCTYPE) sind nicht "
            "zulaessig";
    } catch (const DocumentTooDeep&) {
        errorCode = XmlResultSet::kParseError;
        errorMessage = "Fehler beim Einlesen der XML-Daten: Elemente sind tiefer als " +
                       std::to_string(kMaxElementDepth) + " Ebenen verschachtelt";
    }
    if (errorCode != XmlResultSet::kNoError) {
        // A failure in or right behind the declaration still reports whether
        // the document declared its encoding.
        if (firstPass) context->encodingDeclared = encodingHandler.isEncodingDeclared();
        // The reader cannot go on after a failure; a later pass with the
        // same context finds nothing more to scan.
        more = false;
        context->reader.reset();
    }

    if (output != nullptr && context->writtenPosition < length) {
        output->append(data + context->writtenPosition, length - context->writtenPosition);
        context->writtenPosition = length;
    }
    context->moreToScan = more;

    const SharedXmlTranscoder transcoder(context->documentEncoding);
    if (errorCode != XmlResultSet::kNoError)
        return XmlResultSet::error(errorCode, errorMessage, keepRecords ? recordsOf(rootRecord) : nullptr, transcoder,
                                   context->encodingDeclared);
    if (transcoder.empty())
        return XmlResultSet::error(XmlResultSet::kWrongEncoding,
                                   "Konnte Transcoder fuer \"" + context->documentEncoding + "\" nicht initialisieren",
                                   recordsOf(rootRecord), transcoder, context->encodingDeclared);
    return XmlResultSet(recordsOf(rootRecord), transcoder, context->encodingDeclared);
}

XmlResultSet queryXml(const char* data, std::size_t length, const XmlQuery& query, const std::string& stopPath,
                      XmlParseContextHolder* holder, const std::string& expectedEncoding) {
    return runXmlPass(data, length, query, stopPath, holder, expectedEncoding, nullptr, nullptr);
}

XmlResultSet queryXml(const char* data, std::size_t length, const XmlQuery& query, XmlOccurrenceListener& listener,
                      const std::string& expectedEncoding, XmlScan scan) {
    return runXmlPass(data, length, query, std::string(), nullptr, expectedEncoding, nullptr, nullptr, &listener, scan);
}

XmlResultSet queryXml(const std::string& document, const XmlQuery& query, const std::string& stopPath,
                      XmlParseContextHolder* holder, const std::string& expectedEncoding) {
    return queryXml(document.data(), document.size(), query, stopPath, holder, expectedEncoding);
}

namespace {

bool hexDigit(char c, std::uint32_t& v) {
    if (c >= '0' && c <= '9')
        v = static_cast<std::uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
        v = static_cast<std::uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
        v = static_cast<std::uint32_t>(c - 'A' + 10);
    else
        return false;
    return true;
}

bool equalsIgnoreCase(const char* p, std::size_t available, const char* name) {
    std::size_t i = 0;
    for (; name[i] != 0; ++i) {
        if (i >= available) return false;
        char c = p[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != name[i]) return false;
    }
    return true;
}

}  // namespace

std::string decodeXmlText(const char* data, std::size_t length) {
    if (data == nullptr || length == 0) return std::string();
    const char* end = data + length;
    const char* amp = static_cast<const char*>(std::memchr(data, '&', length));
    if (amp == nullptr) return std::string(data, length);
    std::string out;
    out.reserve(length);
    const char* p = data;
    while (p < end) {
        const char* next = static_cast<const char*>(std::memchr(p, '&', static_cast<std::size_t>(end - p)));
        if (next == nullptr) {
            out.append(p, end);
            break;
        }
        out.append(p, next);
        const char* r = next + 1;
        const auto left = static_cast<std::size_t>(end - r);
        if (left > 0 && *r == '#') {
            const char* q = r + 1;
            const bool hex = q < end && *q == 'x';
            if (hex) ++q;
            std::uint32_t value = 0;
            std::size_t digits = 0;
            bool tooLarge = false;
            for (; q < end && *q != ';'; ++q) {
                std::uint32_t d = 0;
                if (hex ? !hexDigit(*q, d)
                        : !(*q >= '0' && *q <= '9' && (d = static_cast<std::uint32_t>(*q - '0'), true)))
                    return std::string();
                value = value * (hex ? 16u : 10u) + d;
                if (value > 0x10FFFF) {
                    tooLarge = true;
                    value = 0x110000;  // keeps the arithmetic in range
                }
                ++digits;
            }
            if (q >= end) return std::string();  // no ";"
            if (digits == 0)
                throw XmlResultSet::ParseException(
                    "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
            // Characters are 16-bit here: one outside the Basic Multilingual
            // Plane would come out as a different character, so it is refused.
            if (tooLarge || value > 0xFFFF)
                throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #" +
                                                   std::to_string(tooLarge ? 0x110000u : value) +
                                                   " nicht zulaessig bei ");
            utf8str::appendUtf8(out, static_cast<std::uint16_t>(value));
            p = q + 1;
            continue;
        }
        static const struct {
            const char* name;
            char value;
        } kNamed[] = {{"amp;", '&'}, {"apos;", '\''}, {"gt;", '>'}, {"lt;", '<'}, {"quot;", '"'}};
        bool matched = false;
        for (const auto& n : kNamed) {
            if (equalsIgnoreCase(r, left, n.name)) {
                out.push_back(n.value);
                p = r + std::strlen(n.name);
                matched = true;
                break;
            }
        }
        if (!matched) return std::string();
    }
    return out;
}

namespace {

std::string readFirst(const char* data, std::size_t length, const std::string& path, bool decode) {
    XmlQuery query;
    const std::size_t node = query.add(XmlQuery(path, 1));
    const XmlResultSet result = queryXml(data, length, query);
    if (result.hasError() && !result.hasValue(node))
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + result.getErrorMessage());
    RawValue raw{nullptr, 0};
    if (!result.getRawValue(node, raw)) return std::string();
    if (!decode) return std::string(raw.first, raw.second);
    try {
        return decodeXmlText(raw.first, raw.second);
    } catch (const XmlResultSet::ParseException& e) {
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + e.what());
    }
}

}  // namespace

std::string readXmlValue(const std::string& document, const std::string& path) {
    return readFirst(document.data(), document.size(), path, true);
}
std::string readXmlValue(const char* data, std::size_t length, const std::string& path) {
    return readFirst(data, length, path, true);
}
std::string readXmlRawValue(const std::string& document, const std::string& path) {
    return readFirst(document.data(), document.size(), path, false);
}
std::string readXmlRawValue(const char* data, std::size_t length, const std::string& path) {
    return readFirst(data, length, path, false);
}

}  // namespace tazu::util::xml
