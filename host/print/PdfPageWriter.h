#pragma once

#include <string>
#include <vector>

namespace tazu::print2::engine {

// One laid-out line of a page.
struct PageLine {
    enum class Style { Title, Heading, Text, Field, Note };
    Style style = Style::Text;
    std::string text;
    int indent = 0; // nesting level of the block
};

using Page = std::vector<PageLine>;

// Writes pages as A4 PDF through cairo with DejaVu Sans; long lines wrap
// and a page that runs over continues on a new sheet.
class PdfPageWriter {
public:
    // False with error set when the file cannot be created or written.
    // The file is replaced whole or left as it was.
    static bool write(const std::string& fileName, const std::vector<Page>& pages, std::string& error);

private:
    static bool render(const std::string& fileName, const std::vector<Page>& pages, std::string& error);
};

} // namespace tazu::print2::engine
