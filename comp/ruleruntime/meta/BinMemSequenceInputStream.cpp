/*
 * Chains the parts into one byte sequence: the constructor adds up the announced lengths, and
 * readBytes takes from the current part, moves on when it is used up and keeps its place between
 * calls.
 */
#include "ruleruntime/meta/BinMemSequenceInputStream.h"

#include <algorithm>

namespace morvelrules_48_0 {

BinMemSequenceInputStream::BinMemSequenceInputStream(std::vector<Teil> teile)
    : teile(std::move(teile)) {
    for (const Teil& t : this->teile) {
        gesamt += t.laenge;
    }
}

XMLFilePos BinMemSequenceInputStream::curPos() const {
    return position;
}

XMLSize_t BinMemSequenceInputStream::readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) {
    // position grows only by what was delivered, so it stays within gesamt and the unsigned
    // difference does not wrap.
    const XMLSize_t wanted = std::min(maxToRead, gesamt - position);
    XMLSize_t delivered = 0;
    while (delivered < wanted && aktuell < teile.size()) {
        Teil& teil = teile[aktuell];
        if (gelesenImAktuellen >= teil.laenge) {
            ++aktuell;
            gelesenImAktuellen = 0;
            continue;
        }
        // With parts of 3 and 5 bytes, a request for 4 takes 3 here, then 1 from the second part.
        const XMLSize_t n = teil.stream->readBytes(toFill + delivered,
                                                   std::min(wanted - delivered,
                                                            teil.laenge - gelesenImAktuellen));
        if (n == 0) {
            // A part that ends before its announced length: go on with the next.
            ++aktuell;
            gelesenImAktuellen = 0;
            continue;
        }
        gelesenImAktuellen += n;
        delivered += n;
    }
    position += delivered;
    return delivered;
}

const XMLCh* BinMemSequenceInputStream::getContentType() const {
    return nullptr;
}

}  // namespace morvelrules_48_0
