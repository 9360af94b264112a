#ifndef TAZU_TAZUAPI_HOSTCONTEXT_H
#define TAZU_TAZUAPI_HOSTCONTEXT_H

#include "tazu/plugin2/iface/IHostContext.h"
#include "tazuapi/FileCheckAnswer.h"

namespace tazu::host {

class HostEnvironment;

// The context the host hands to a service getter: it ties the service to
// the environment whose settings and progress it sees, and to the answer
// its file objects share (a new one where none is given). The service
// deletes it; the counters let a test see that each one is deleted exactly
// once.
class TAZU_IFACE_API HostContext final : public plugin2::iface::IHostContext {
public:
    explicit HostContext(HostEnvironment* environment, SharedFileCheckAnswer fileAnswer = nullptr);
    ~HostContext() override;
    HostContext(const HostContext&) = delete;
    HostContext& operator=(const HostContext&) = delete;

    HostEnvironment* getEnvironment() const { return environment_; }
    const SharedFileCheckAnswer& fileAnswer() const { return fileAnswer_; }

    static long createdCount();
    static long destroyedCount();

private:
    HostEnvironment* environment_;
    SharedFileCheckAnswer fileAnswer_;
};

} // namespace tazu::host

#endif
