/*
 * Packs short semicolon-separated texts with zlib, gives them to ITableCache as an array of
 * sources and checks the columns or the error that result. Each array closes with a record of zero
 * lengths and null data. The sources point into the buffers of the Compressed objects, which must
 * therefore outlive them.
 */
#include "ruleruntime/meta/ITableCache.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

namespace morvelrules_48_0 {
namespace {

// Compresses test tables the way the generated code ships them.
struct Compressed {
    explicit Compressed(const std::string& text) : plain(text) {
        uLongf size = compressBound(text.size());
        bytes.resize(size);
        // size goes in as the buffer's capacity and comes back as the bytes written, so the second
        // resize cuts off the unused tail.
        compress(bytes.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
        bytes.resize(size);
    }
    TabellenQuelle quelle(const char* name) const {
        return TabellenQuelle{name, static_cast<std::uint32_t>(plain.size()),
                              static_cast<std::uint32_t>(bytes.size()), bytes.data()};
    }
    std::string plain;
    std::vector<unsigned char> bytes;
};

TEST(ITableCache, ParsesTrimmedColumnsSkipsEmptyLinesAndKeepsFirstOfAName) {
    const Compressed first("Schluessel; Text\n1;eins \n\n2;\tzwei\r\n");
    const Compressed second("A;B\nx;y\n");
    // Both sources are called T; finding Schluessel below shows that the later one, with columns A
    // and B, replaced nothing.
    const TabellenQuelle quellen[] = {first.quelle("T"), second.quelle("T"),
                                      TabellenQuelle{"end", 0, 0, nullptr}};
    const ITableCache cache(quellen);
    const auto& table = cache.getTable("T");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("Schluessel"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(table.at("Text"), (std::vector<std::string>{"eins", "zwei"}));
    EXPECT_THROW(cache.getTable("U"), std::out_of_range);
}

TEST(ITableCache, RowWithTrailingSeparatorDoesNotFitTheHeader) {
    const Compressed bad("A;B\nx;y;\n");
    const TabellenQuelle quellen[] = {bad.quelle("Bad"), TabellenQuelle{"", 0, 0, nullptr}};
    try {
        ITableCache cache(quellen);
        FAIL();
    } catch (const std::runtime_error& e) {
        // The separator at the end opens a third, empty value, and three values do not fit two
        // columns.
        EXPECT_STREQ(e.what(), "Erroneous csv-file Bad values x;y; do not correspond to header size 2");
    }
}

TEST(ITableCache, DamagedOrMislabelledStreamsAreRefused) {
    const Compressed good("A\nx\n");
    TabellenQuelle shortened = good.quelle("T");
    // One copy loses the end of its stream; the other unpacks to 4 bytes but claims 5.
    shortened.komprimierteLaenge -= 3;
    TabellenQuelle wrongLength = good.quelle("T");
    wrongLength.laenge += 1;
    for (const TabellenQuelle& q : {shortened, wrongLength}) {
        const TabellenQuelle quellen[] = {q, TabellenQuelle{"", 0, 0, nullptr}};
        EXPECT_THROW(ITableCache cache(quellen), std::runtime_error);
    }
}

}  // namespace
}  // namespace morvelrules_48_0
