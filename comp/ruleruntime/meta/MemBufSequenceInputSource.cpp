/*
 * Presents several byte buffers to Xerces as one input. addBuffer wraps each buffer in a
 * MemBufInputSource, and makeStream opens one stream per wrapper and passes them on in the order
 * they were added. The vectors buffers and lengths run in parallel, so both must grow together.
 */
#include "ruleruntime/meta/MemBufSequenceInputSource.h"

#include "ruleruntime/meta/BinMemSequenceInputStream.h"

namespace morvelrules_48_0 {

namespace xc = XERCES_CPP_NAMESPACE;

MemBufSequenceInputSource::MemBufSequenceInputSource(const XMLCh* systemId)
    : xc::InputSource(systemId) {}

void MemBufSequenceInputSource::addBuffer(const XMLByte* bytes, XMLSize_t length) {
    auto buffer = std::make_unique<xc::MemBufInputSource>(bytes, length, getSystemId(), false);
    // The caller keeps the bytes for as long as the source is read.
    buffer->setCopyBufToStream(false);
    // A buffer added after setEncoding picks up the encoding here; setEncoding itself reaches just
    // the buffers already present.
    if (getEncoding() != nullptr) {
        buffer->setEncoding(getEncoding());
    }
    buffers.push_back(std::move(buffer));
    lengths.push_back(length);
}

xc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
    std::vector<BinMemSequenceInputStream::Teil> teile;
    teile.reserve(buffers.size());
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        teile.push_back({std::unique_ptr<xc::BinInputStream>(buffers[i]->makeStream()), lengths[i]});
    }
    return new BinMemSequenceInputStream(std::move(teile));
}

void MemBufSequenceInputSource::setEncoding(const XMLCh* const encoding) {
    xc::InputSource::setEncoding(encoding);
    for (auto& buffer : buffers) {
        buffer->setEncoding(encoding);
    }
}

}  // namespace morvelrules_48_0
