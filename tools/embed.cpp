// Turns one file into a C++ byte array, either as a zlib stream or as is,
// so that schemas, templates and tables travel inside the plug-ins.
//
//   tazu_embed OUT.cpp OUT.h NAMESPACE SYMBOL zlib|raw INPUT
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool readAll(const std::string& path, std::vector<unsigned char>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeIfChanged(const std::string& path, const std::string& text)
{
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == text) {
                return true;
            }
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::cerr << "usage: tazu_embed OUT.cpp OUT.h NAMESPACE SYMBOL zlib|raw INPUT\n";
        return 64;
    }
    const std::string outCpp = argv[1], outH = argv[2], ns = argv[3], sym = argv[4], mode = argv[5], input = argv[6];
    std::vector<unsigned char> plain;
    if (!readAll(input, plain)) {
        std::cerr << "tazu_embed: " << input << ": cannot read\n";
        return 1;
    }
    std::vector<unsigned char> bytes;
    if (mode == "zlib") {
        uLongf len = compressBound(static_cast<uLong>(plain.size()));
        bytes.resize(len);
        if (compress2(bytes.data(), &len, plain.data(), static_cast<uLong>(plain.size()), Z_BEST_COMPRESSION) != Z_OK) {
            std::cerr << "tazu_embed: " << input << ": compression failed\n";
            return 1;
        }
        bytes.resize(len);
    } else if (mode == "raw") {
        bytes = plain;
    } else {
        std::cerr << "tazu_embed: unknown mode '" << mode << "'\n";
        return 64;
    }

    std::ostringstream h;
    h << "// Generated from " << input << "; do not edit.\n#pragma once\n#include <cstddef>\n\n"
      << "namespace " << ns << " {\n"
      << "extern const unsigned char " << sym << "_data[];\n"
      << "extern const std::size_t " << sym << "_size;       // bytes in " << sym << "_data\n"
      << "extern const std::size_t " << sym << "_plainSize;  // bytes of the original file\n"
      << "}\n";

    std::ostringstream c;
    c << "// Generated from " << input << "; do not edit.\n#include <cstddef>\n\n"
      << "namespace " << ns << " {\n"
      << "extern const unsigned char " << sym << "_data[];\n"
      << "extern const std::size_t " << sym << "_size;\n"
      << "extern const std::size_t " << sym << "_plainSize;\n"
      << "const unsigned char " << sym << "_data[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 20 == 0) {
            c << "\n   ";
        }
        c << ' ' << static_cast<unsigned>(bytes[i]) << ',';
    }
    // A trailing zero keeps an empty array legal; it is not counted in the size.
    c << " 0\n};\n"
      << "const std::size_t " << sym << "_size = " << bytes.size() << ";\n"
      << "const std::size_t " << sym << "_plainSize = " << plain.size() << ";\n"
      << "}\n";

    if (!writeIfChanged(outH, h.str()) || !writeIfChanged(outCpp, c.str())) {
        std::cerr << "tazu_embed: cannot write output\n";
        return 1;
    }
    return 0;
}
