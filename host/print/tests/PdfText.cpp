#include "PdfText.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace tazu::print2::testing {

std::string pdfText(const std::string& fileName) {
    const std::string command = "pdftotext -q '" + fileName + "' - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return {};
    }
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) {
        out.append(buffer.data(), n);
    }
    return out;
}

namespace {

// The PDFs of one test process live in one directory, removed at exit.
class TempDirectory {
public:
    TempDirectory()
        : path_(std::filesystem::temp_directory_path() / ("tazu-print-" + std::to_string(getpid()))) {}
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

std::string tempPdfName(const std::string& stem) {
    static const TempDirectory directory;
    const auto& dir = directory.path();
    std::filesystem::create_directories(dir);
    const auto file = dir / (stem + ".pdf");
    std::filesystem::remove(file);
    return file.string();
}

} // namespace tazu::print2::testing

// fontconfig keeps its font cache for the life of the process; LeakSanitizer
// reports it at exit although nothing is lost per PDF.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
