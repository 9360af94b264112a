#include "refhost/DocumentProcessor.h"

#include "refhost/PluginServices.h"
#include "refhost/TransferDocument.h"
#include "tazuapi/ProcessingRequest.h"
#include "tazuapi/ResultCollector.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace tazu::refhost {

namespace {

// The frame's code for a transfer document that cannot be read; the host
// answers it itself for a document it cannot parse.
constexpr int kUnreadable = 610301006;

bool continuable(int rc) {
    return rc == 0 || rc == 610001002 || rc == 610001003;
}

std::string stem(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

} // namespace

bool readDocumentFile(const std::string& path, std::string& content, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return false;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxTransferDocumentSize) {
        error = "larger than " + std::to_string(kMaxTransferDocumentSize) + " bytes";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open";
        return false;
    }
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "read error";
        return false;
    }
    return true;
}

DocumentResult DocumentProcessor::run(const std::string& file, Mode mode, std::string* transformed,
                                      print2::IPrintEngine* engine) const {
    DocumentResult result;
    result.file = file;
    std::string xml, error;
    if (!readDocumentFile(file, xml, error)) {
        result.error = "cannot read: " + error;
        return result;
    }
    TransferDocument doc;
    if (!readTransferDocument(xml, doc, error)) {
        result.result = kUnreadable;
        result.error = "not a readable transfer document: " + error;
        return result;
    }
    const PluginRegistry& registry = session_.registry();
    const PluginLibrary* plugin =
        options_.plugin.empty() ? registry.findFor(doc) : registry.findByName(options_.plugin);
    if (!plugin) {
        result.error = options_.plugin.empty()
                           ? "no plug-in for data type '" + doc.effectiveDatenart() + "'"
                           : "no usable plug-in '" + options_.plugin + "'";
        return result;
    }
    result.plugin = plugin->record().name;

    host::ResultCollector collector;
    try {
        PluginServices services(*plugin, session_.environment());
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
        if (mode == Mode::Print && continuable(rc)) {
            const int printed = service->printNutzdaten(request, &session_.defdaten(), engine);
            if (printed != 0)
                rc = printed;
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
