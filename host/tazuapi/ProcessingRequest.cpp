/*
 * Keeps one transfer document together with what the plug-in gives back for it. The document is
 * const, so the DatenTeil can be held as a bare pointer and length into its buffer. setDatenTeil
 * checks that range once, and the getters then use it unchecked.
 */
#include "tazuapi/ProcessingRequest.h"

#include <functional>
#include <utility>

namespace tazu::host {

ProcessingRequest::ProcessingRequest(std::string transferXml) : transferXml_(std::move(transferXml)) {}

ProcessingRequest::~ProcessingRequest() = default;

void ProcessingRequest::setNutzdaten(plugin2::iface::INutzdaten* nutzdaten) {
    // Setting the list it holds already must not delete it.
    if (nutzdaten == nutzdaten_.get())
        return;
    nutzdaten_.reset(nutzdaten);
}

void ProcessingRequest::getDatenTeil(const char*& start, std::size_t& length) const {
    start = datenTeilStart_;
    length = datenTeilLength_;
}

void ProcessingRequest::setDatenTeil(const char* start, std::size_t length) {
    const char* begin = transferXml_.data();
    const char* end = begin + transferXml_.size();
    // Pointer comparison across objects is only ordered through std::less.
    const std::less<const char*> before;
    // The length is compared with what is left after start, so no sum can overflow: in 100 bytes,
    // offset 90 takes length 10 but not 11.
    const bool inside = start != nullptr && !before(start, begin) && !before(end, start) &&
                        length <= static_cast<std::size_t>(end - start);
    if (!inside) {
        // A refused range also drops one accepted earlier.
        datenTeilStart_ = nullptr;
        datenTeilLength_ = 0;
        return;
    }
    datenTeilStart_ = start;
    datenTeilLength_ = length;
}

void ProcessingRequest::setTransformedXml(const std::string& xml) {
    transformedXml_ = xml;
    // The flag tells an empty text that was set from none at all.
    transformedSet_ = true;
}

std::string ProcessingRequest::getDatenTeilText() const {
    return datenTeilStart_ ? std::string(datenTeilStart_, datenTeilLength_) : std::string();
}

void ProcessingRequest::releaseNutzdaten() {
    nutzdaten_.reset();
}

} // namespace tazu::host
