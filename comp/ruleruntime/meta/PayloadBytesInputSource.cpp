/*
 * Feeds Xerces one continuous byte stream: start text, payload, end text. Each stream copies the
 * two texts but only refers to the payload, which must outlive source and stream. The read
 * counters only grow, so a stream can be read once.
 */
#include "ruleruntime/meta/PayloadBytesInputSource.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace morvelrules_48_0 {

namespace xc = XERCES_CPP_NAMESPACE;

PayloadBytesInputStream::PayloadBytesInputStream(const IPayloadBytes& bytes, std::string vorher,
                                                 std::string nachher)
    : bytes(bytes), vorher(std::move(vorher)), nachher(std::move(nachher)) {}

XMLSize_t PayloadBytesInputStream::readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) {
    std::size_t n = 0;
    // One call serves one part: with 5 start bytes and maxToRead 3, reads give 3, then 2, then
    // payload.
    if (imVorher < vorher.size()) {
        n = std::min<std::size_t>(maxToRead, vorher.size() - imVorher);
        std::memcpy(toFill, vorher.data() + imVorher, n);
        imVorher += n;
    } else if (!ende) {
        if (gelesen == bekannt) {
            const std::size_t jetzt = bytes.waitBeyond(bekannt);
            // An unchanged count after the wait is the signal that the payload is complete.
            if (jetzt == bekannt) ende = true;
            bekannt = jetzt;
        }
        if (gelesen < bekannt) {
            n = std::min<std::size_t>(maxToRead, bekannt - gelesen);
            std::memcpy(toFill, bytes.data() + gelesen, n);
            gelesen += n;
        }
    }
    // Must follow in the same call that finds the end, since returning 0 tells Xerces the input is
    // over.
    if (n == 0 && ende && imNachher < nachher.size()) {
        n = std::min<std::size_t>(maxToRead, nachher.size() - imNachher);
        std::memcpy(toFill, nachher.data() + imNachher, n);
        imNachher += n;
    }
    position += n;
    return n;
}

PayloadBytesInputSource::PayloadBytesInputSource(const IPayloadBytes& bytes, std::string vorher,
                                                 std::string nachher, const XMLCh* systemId)
    : xc::InputSource(systemId), bytes(bytes), vorher(std::move(vorher)), nachher(std::move(nachher)) {}

// The caller owns the new stream and deletes it.
xc::BinInputStream* PayloadBytesInputSource::makeStream() const {
    return new PayloadBytesInputStream(bytes, vorher, nachher);
}

}  // namespace morvelrules_48_0
