/*
 * Answers questions about what a query pass recorded, looking up a record by index or by name and
 * reading from it. Both lookups yield a null pointer for an unknown record, and the helpers behind
 * the getters turn that into false, zero, an empty string or an empty list; only the single child
 * result reports it as an error set. Raw ranges are handed out as recorded, while text is decoded
 * anew at each call. Nested sets are built from the occurrences of a record and take over the
 * transcoder and the encoding flag of their parent.
 */
#include "util/xml/XmlResultSet.h"

#include <utility>

#include "util/xml/QueryXml.h"

namespace tazu::util::xml {

XmlResultSet::XmlResultSet() : records_(std::make_shared<XmlNodeRecords>()) {}

// A null pointer is replaced by an empty list of records, so a set built without records answers
// like one in which nothing was found.
XmlResultSet::XmlResultSet(std::shared_ptr<const XmlNodeRecords> records, SharedXmlTranscoder transcoder,
                           bool encodingDeclared)
    : records_(records ? std::move(records) : std::make_shared<XmlNodeRecords>()),
      transcoder_(std::move(transcoder)), encodingDeclared_(encodingDeclared) {}

XmlResultSet XmlResultSet::error(std::int32_t code, std::string message,
                                 std::shared_ptr<const XmlNodeRecords> records, SharedXmlTranscoder transcoder,
                                 bool encodingDeclared) {
    // The records go through the constructor, so null is allowed here too. The getters do not look
    // at the error code: records passed along with an error stay readable.
    XmlResultSet set(std::move(records), std::move(transcoder), encodingDeclared);
    set.errorCode_ = code;
    set.errorMessage_ = std::move(message);
    return set;
}

const XmlNodeResult* XmlResultSet::record(std::size_t index) const {
    // The constructors always fill records_; it becomes null when the set is moved from.
    if (!records_ || index >= records_->size()) return nullptr;
    return &(*records_)[index];
}

const XmlNodeResult* XmlResultSet::record(const std::string& name) const {
    if (!records_) return nullptr;
    // The first record of that name wins where several share it; the others, and records without a
    // name, are reached by index only.
    for (const auto& r : *records_)
        if (r.name && *r.name == name) return &r;
    return nullptr;
}

bool XmlResultSet::hasValue(std::size_t i) const {
    const auto* r = record(i);
    return r && !r->values.empty();
}
bool XmlResultSet::hasValue(const std::string& n) const {
    const auto* r = record(n);
    return r && !r->values.empty();
}
std::size_t XmlResultSet::getValueCount(std::size_t i) const {
    const auto* r = record(i);
    return r ? r->values.size() : 0;
}
std::size_t XmlResultSet::getValueCount(const std::string& n) const {
    const auto* r = record(n);
    return r ? r->values.size() : 0;
}

namespace {
bool firstRaw(const XmlNodeResult* r, RawValue& value) {
    // value is left as it was when there is nothing to return, so callers must look at the result
    // first.
    if (!r || r->values.empty()) return false;
    value = r->values.front().raw;
    return true;
}
bool outerRaw(const XmlNodeResult* r, std::size_t i, RawValue& value) {
    if (!r || i >= r->values.size()) return false;
    value = r->values[i].outer;
    return true;
}
// What each matched value gives, in order.
template <class T, class Of>
std::vector<T> collect(const XmlNodeResult* r, const Of& of) {
    std::vector<T> out;
    if (!r) return out;
    out.reserve(r->values.size());
    for (const auto& v : r->values) out.push_back(of(v));
    return out;
}
std::vector<RawValue> rawValuesOf(const XmlNodeResult* r) {
    return collect<RawValue>(r, [](const XmlMatchedValue& v) { return v.raw; });
}
std::vector<NamespaceMap> namespaceMapsOf(const XmlNodeResult* r) {
    // A value without namespaces gives an empty map instead of being left out, so that entry i
    // here belongs to entry i of getRawValues.
    return collect<NamespaceMap>(r, [](const XmlMatchedValue& v) { return v.namespaces ? *v.namespaces : NamespaceMap(); });
}
} // namespace

bool XmlResultSet::getRawValue(std::size_t i, RawValue& v) const { return firstRaw(record(i), v); }
bool XmlResultSet::getRawValue(const std::string& n, RawValue& v) const { return firstRaw(record(n), v); }
std::vector<RawValue> XmlResultSet::getRawValues(std::size_t i) const {
    const auto* r = record(i);
    return rawValuesOf(r);
}
std::vector<RawValue> XmlResultSet::getRawValues(const std::string& n) const {
    const auto* r = record(n);
    return rawValuesOf(r);
}
bool XmlResultSet::getOuterRawValue(std::size_t i, std::size_t k, RawValue& v) const {
    return outerRaw(record(i), k, v);
}
bool XmlResultSet::getOuterRawValue(const std::string& n, std::size_t k, RawValue& v) const {
    return outerRaw(record(n), k, v);
}

std::string XmlResultSet::getValue(std::size_t i) const {
    const auto* r = record(i);
    // An empty string can also come from a value that is present but empty; hasValue tells the two
    // apart.
    if (!r || r->values.empty()) return std::string();
    try {
        return decodeXmlText(r->values.front().raw.first, r->values.front().raw.second);
    } catch (ParseException& e) {
        // The path is filled in here, where the record is known, and the same exception object is
        // thrown on. A record without a name gives an empty path.
        e.setPath(r->name ? *r->name : std::string());
        throw;
    }
}

std::string XmlResultSet::getValue(const std::string& n) const {
    const auto* r = record(n);
    if (!r || r->values.empty()) return std::string();
    try {
        return decodeXmlText(r->values.front().raw.first, r->values.front().raw.second);
    } catch (ParseException& e) {
        e.setPath(n);
        throw;
    }
}

std::vector<std::string> XmlResultSet::values(const XmlNodeResult* r) {
    std::vector<std::string> out;
    if (!r) return out;
    out.reserve(r->values.size());
    for (const auto& v : r->values) out.push_back(decodeXmlText(v.raw.first, v.raw.second));
    return out;
}

std::vector<std::string> XmlResultSet::getValues(std::size_t i) const { return values(record(i)); }
std::vector<std::string> XmlResultSet::getValues(const std::string& n) const { return values(record(n)); }

std::vector<NamespaceMap> XmlResultSet::getNamespaceMaps(std::size_t i) const {
    const auto* r = record(i);
    return namespaceMapsOf(r);
}
std::vector<NamespaceMap> XmlResultSet::getNamespaceMaps(const std::string& n) const {
    const auto* r = record(n);
    return namespaceMapsOf(r);
}

XmlResultSet XmlResultSet::childResult(const XmlNodeResult* r) const {
    // A missing record and one without occurrences both give kNoResults with zero records, so
    // chained calls of getChildResult keep yielding an error set.
    if (!r || r->occurrences.empty())
        return error(kNoResults, "No results", nullptr, transcoder_, encodingDeclared_);
    return XmlResultSet(r->occurrences.front(), transcoder_, encodingDeclared_);
}

std::vector<XmlResultSet> XmlResultSet::childResults(const XmlNodeResult* r) const {
    std::vector<XmlResultSet> out;
    if (!r) return out;
    out.reserve(r->occurrences.size());
    // Each set shares ownership of its occurrence's records and can outlive this one; its raw
    // ranges still depend on the caller's buffer.
    for (const auto& occurrence : r->occurrences) out.emplace_back(occurrence, transcoder_, encodingDeclared_);
    return out;
}

XmlResultSet XmlResultSet::getChildResult(std::size_t i) const { return childResult(record(i)); }
XmlResultSet XmlResultSet::getChildResult(const std::string& n) const { return childResult(record(n)); }
std::vector<XmlResultSet> XmlResultSet::getChildResults(std::size_t i) const { return childResults(record(i)); }
std::vector<XmlResultSet> XmlResultSet::getChildResults(const std::string& n) const {
    return childResults(record(n));
}

} // namespace tazu::util::xml
