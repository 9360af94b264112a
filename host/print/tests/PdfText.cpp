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

std::string tempPdfName(const std::string& stem) {
    const auto dir = std::filesystem::temp_directory_path() / ("tazu-print-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / (stem + ".pdf");
    std::filesystem::remove(file);
    return file.string();
}

} // namespace tazu::print2::testing
