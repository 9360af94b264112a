/*
 * Reads the whole input template into memory, completes it and writes the result. Both files are
 * opened in binary mode, so line ends pass through unchanged.
 */
#include "tazuixo2/print/templates/TemplateCompletionTool.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tazuixo2/print/templates/TemplateFieldCompletion.h"

namespace tazu::ixo2 {

int runTemplateCompletion(int argc, char** argv, const morvelrules_48_0::FeldBeschreibung* const* feldTabellen) {
    const std::string program = argc > 0 ? argv[0] : "druckvorlagegen";
    if (argc != 3) {
        std::cerr << "usage: " << program << " INPUT_FILE OUTPUT_FILE\n";
        return 64;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Fails when the file could not be opened. An empty file sets the fail bit on `text` instead
    // and passes as an empty template.
    if (!in) {
        std::cerr << program << ": cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << completeTemplateFields(text.str(), feldTabellen);
    // Closing flushes the buffer, so a late write error shows in the check that follows.
    out.close();
    if (!out) {
        std::cerr << program << ": cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}

}  // namespace tazu::ixo2
