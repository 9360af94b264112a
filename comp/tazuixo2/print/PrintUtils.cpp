#include "tazuixo2/print/PrintUtils.h"

#include "tazuixo2/print/PrintLog.h"

#include "tazu/plugin2/iface/HostFactories.h"
#include "util/Path.h"

#include <zlib.h>

#include <memory>

namespace tazu::ixo2 {

namespace {

using print2::businesslogic::printLog;
using namespace plugin2::iface;

// The setting as the host holds it; empty when there is none.
std::string readSetting(IHostContext* context) {
    std::string value;
    const auto factory = getFactory<SettingsFactory>(FactorySettings);
    if (factory == nullptr) {
        printLog(4, "Factory fuer TAZU-Einstellungen koennen nicht instanziiert werden");
    }
    ISettingsObject* settings = factory != nullptr ? factory(context) : nullptr;
    if (settings == nullptr) {
        printLog(4, "Kann Objekt fuer TAZU-Einstellungen nicht instanziieren");
        return value;
    }
    if (settings->getString(PrintUtils::getTemplateSettingKey(), value) != 0) {
        printLog(4, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
    return value;
}

// Replaces the setting's text by the content of the file it names. Text that
// names no readable file stays as it is and goes to the engine as the
// template, which then fails on it: a mistyped setting ends the printout
// instead of printing another template unasked.
void readTemplateFile(IHostContext* context, std::string& out) {
    const auto factory = getFactory<FileSystemFactory>(FactoryFileSystem);
    std::unique_ptr<IFileSystemObject> files(factory != nullptr ? factory(context) : nullptr);
    if (!files) {
        printLog(4, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    files->setPath(out);
    int type = util::Path::kNone;
    try {
        type = util::Path(files->getPath()).fileType();
    } catch (const std::exception& e) {
        printLog(4, "Die Druckvorlage \"" + out + "\" kann nicht geprueft werden: " + e.what());
        return;
    }
    if (type != util::Path::kFile)
        return;
    printLog(2, "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie "
                "als Dateipfad.");
    const std::string path = out;
    if (!files->readFile(out))
        printLog(4, "Die Druckvorlage \"" + path + "\" konnte nicht gelesen werden");
}

} // namespace

const std::string& PrintUtils::getTemplateSettingKey() {
    static const std::string key = plugin2::iface::kSettingDruckvorlage;
    return key;
}

bool PrintUtils::getPageDescription(IHostContext* context, const unsigned char* embedded, std::size_t compressedSize,
                                    std::size_t plainSize, std::string& out) {
    out = readSetting(context);
    if (!out.empty() && out.find("<?xml") == std::string::npos) {
        readTemplateFile(context, out);
    }
    if (!out.empty()) {
        printLog(2, "tazu::ixo2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
        return true;
    }
    if (embedded == nullptr || plainSize == 0) {
        return false;
    }
    out.resize(plainSize);
    uLongf length = static_cast<uLongf>(plainSize);
    const int rc = uncompress(reinterpret_cast<Bytef*>(&out[0]), &length, embedded, static_cast<uLong>(compressedSize));
    out.resize(rc == Z_OK ? length : 0);
    if (rc != Z_OK) {
        printLog(4, "Die eingebettete Druckvorlage kann nicht entpackt werden (zlib " + std::to_string(rc) + ")");
    }
    return rc == Z_OK;
}

} // namespace tazu::ixo2
