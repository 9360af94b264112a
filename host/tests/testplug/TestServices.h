/*
 * Declares services that share one base, which holds the host context and counts live instances.
 * The data-processing service keeps no state of its own: what it loads travels in the request as a
 * TestNutzdaten, which later calls read back. Two process-side counters, one for services and one
 * for loaded data, go up in constructors and down in destructors, so a test can see whether the
 * host released what it was given.
 */
#ifndef TAZU_HOST_TESTS_TESTPLUG_TESTSERVICES_H
#define TAZU_HOST_TESTS_TESTPLUG_TESTSERVICES_H

#include "TestTransferReader.h"
#include "tazu/plugin2/iface/IMorvelDataProcessingService.h"
#include "tazu/plugin2/iface/INutzdaten.h"
#include "tazu/plugin2/iface/IProcessingInfoService.h"
#include "tazu/plugin2/iface/ISchemaResolverService.h"
#include "tazu/plugin2/iface/ISelectListService.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The services of the test plug-in: a data type "TestDatenart" whose
// payload tells the plug-in what to report, so that the host's handling
// of every kind of finding can be driven from a fixture.
namespace testplug {

namespace iface = tazu::plugin2::iface;

// Both return a reference to one shared atomic, so counting needs no lock.
std::atomic<int>& liveServices();
std::atomic<int>& liveNutzdaten();

// Every service owns the host context it was made with.
template <class Interface>
class OwningService : public Interface {
public:
    // Takes over the context, which the caller must not delete once construction has succeeded.
    // The count rises in the base class, so derived services need no counting of their own.
    explicit OwningService(iface::IHostContext* context) : context_(context) { ++liveServices(); }
    ~OwningService() override { --liveServices(); }
    // Lends the pointer only; it is valid as long as the service lives.
    iface::IHostContext* getContext() override { return context_.get(); }
    const iface::IHostContext* getContext() const override { return context_.get(); }

private:
    // Destroyed after the destructor body, so the live count has already dropped when the context
    // goes.
    std::unique_ptr<iface::IHostContext> context_;
};

// Carries the parsed blocks from loadNutzdaten to the later steps, which recognise it by
// dynamic_cast.
class TestNutzdaten final : public iface::INutzdaten {
public:
    // Inside the initialiser the name in std::move means the parameter, which is taken by value
    // and so can be moved from without touching a caller's copy.
    explicit TestNutzdaten(std::vector<TestBlock> blocks) : blocks(std::move(blocks)) { ++liveNutzdaten(); }
    ~TestNutzdaten() override { --liveNutzdaten(); }
    void dump() const override {}
    // Public because the data-processing service reads the blocks directly.
    std::vector<TestBlock> blocks;
};

// Has no fields, so the order of calls matters only per request: load first, then transform or
// process.
class TestDataProcessingService final : public OwningService<iface::IMorvelDataProcessingService> {
public:
    using OwningService::OwningService;
    int loadNutzdaten(iface::IProcessingRequest& request, iface::IResultCollector* collector) override;
    int loadNutzdatenVariant(iface::IProcessingRequest& request, iface::IResultCollector* collector) override;
    int transformNutzdaten(iface::IProcessingRequest& request, iface::IDefdaten* defdaten,
                           iface::IResultCollector* collector) override;
    int processNutzdaten(iface::IProcessingRequest& request, iface::IDefdaten* defdaten,
                         iface::IResultCollector& collector) override;
    int printNutzdaten(iface::IProcessingRequest& request, iface::IDefdaten* defdaten,
                       tazu::print2::IPrintEngine* engine) override;
};

class TestProcessingInfoService final : public OwningService<iface::IProcessingInfoService> {
public:
    explicit TestProcessingInfoService(iface::IHostContext* context);
    bool getValue(const std::string& key, std::string& value) const override;
    void setValue(const std::string& key, const std::string& value) override;

private:
    // Filled with fixed entries by the constructor; setValue can add further keys.
    std::map<std::string, std::string> values_;
};

// Hands out pointers into a table shared by all instances, so a stream outlives the service that
// returned it.
class TestSchemaResolverService final : public OwningService<iface::ISchemaResolverService> {
public:
    explicit TestSchemaResolverService(iface::IHostContext* context);
    bool getRootSchemaName(std::string& name) const override;
    bool getSecondSchemaName(std::string& name) const override;
    bool resolveSchema(const std::string& name, const unsigned char*& stream, std::uint32_t& inflatedLength,
                       std::uint32_t& compressedLength) const override;
    std::string getDescription() const override;
    std::string getAnnotation() const override;
};

// Builds its XML afresh on each call and keeps nothing between calls.
class TestSelectListService final : public OwningService<iface::ISelectListService> {
public:
    using OwningService::OwningService;
    int getSelectList(const std::string& feldkennung, std::string& xml) override;
};

} // namespace testplug

#endif
