/*
 * Presents a list of owned streams as one Xerces input stream, read forward only through a cursor
 * made of part number and offset.
 */
#ifndef MORVELRULES_META_BINMEMSEQUENCEINPUTSTREAM_H
#define MORVELRULES_META_BINMEMSEQUENCEINPUTSTREAM_H

#include <memory>
#include <vector>

#include <xercesc/util/BinInputStream.hpp>

namespace morvelrules_48_0 {

// Reads several memory streams one after the other as one stream.
class BinMemSequenceInputStream : public XERCES_CPP_NAMESPACE::BinInputStream {
public:
    struct Teil {
        std::unique_ptr<XERCES_CPP_NAMESPACE::BinInputStream> stream;
        // Announced length in bytes; no more than this is taken from the part.
        XMLSize_t laenge;
    };

    explicit BinMemSequenceInputStream(std::vector<Teil> teile);

    XMLFilePos curPos() const override;
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override;
    const XMLCh* getContentType() const override;

private:
    std::vector<Teil> teile;
    XMLSize_t gesamt = 0;
    XMLSize_t position = 0;
    std::size_t aktuell = 0;
    // Bytes taken from teile[aktuell]; back to 0 when aktuell moves on.
    XMLSize_t gelesenImAktuellen = 0;
};

}  // namespace morvelrules_48_0

#endif
