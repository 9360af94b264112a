#ifndef MORVELRULES_META_PAYLOADBYTESINPUTSOURCE_H
#define MORVELRULES_META_PAYLOADBYTESINPUTSOURCE_H

#include <cstddef>
#include <string>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

#include "ruleruntime/meta/IPayloadBytes.h"

namespace morvelrules_48_0 {

// Reads a payload as its bytes arrive, between an optional start and end
// text of the reader's own (the frame of Nutzdaten tags): a read that
// catches up with the bytes known waits for more.
class PayloadBytesInputStream : public XERCES_CPP_NAMESPACE::BinInputStream {
public:
    PayloadBytesInputStream(const IPayloadBytes& bytes, std::string vorher, std::string nachher);

    XMLFilePos curPos() const override { return position; }
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override;
    const XMLCh* getContentType() const override { return nullptr; }

private:
    const IPayloadBytes& bytes;
    const std::string vorher;
    const std::string nachher;
    std::size_t imVorher = 0;
    std::size_t gelesen = 0;  // payload bytes handed out
    std::size_t bekannt = 0;  // payload bytes known so far
    bool ende = false;        // no more payload bytes will come
    std::size_t imNachher = 0;
    XMLFilePos position = 0;
};

class PayloadBytesInputSource : public XERCES_CPP_NAMESPACE::InputSource {
public:
    PayloadBytesInputSource(const IPayloadBytes& bytes, std::string vorher, std::string nachher,
                            const XMLCh* systemId);
    XERCES_CPP_NAMESPACE::BinInputStream* makeStream() const override;

private:
    const IPayloadBytes& bytes;
    const std::string vorher;
    const std::string nachher;
};

}  // namespace morvelrules_48_0

#endif
