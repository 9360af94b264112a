#pragma once

#include <string>

namespace tazu::print2::testing {

// The text of a PDF as pdftotext extracts it; empty when it cannot be read.
std::string pdfText(const std::string& fileName);

// A fresh file name in a temporary directory of this test process.
std::string tempPdfName(const std::string& stem);

} // namespace tazu::print2::testing
