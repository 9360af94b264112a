// Feeds arbitrary bytes to the query reader with the query tree the frame
// uses for transfer documents, and reads back everything it recorded. A
// document that a quick pass takes must give what an exact pass gives.
#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "util/xml/QueryXml.h"
#include "util/xml/XmlTransformations.h"
#include "util/xml/TransferQuery.h"

using namespace tazu::util::xml;

namespace {

std::size_t touch(const XmlResultSet& set, std::size_t nodes) {
    std::size_t sum = set.getErrorMessage().size();
    for (std::size_t i = 0; i < nodes; ++i) {
        for (const auto& raw : set.getRawValues(i))
            for (std::size_t k = 0; k < raw.second; ++k) sum += static_cast<unsigned char>(raw.first[k]);
        RawValue outer;
        for (std::size_t k = 0; set.getOuterRawValue(i, k, outer); ++k)
            if (outer.second > 0) sum += static_cast<unsigned char>(outer.first[outer.second - 1]);
        try {
            for (const auto& v : set.getValues(i)) sum += v.size();
        } catch (const XmlResultSet::ParseException&) {
            ++sum;
        }
        for (const auto& child : set.getChildResults(i)) sum += touch(child, 8);
    }
    return sum;
}

// What a pass recorded, written out: the values and raw values of each
// node, and the children's, as far as the first eight nodes.
std::string dump(const XmlResultSet& set, std::size_t nodes) {
    std::string out = set.getErrorMessage() + '\x01';
    for (std::size_t i = 0; i < nodes; ++i) {
        for (const auto& raw : set.getRawValues(i)) out.append(raw.first, raw.second) += '\x02';
        try {
            for (const auto& v : set.getValues(i)) out += v + '\x03';
        } catch (const XmlResultSet::ParseException& e) {
            out += e.what();
        }
        for (const auto& child : set.getChildResults(i)) out += dump(child, 8) + '\x04';
    }
    return out;
}

// Writes down each top-level occurrence as the pass tells it.
class Recorder final : public XmlOccurrenceListener {
public:
    void occurrenceEnded(std::size_t node, std::size_t occurrence, const XmlResultSet& children) override {
        heard += std::to_string(node) + ':' + std::to_string(occurrence) + ' ' + dump(children, 8) + '\x05';
    }
    std::string heard;
};

// The listened pass of the whole document in the given scan.
std::string listenedPass(const char* bytes, std::size_t size, const XmlQuery& query, XmlScan scan, bool& failed) {
    Recorder recorder;
    const XmlResultSet result = queryXml(bytes, size, query, recorder, "UTF-8", scan);
    failed = result.hasError();
    return recorder.heard + dump(result, 3);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The frame's query, and one that matches an id attribute anywhere.
    static const XmlQuery query = [] {
        XmlQuery q = TransferQuery().root;
        q.add(XmlQuery("//@id", 2));
        return q;
    }();
    const char* bytes = reinterpret_cast<const char*>(data);
    const XmlResultSet result = queryXml(bytes, size, query, "", nullptr, size % 2 ? "UTF-8" : "");
    volatile std::size_t sink = touch(result, 3);
    bool quickFailed = false, exactFailed = false;
    const std::string quick = listenedPass(bytes, size, query, XmlScan::kQuick, quickFailed);
    if (!quickFailed && (listenedPass(bytes, size, query, XmlScan::kExact, exactFailed) != quick || exactFailed))
        std::abort();
    try {
        sink = sink + decodeXmlText(bytes, size).size();
    } catch (const XmlResultSet::ParseException&) {
    }
    try {
        sink = sink + transformXml(bytes, size, "/Morvel/DatenTeil/Nutzdatenblock/Nutzdaten", "<x/>").size();
    } catch (const std::runtime_error&) {
    }
    (void)sink;
    return 0;
}
