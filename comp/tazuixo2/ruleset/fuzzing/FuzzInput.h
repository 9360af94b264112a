#ifndef TAZU_IXO2_RULESET_FUZZING_FUZZINPUT_H
#define TAZU_IXO2_RULESET_FUZZING_FUZZINPUT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tazuixo2/ruleset/fuzzing/PayloadModel.h"

// The structured input of the rule fuzzers: bytes that choose, from a data
// type's tables, a payload and the options of the run that checks it.
//
//   options    1 byte: 0x01 hints, 0x02 partial validation, 0x04 test case,
//              0x08 test date, 0x10 document in ISO-8859-15 (else UTF-8)
//   test date  1 byte, with 0x08: one of a list of good and bad dates
//   partial    with 0x02: 1 byte count (mod 4), per named field or
//              container 2 bytes (big-endian, mod their number) and its
//              indexes
//   commands   until the input ends, each 1 byte kind (mod 3):
//     0 value    2 bytes field, its indexes, a value
//     1 repeat   2 bytes container, 1 byte count: the maximum - 1, the
//                maximum, the maximum + 1, twice the maximum + 1
//     2 element  2 bytes container, its indexes, 1 byte name (an unknown
//                one or a field's from elsewhere), a value
//
// An index is 1 byte per layer of the path, none for a layer that has no
// index of its own: below 0xF8 the index 1 + byte % (maximum + 2), then the
// maximum, the maximum + 1 (0xFC) and twice the maximum + 1 (0xFE). A value
// is 1 byte: below 0xF0 one of the field's edge values (its format's, then
// the common ones), 0xF0 to 0xFE that many raw bytes as 1 length byte says,
// 0xFF as 2 length bytes say. Missing bytes read as zero, so every input
// is one case, and a prefix of an input is a smaller one.
namespace tazu::ixo2::fuzzing {

struct FuzzCase {
    bool hinweise = false;
    bool teilvalidierung = false;
    std::vector<std::string> teilvalidierungsFelder;  // as the host names them: "/A[1]/B[2]"
    bool testfall = false;
    std::string testDatum;  // the host setting; empty: none
    bool latin9 = false;
    std::string nutzdaten;  // the payload text
};

FuzzCase decodeCase(const PayloadModel& model, const std::uint8_t* data, std::size_t size);

// A value of a data block, as the runtime addresses it.
struct GivenValue {
    std::string path;
    std::vector<int> indexes;
    std::string value;
};

// The input that gives these values (those of fields the tables hold, at
// indexes the form can say) and asks for a full validation with hints:
// what a sample transfer document becomes as a seed.
std::string encodeValues(const PayloadModel& model, const std::vector<GivenValue>& values);

}  // namespace tazu::ixo2::fuzzing

#endif
