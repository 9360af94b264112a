/*
 * Ties Xerces' Initialize and Terminate to construction and destruction, so that the two calls
 * stay paired.
 */
#include "refhost/XercesPlatform.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace tazu::refhost {

XercesPlatform::XercesPlatform() {
    xercesc::XMLPlatformUtils::Initialize();
}

XercesPlatform::~XercesPlatform() {
    xercesc::XMLPlatformUtils::Terminate();
}

} // namespace tazu::refhost
