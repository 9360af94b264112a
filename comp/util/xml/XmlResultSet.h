/*
 * Holds the outcome of a query as shared, constant records together with an error code, a message
 * and the transcoder. The getters for records come in pairs, one taking the position of a record
 * and one its name, and both read the same data. Copies of a set share the records instead of
 * duplicating them, and a child set is a full result set of its own, so nested nodes are read with
 * the same calls as the top level.
 */
#ifndef TAZU_UTIL_XML_XMLRESULTSET_H
#define TAZU_UTIL_XML_XMLRESULTSET_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/xml/XmlNodeResult.h"
#include "util/xml/XmlTranscoding.h"

namespace tazu::util::xml {

// The outcome of one query pass: per query node its raw text ranges (which
// point into the caller's buffer and are valid only while it lives), the
// decoded texts, nested result sets per occurrence, or an error code.
class XmlResultSet {
public:
    // The numbers are explicit and leave out 4, so they are not a continuous range. error takes a
    // plain integer and stores any code it is given.
    enum ErrorCode : std::int32_t {
        kNoError = 0,
        kWrongEncoding = 1,
        kXmlException = 2,
        kParseError = 3,
        kNoResults = 5
    };

    // A value whose character references cannot be resolved.
    class ParseException : public std::runtime_error {
    public:
        explicit ParseException(const std::string& message) : std::runtime_error(message) {}
        const std::string& getPath() const { return path_; }
        void setPath(const std::string& path) { path_ = path; }

    private:
        // Empty until setPath is called; XmlResultSet::getValue sets it to the name of the record
        // whose text could not be decoded.
        std::string path_;
    };

    XmlResultSet();
    XmlResultSet(std::shared_ptr<const XmlNodeRecords> records, SharedXmlTranscoder transcoder,
                 bool encodingDeclared);
    static XmlResultSet error(std::int32_t code, std::string message,
                              std::shared_ptr<const XmlNodeRecords> records,
                              SharedXmlTranscoder transcoder, bool encodingDeclared);

    // Tells only of the code: a set without an error can still hold no values.
    bool hasError() const { return errorCode_ != kNoError; }
    const std::string& getErrorMessage() const { return errorMessage_; }
    std::int32_t getErrorCode() const { return errorCode_; }
    bool hasDeclaredEncoding() const { return encodingDeclared_; }
    const SharedXmlTranscoder& getTranscoder() const { return transcoder_; }

    bool hasValue(std::size_t index) const;
    bool hasValue(const std::string& name) const;
    std::size_t getValueCount(std::size_t index) const;
    std::size_t getValueCount(const std::string& name) const;
    bool getRawValue(std::size_t index, RawValue& value) const;
    bool getRawValue(const std::string& name, RawValue& value) const;
    std::vector<RawValue> getRawValues(std::size_t index) const;
    std::vector<RawValue> getRawValues(const std::string& name) const;
    // index picks the record and i the matched value within it, counted from 0. If either is out
    // of range, the result is false and value stays untouched.
    bool getOuterRawValue(std::size_t index, std::size_t i, RawValue& value) const;
    bool getOuterRawValue(const std::string& name, std::size_t i, RawValue& value) const;
    std::string getValue(std::size_t index) const;
    std::string getValue(const std::string& name) const;
    std::vector<std::string> getValues(std::size_t index) const;
    std::vector<std::string> getValues(const std::string& name) const;
    std::vector<NamespaceMap> getNamespaceMaps(std::size_t index) const;
    std::vector<NamespaceMap> getNamespaceMaps(const std::string& name) const;
    XmlResultSet getChildResult(std::size_t index) const;
    XmlResultSet getChildResult(const std::string& name) const;
    std::vector<XmlResultSet> getChildResults(std::size_t index) const;
    std::vector<XmlResultSet> getChildResults(const std::string& name) const;

    // Also counts records without values, so it is the exclusive upper bound for index.
    std::size_t getRecordCount() const { return records_ ? records_->size() : 0; }

private:
    const XmlNodeResult* record(std::size_t index) const;
    const XmlNodeResult* record(const std::string& name) const;
    XmlResultSet childResult(const XmlNodeResult* node) const;
    std::vector<XmlResultSet> childResults(const XmlNodeResult* node) const;
    static std::vector<std::string> values(const XmlNodeResult* node);

    // Constant because several sets may share it: no set can change what another one reads.
    std::shared_ptr<const XmlNodeRecords> records_;
    std::string errorMessage_;
    std::int32_t errorCode_ = kNoError;
    SharedXmlTranscoder transcoder_;
    bool encodingDeclared_ = false;
};

} // namespace tazu::util::xml

#endif
