#include "refhost/DocumentProcessor.h"

#include "pathwalk/ShownName.h"
#include "refhost/PluginServices.h"
#include "refhost/PrintFailureReason.h"
#include "refhost/TransferDocument.h"
#include "tazuapi/InputDocuments.h"
#include "tazuapi/ProcessingRequest.h"
#include "tazuapi/ResultCollector.h"
#include "tazuapi/WriteAccess.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tazu::refhost {

namespace {

// The frame's code for a transfer document that cannot be read; the host
// answers it itself for a document it cannot parse, and for one that is
// no transfer document.
constexpr int kUnreadable = 610301006;

// The plug-in's answer for a PDF that cannot be created or written.
constexpr int kPdfNotWritable = 610501004;

bool continuable(int rc) {
    return rc == 0 || rc == 610001002 || rc == 610001003;
}

// Why a document that names no data type, neither by a DatenArt nor by a
// payload, is not taken as a transfer document.
std::string notATransferDocument(const TransferDocument& doc) {
    std::string reason = "not a transfer document: ";
    if (doc.rootElement != "Morvel") return reason + "the root element is '" + doc.rootElement + "', not 'Morvel'";
    if (!doc.hasTransferHeader)
        reason += "Morvel has no TransferHeader";
    else if (!doc.hasDatenArt)
        reason += "the TransferHeader has no DatenArt";
    else
        reason += "the TransferHeader's DatenArt is empty";
    return reason + ", and no payload names the data type";
}

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// What an empty document held besides nothing, for its reason: the byte
// order mark, which ends at start, and white space after it.
std::string emptyDetail(const std::string& xml, std::size_t start) {
    const bool blanks = xml.size() > start;
    if (start == 0) return blanks ? " (white space only)" : "";
    return blanks ? " (a byte order mark and white space only)" : " (a byte order mark only)";
}

std::string stem(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

} // namespace

bool readDocumentFile(const std::string& path, std::string& content, std::string& error) {
    const bool standardInput = path == "-";
    // A FIFO's open waits for its writer, as cat's does; a terminal named
    // as the document is refused below and never becomes the controlling
    // terminal.
    const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    // The file read is a document being read, whatever name reached it,
    // before any plug-in may write an output.
    if (known && host::isDocumentFile(st)) host::addInputDocument(st);
    if (!known) {
        error = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        error = std::strerror(EISDIR);
    } else if (!standardInput && !host::isDocumentFile(st)) {
        // A FIFO or a pipe (/dev/fd/N, <(...)) is read as standard input is,
        // to its end or the size limit; a device is not: /dev/zero would
        // only be read up to the limit to be refused there.
        error = "not a regular file";
    } else if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > kMaxTransferDocumentSize) {
        error = "larger than " + std::to_string(kMaxTransferDocumentSize) + " bytes";
    } else {
        std::string text;
        if (S_ISREG(st.st_mode))
            text.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = std::strerror(errno);
                break;
            }
            if (n == 0)
                break;
            if (text.size() + static_cast<std::size_t>(n) > kMaxTransferDocumentSize) {
                error = "larger than " + std::to_string(kMaxTransferDocumentSize) + " bytes";
                break;
            }
            text.append(buffer, static_cast<std::size_t>(n));
        }
        if (error.empty())
            content.swap(text);
    }
    if (!standardInput)
        ::close(fd);
    return error.empty();
}

namespace {

// The plug-in's log lines go into the document's result while it runs.
class LogCapture {
public:
    LogCapture(host::HostLogger* logger, std::vector<host::LogRecord>& lines) : logger_(logger) {
        if (logger_)
            logger_->capture(&lines);
    }
    ~LogCapture() {
        if (logger_)
            logger_->capture(nullptr);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    host::HostLogger* logger_;
};

} // namespace

std::optional<DocumentProcessor::OnePass> DocumentProcessor::readWhileValidating(const std::string& xml) const {
    OnePass pass;
    if (!readTransferHead(xml, pass.doc)) return std::nullopt;
    pass.plugin = choosePlugin(pass.doc);
    std::string error;
    const TransferSchema* schema = pass.plugin ? session_.transferSchema(*pass.plugin, error) : nullptr;
    if (!schema) return std::nullopt;
    TransferStructure structure;
    schema->validate(xml, pass.schemaErrors, &structure);
    // Without an error the parse has seen the whole document well-formed,
    // without a DOCTYPE and nested no deeper than the host reads, so the
    // host's own read would take it; its facts are the head's unless a
    // header follows the payload.
    pass.whole = pass.schemaErrors.empty() && !structure.headerAfterPayload();
    pass.doc.blockCount = structure.blockCount();
    return pass;
}

const PluginLibrary* DocumentProcessor::choosePlugin(const TransferDocument& doc) const {
    const PluginRegistry& registry = session_.registry();
    return options_.plugin.empty() ? registry.findFor(doc) : registry.findByName(options_.plugin);
}

DocumentResult DocumentProcessor::run(const std::string& file, Mode mode, std::string* transformed,
                                      print2::IPrintEngine* engine) const {
    DocumentResult result;
    result.file = file;
    std::string xml, error;
    if (!readDocumentFile(file, xml, error)) {
        // The report and the message name the file beside this already.
        result.error = std::string(file == "-" ? "cannot read standard input: " : "cannot read the file: ") + error;
        return result;
    }
    // Nothing to parse: Xerces would only say that the structure is invalid.
    // UTF-8's byte order mark says how the text is written, not what it
    // holds, so a document of the mark alone is as empty as one without it.
    const std::size_t start = xml.rfind(kUtf8ByteOrderMark, 0) == 0 ? kUtf8ByteOrderMark.size() : 0;
    if (xml.find_first_not_of(" \t\r\n", start) == std::string::npos) {
        result.result = kUnreadable;
        result.error = std::string("not a readable transfer document: the document is empty") + emptyDetail(xml, start);
        return result;
    }
    // With the schema step, its validating parse is the host's read as
    // well where it can be: the host reads only the document's head itself.
    // Any error, or a header behind the payload, and the host reads the
    // whole document as without the schema step; the validation's errors
    // stand if the document goes to the plug-in whose schemas gave them.
    std::optional<OnePass> pass;
    if (!options_.noSchema) pass = readWhileValidating(xml);
    TransferDocument doc;
    const PluginLibrary* plugin = nullptr;
    if (pass && pass->whole) {
        doc = pass->doc;
        plugin = pass->plugin;
    } else {
        if (!readTransferDocument(xml, doc, error)) {
            result.result = kUnreadable;
            result.error = "not a readable transfer document: " + error;
            return result;
        }
        plugin = choosePlugin(doc);
    }
    if (!plugin && options_.plugin.empty() && doc.effectiveDatenart().empty()) {
        // The document's own fault, as an unreadable one is: no plug-in
        // could take it.
        result.result = kUnreadable;
        result.error = notATransferDocument(doc);
        return result;
    }
    if (!plugin) {
        result.error = options_.plugin.empty()
                           ? "no plug-in for data type " + pathwalk::quotedName(doc.effectiveDatenart())
                           : "no usable plug-in " + pathwalk::quotedName(options_.plugin);
        return result;
    }
    result.plugin = plugin->record().name;
    const LogCapture capture(session_.environment().getLogger(), result.log);

    if (!options_.noSchema) {
        if (pass && pass->plugin == plugin) {
            result.schemaErrors = std::move(pass->schemaErrors);
        } else {
            const TransferSchema* schema = session_.transferSchema(*plugin, error);
            if (!schema) {
                result.error = "cannot validate against the schemas of " + pathwalk::shownName(plugin->record().name) +
                               ": " + error + " (--no-schema skips the validation)";
                return result;
            }
            schema->validate(xml, result.schemaErrors);
        }
        if (!result.schemaErrors.empty()) {
            result.result = kSchemaInvalid;
            const std::size_t n = result.schemaErrors.size();
            const std::string count = std::to_string(n) + (n >= kMaxSchemaErrors ? " or more errors"
                                                            : n == 1               ? " error"
                                                                                   : " errors");
            result.error = "not valid against the schemas of " + pathwalk::shownName(plugin->record().datenart()) +
                           " (" + count + ")";
            return result;
        }
    }

    host::ResultCollector collector;
    // What the file objects of this document's service answered last: the
    // plug-in's check of the PDF's path says only that it refused.
    const host::SharedFileCheckAnswer fileAnswer = std::make_shared<host::FileCheckAnswer>();
    try {
        PluginServices services(*plugin, session_.environment(), fileAnswer);
        auto service = services.dataProcessing();
        host::ProcessingRequest request(std::move(xml));
        host::ProcessingParameters& p = request.parameters();
        p.plausiRequested = true;
        p.hinweisRequested = options_.hints;
        p.teilvalidierung = options_.partial;
        p.teilvalidierungsFelder = options_.partialFields;
        p.testfall = options_.testfall || !doc.testmerker.empty();
        p.datenartId = plugin->record().datenartId();
        p.vorschau = options_.preview;
        p.printRequested = mode == Mode::Print;
        p.pdfFileName = options_.pdf;
        p.pdfNameOnly = options_.pdfNameOnly;
        p.transferInfo.bezeichnung = stem(file);
        p.transferInfo.herstellerId = doc.herstellerId;
        p.transferInfo.testmerker = doc.testmerker;

        int rc = service->loadNutzdaten(request, &collector);
        const bool checks = mode != Mode::Transform || options_.process;
        if (rc == 0 && checks)
            rc = service->processNutzdaten(request, &session_.defdaten(), collector);
        if (mode == Mode::Transform && continuable(rc)) {
            const int t = service->transformNutzdaten(request, &session_.defdaten(), &collector);
            if (t != 0)
                rc = t;
            else if (transformed && request.hasTransformedXml())
                *transformed = request.getTransformedXml();
        }
        // The plug-in's check of the PDF's path refused it: the answer of
        // its file objects tells why, as it was at the time.
        if (mode == Mode::Print && rc == kPdfNotWritable)
            result.error = host::whyCheckRefused(*fileAnswer, options_.pdf);
        if (mode == Mode::Print && continuable(rc)) {
            const int printed = service->printNutzdaten(request, &session_.defdaten(), engine);
            // The engine handed its failure to the request beside its code,
            // whichever step of the print failed.
            if (printed != 0) {
                rc = printed;
                result.error = printFailureReason(request.getPrintFailure());
            }
        }
        result.result = rc;
        const host::TransferHeader& header = p.transferHeader;
        if (header.isEmpfaengerIdSet())
            result.empfaengerId = header.getEmpfaengerId();
        if (header.isEmpfaengerSet())
            result.empfaenger = header.getEmpfaenger();
        // The request's data list belongs to the plug-in's code: it goes
        // before the service, and both before the plug-in is unloaded.
        request.releaseNutzdaten();
    } catch (const ServiceUnavailable& e) {
        result.result = kHostFailure;
        result.error = e.what();
    } catch (const std::exception& e) {
        result.result = kHostFailure;
        result.error = std::string("the plug-in raised an exception: ") + e.what();
    } catch (...) {
        result.result = kHostFailure;
        result.error = "the plug-in raised an unknown exception";
    }
    result.findings = collector.getFindings();
    return result;
}

} // namespace tazu::refhost
