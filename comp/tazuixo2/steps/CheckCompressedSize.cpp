#include "tazuixo2/steps/CheckCompressedSize.h"

#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "util/Deflater.h"

#include <vector>

namespace tazu::ixo2 {

CheckCompressedSize::CheckCompressedSize(std::uint32_t limit) : limit(limit) {}

std::uint32_t CheckCompressedSize::transferSize(std::uint64_t gzipLength) {
    const auto n = static_cast<std::uint32_t>(gzipLength);
    const std::uint32_t a = ((n + 2) / 3) * 4;
    return a + 2 * (a / 64);
}

std::uint64_t CheckCompressedSize::boundTransferSize(std::uint64_t gzipLength) {
    const std::uint64_t a = ((gzipLength + 2) / 3) * 4;
    return a + 2 * (a / 64);
}

int CheckCompressedSize::run(plugin2::iface::IProcessingRequest& request, const ProcessingContext&,
                             plugin2::iface::IResultCollector&) {
    const char* start = nullptr;
    std::size_t length = 0;
    request.getDatenTeil(start, length);
    if (!start)
        length = 0;

    common::zip::Deflater deflater(9);
    // zlib's bound caps the stream of the data part, so when even the bound
    // fits, the data part passes without being compressed. Counted in 64 bits
    // the bound's size cannot wrap; the real stream, no longer than the
    // bound, then cannot wrap in 32 bits either.
    if (boundTransferSize(deflater.bound(length)) <= limit)
        return rc::OK;

    deflater.setInput(start, 0, length);
    deflater.finish();
    std::vector<unsigned char> buffer(32768);
    std::uint64_t n = 0;
    while (deflater.getState() != common::zip::Deflater::DEFLATER_FINISHED)
        n += deflater.deflate(buffer.data(), 0, buffer.size());

    const std::uint32_t size = transferSize(n);
    if (size <= limit)
        return rc::OK;
    logLine(4, "Die berechnete Groesse des komprimierten Datenteils ist zu gross: ", size, ", erlaubt: ", limit);
    return rc::DATENTEIL_ZU_GROSS;
}

} // namespace tazu::ixo2
