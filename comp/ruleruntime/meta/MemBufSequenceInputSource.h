#ifndef MORVELRULES_META_MEMBUFSEQUENCEINPUTSOURCE_H
#define MORVELRULES_META_MEMBUFSEQUENCEINPUTSOURCE_H

#include <memory>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/InputSource.hpp>

namespace morvelrules_48_0 {

// An input source over several caller-owned byte buffers, parsed as one
// document. The bytes are neither copied nor adopted.
class MemBufSequenceInputSource : public XERCES_CPP_NAMESPACE::InputSource {
public:
    explicit MemBufSequenceInputSource(const XMLCh* systemId);

    virtual void addBuffer(const XMLByte* bytes, XMLSize_t length);
    XERCES_CPP_NAMESPACE::BinInputStream* makeStream() const override;
    void setEncoding(const XMLCh* const encoding) override;

private:
    std::vector<std::unique_ptr<XERCES_CPP_NAMESPACE::MemBufInputSource>> buffers;
    std::vector<XMLSize_t> lengths;
};

}  // namespace morvelrules_48_0

#endif
