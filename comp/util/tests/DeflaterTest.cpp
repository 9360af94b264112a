/*
 * Checks that Deflater packs memory into one gzip stream, whatever the size of the output buffers.
 * A test sets the input, calls finish and then calls deflate until the state is DEFLATER_FINISHED.
 * The gunzip helper unpacks the collected bytes with zlib itself, so the round trip does not rely
 * on the class under test. A call after the end and a bad level must end in exceptions.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "util/Deflater.h"

using tazu::common::zip::Deflater;
using tazu::exception::ZLibException;

namespace {
std::string gunzip(const std::vector<unsigned char>& gz) {
    z_stream z{};
    // 31 is the largest window (15) plus 16, which makes zlib expect a gzip header and trailer.
    inflateInit2(&z, 31);
    std::string out(1 << 20, '\0');
    z.next_in = const_cast<Bytef*>(gz.data());
    z.avail_in = static_cast<uInt>(gz.size());
    z.next_out = reinterpret_cast<Bytef*>(&out[0]);
    z.avail_out = static_cast<uInt>(out.size());
    // Z_FINISH wants the whole output in one call, so text beyond the 1 MiB buffer comes back as
    // "<broken>".
    const int rc = inflate(&z, Z_FINISH);
    out.resize(z.total_out);
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string("<broken>");
}
} // namespace

TEST(Deflater, EmptyInputIsTheTwentyByteStream) {
    Deflater d(9);
    EXPECT_EQ(d.getState(), Deflater::DEFLATER_NEEDS_INPUT);
    d.setInput("", 0, 0);
    d.finish();
    unsigned char buffer[64];
    // 10 bytes of gzip header, 2 for an empty final block and 8 of trailer make 20.
    EXPECT_EQ(d.deflate(buffer, 0, sizeof buffer), 20u);
    EXPECT_EQ(d.getState(), Deflater::DEFLATER_FINISHED);
    EXPECT_EQ(buffer[0], 0x1F);
    EXPECT_EQ(buffer[1], 0x8B);
    try {
        d.deflate(buffer, 0, sizeof buffer);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Aufruf von Deflate nicht möglich, wenn Deflater in Status DEFLATER_FINISHED");
    }
    // New input on a finished stream: zlib refuses the step.
    d.setInput("x", 0, 1);
    EXPECT_EQ(d.getState(), Deflater::DEFLATER_INPUT_PENDING);
    EXPECT_THROW(d.deflate(buffer, 0, sizeof buffer), ZLibException);
}

TEST(Deflater, SmallBuffersContinueWhereTheyStopped) {
    std::string data;
    for (int i = 0; i < 2000; ++i) data += std::to_string(i * 7919 % 1000) + ";";
    Deflater d(9);
    d.setInput(data.data(), 0, data.size());
    d.finish();
    std::vector<unsigned char> gz;
    unsigned char buffer[16];
    while (d.getState() != Deflater::DEFLATER_FINISHED) {
        const std::size_t n = d.deflate(buffer, 4, sizeof buffer - 4);
        if (d.getState() != Deflater::DEFLATER_FINISHED) {
            // A call that does not reach the end must have filled all 12 bytes it was offered.
            EXPECT_EQ(n, sizeof buffer - 4u);
        }
        gz.insert(gz.end(), buffer + 4, buffer + 4 + n);
    }
    EXPECT_EQ(gunzip(gz), data);
    EXPECT_EQ(tazu::common::zip::compressedSize(data.data(), data.size(), 9), gz.size());
}

TEST(Deflater, LargeCompressibleInputGivesASmallTotal) {
    const std::string data(100u * 1000u * 1000u, 'a');
    const auto size = tazu::common::zip::compressedSize(data.data(), data.size(), 9);
    EXPECT_GT(size, 20u);
    // Deflate shrinks by about 1032 to 1 at best, so 100 million bytes still need roughly 97,000.
    EXPECT_LT(size, 200u * 1000u);
}

TEST(Deflater, InvalidLevelThrows) {
    EXPECT_THROW(Deflater(12), ZLibException);
    Deflater d(-1); // zlib's default level
    d.setInput("abc", 1, 2);
    d.finish();
    std::vector<unsigned char> gz(64);
    gz.resize(d.deflate(gz.data(), 0, gz.size()));
    EXPECT_EQ(gunzip(gz), "bc");
}
