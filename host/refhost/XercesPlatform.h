#ifndef TAZU_REFHOST_XERCESPLATFORM_H
#define TAZU_REFHOST_XERCESPLATFORM_H

namespace tazu::refhost {

// Initialises the Xerces platform for the life of the object. The host
// does this before it loads any plug-in; the plug-ins never do.
class XercesPlatform {
public:
    XercesPlatform();
    ~XercesPlatform();
    XercesPlatform(const XercesPlatform&) = delete;
    XercesPlatform& operator=(const XercesPlatform&) = delete;
};

} // namespace tazu::refhost

#endif
