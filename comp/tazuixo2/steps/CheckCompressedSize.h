#ifndef TAZU_IXO2_STEPS_CHECKCOMPRESSEDSIZE_H
#define TAZU_IXO2_STEPS_CHECKCOMPRESSEDSIZE_H

#include "tazuixo2/steps/IProcessingStep.h"

#include <cstdint>

namespace tazu::ixo2 {

// Refuses a request whose compressed data part would exceed the limit.
class CheckCompressedSize : public IProcessingStep {
public:
    explicit CheckCompressedSize(std::uint32_t limit);
    ~CheckCompressedSize() override = default;
    int run(plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
            plugin2::iface::IResultCollector& collector) override;

    // The size the data part takes in the transfer: the Base64 text of its
    // gzip stream, with a line break after every 64 characters.
    // Counted in 32 bits, as the limit is.
    static std::uint32_t transferSize(std::uint64_t gzipLength);
    // The same size counted in 64 bits, for a bound that may lie beyond
    // what 32 bits hold.
    static std::uint64_t boundTransferSize(std::uint64_t gzipLength);

private:
    const std::uint32_t limit;
};

} // namespace tazu::ixo2

#endif
