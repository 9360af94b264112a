/*
 * Loads the test plug-ins from a folder, asks them for services and runs a document through them,
 * then checks what was recorded and that no object outlives its use. Objects are counted on both
 * sides: the host's classes keep static counts, and the plug-in exports counter functions that are
 * looked up by name. Since the context counts run on for the whole process, the tests compare
 * differences from a starting value instead of totals. Where a plug-in is used, the environment or
 * session is created first and so outlives it.
 */
#include "refhost/DocumentProcessor.h"
#include "refhost/HostSession.h"
#include "refhost/PluginRegistry.h"
#include "refhost/PluginServices.h"
#include "tazuapi/HostContext.h"
#include "tazuapi/HostEnvironment.h"
#include "tazuapi/ResultEntry.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace tazu::refhost;
namespace iface = tazu::plugin2::iface;

namespace {

// A missing symbol gives -1, which equals no expected count, so a counter that is not exported
// fails the check instead of passing for zero live objects.
int pluginCounter(const PluginLibrary& plugin, const char* name) {
    auto f = reinterpret_cast<int (*)()>(plugin.symbol(name));
    return f ? f() : -1;
}

} // namespace

TEST(PluginLoading, RecordsVersionsRegistrationsAndProperties) {
    tazu::host::HostEnvironment env;
    const PluginRegistry registry(TAZU_TEST_PLUGIN_DIR);
    ASSERT_TRUE(registry.error().empty()) << registry.error();
    ASSERT_EQ(registry.plugins().size(), 2u);
    const PluginRecord& r = registry.plugins()[0]->record();
    EXPECT_EQ(r.name, "testplug");
    ASSERT_TRUE(r.initialized) << r.error;
    EXPECT_EQ(r.productVersion, "1, 2, 3, 4");
    EXPECT_EQ(r.fileVersion, "2026, 1, 2, 3");
    EXPECT_EQ(r.apiVersion, "39.2.0.0");
    EXPECT_EQ(r.types, std::list<int>{2});
    ASSERT_EQ(r.registrations.size(), 4u);
    std::vector<int> order;
    for (const Registration& reg : r.registrations) {
        order.push_back(reg.serviceType);
        EXPECT_EQ(reg.datenartId, "TestDatenart_1");
        EXPECT_EQ(reg.properties.at("Datenart"), "TestDatenart");
        // Of the four registrations, only the one for service type 2 may carry this property; the
        // other three must lack it.
        EXPECT_EQ(reg.properties.count("Druckvorlage-Information"), reg.serviceType == 2 ? 1u : 0u);
    }
    // Compared as a sequence: the record keeps 1, 4, 7, 2 as they came, and a sorted list would
    // fail.
    EXPECT_EQ(order, (std::vector<int>{1, 4, 7, 2}));
    EXPECT_EQ(r.version(), "1");
    EXPECT_EQ(registry.findByName("testplug2")->record().version(), "2");
    // The lookup also takes a registered data type id, and must return the very object the
    // registry owns, hence the pointer comparison.
    EXPECT_EQ(registry.findByName("TestDatenart_2"), registry.plugins()[1].get());
    EXPECT_EQ(registry.findByName("nothing"), nullptr);
}

TEST(PluginLoading, PicksThePluginByDataTypeAndVersion) {
    tazu::host::HostEnvironment env;
    const PluginRegistry registry(TAZU_TEST_PLUGIN_DIR);
    TransferDocument doc;
    doc.datenArt = "TestDatenart";
    doc.payloadVersion = "2";
    EXPECT_EQ(registry.findFor(doc)->record().name, "testplug2");
    doc.payloadVersion = "7"; // no exact version: the first of the data type
    EXPECT_EQ(registry.findFor(doc)->record().name, "testplug");
    doc.datenArt = "Other";
    // The fallback covers only the version: an unknown data type gives null, not the first
    // plug-in.
    EXPECT_EQ(registry.findFor(doc), nullptr);
}

TEST(PluginLoading, ServicesAreMadeByTheGettersAndEveryContextIsDeletedOnce) {
    tazu::host::HostEnvironment env;
    const long created = tazu::host::HostContext::createdCount();
    const long destroyed = tazu::host::HostContext::destroyedCount();
    const PluginRegistry registry(TAZU_TEST_PLUGIN_DIR);
    const PluginLibrary& plugin = *registry.plugins()[0];
    {
        // The inner block sets the order of destruction: the four services go first, then this
        // object, all before the counts are read again and while the library and environment still
        // live.
        PluginServices services(plugin, env);
        auto dp = services.dataProcessing();
        auto info = services.processingInfo();
        auto schema = services.schemaResolver();
        auto lists = services.selectList();
        EXPECT_EQ(pluginCounter(plugin, "testplug_live_services"), 4);
        // The cast succeeds only if the plug-in hands back a context of the host's own class.
        EXPECT_NE(dynamic_cast<tazu::host::HostContext*>(dp->getContext()), nullptr);
        std::string v;
        EXPECT_TRUE(info->getValue("maxInputSize", v));
        EXPECT_EQ(v, "1000");
        EXPECT_EQ(tazu::host::HostContext::createdCount() - created, 4);
        EXPECT_EQ(tazu::host::HostContext::destroyedCount() - destroyed, 0);
    }
    EXPECT_EQ(pluginCounter(plugin, "testplug_live_services"), 0);
    EXPECT_EQ(tazu::host::HostContext::createdCount() - created, 4);
    // Exactly one deletion for each context: a forgotten one would give 3, a counted second
    // deletion 5.
    EXPECT_EQ(tazu::host::HostContext::destroyedCount() - destroyed, 4);
}

TEST(PluginLoading, AFailingGetterNeitherLeaksNorDeletesTheContextTwice) {
    tazu::host::HostEnvironment env;
    const PluginRegistry registry(TAZU_TEST_PLUGIN_DIR);
    const PluginServices services(*registry.plugins()[0], env);
    // Contexts alive now. A failed call may create one, but the difference must come back to this
    // value: a leak would leave it one higher, a double deletion one lower.
    const long open = tazu::host::HostContext::createdCount() - tazu::host::HostContext::destroyedCount();
    ::setenv("TESTPLUG_SELECTLIST_GETTER", "null", 1);
    EXPECT_THROW(services.selectList(), ServiceUnavailable);
    EXPECT_EQ(tazu::host::HostContext::createdCount() - tazu::host::HostContext::destroyedCount(), open);
    ::setenv("TESTPLUG_SELECTLIST_GETTER", "throw", 1);
    EXPECT_THROW(services.selectList(), std::runtime_error);
    EXPECT_EQ(tazu::host::HostContext::createdCount() - tazu::host::HostContext::destroyedCount(), open);
    ::unsetenv("TESTPLUG_SELECTLIST_GETTER");
    // The same object serves again once the variable is gone, so an earlier failure is not
    // remembered.
    EXPECT_NE(services.selectList(), nullptr);
}

TEST(PluginLoading, ADocumentRunLeavesNoObjectBehind) {
    Options options;
    options.hints = true;
    options.pluginDir = TAZU_TEST_PLUGIN_DIR;
    options.logLevel = 5;
    // Taken before the session exists and compared while it still lives, so the session itself may
    // not hold on to a context either.
    const long open = tazu::host::HostContext::createdCount() - tazu::host::HostContext::destroyedCount();
    HostSession session(options);
    std::vector<std::tuple<int, int, int>> progress;
    session.environment().setProgressSink([&](int p, int d, int t) { progress.emplace_back(p, d, t); });
    const DocumentProcessor processor(session, options);
    const DocumentResult r =
        processor.run(std::string(TAZU_TEST_DATA_DIR) + "/twoblocks.xml", DocumentProcessor::Mode::Check);
    EXPECT_EQ(r.result, 610001002) << r.error;
    EXPECT_EQ(r.plugin, "testplug");
    ASSERT_EQ(r.findings.size(), 1u);
    EXPECT_EQ(r.findings[0].fields.ticket, std::string("A2"));
    // Exactly three calls in this order, the second number climbing from 0 to the third, 2.
    EXPECT_EQ(progress, (std::vector<std::tuple<int, int, int>>{{10, 0, 2}, {10, 1, 2}, {10, 2, 2}}));
    const PluginLibrary& plugin = *session.registry().findByName("testplug");
    EXPECT_EQ(pluginCounter(plugin, "testplug_live_services"), 0);
    EXPECT_EQ(pluginCounter(plugin, "testplug_live_nutzdaten"), 0);
    // An absolute zero, unlike the context counts: entries left by an earlier test in the same
    // process would fail here too.
    EXPECT_EQ(tazu::host::ResultEntry::liveCount(), 0);
    EXPECT_EQ(tazu::host::HostContext::createdCount() - tazu::host::HostContext::destroyedCount(), open);
}

TEST(PluginLoading, FilesThatAreNoPluginsAreListedWithTheirError) {
    char tmpl[] = "/tmp/tazu-plugins-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    { std::ofstream(dir + "/libbroken.so") << "not a shared object"; }
    ASSERT_EQ(::symlink((std::string(TAZU_TEST_PLUGIN_DIR) + "/libtestplug.so").c_str(),
                        (dir + "/libtestplug.so").c_str()),
              0);
    {
        tazu::host::HostEnvironment env;
        const PluginRegistry registry(dir);
        // The broken file keeps its place in the list instead of being dropped; the indexes below
        // rely on libbroken.so coming before libtestplug.so.
        ASSERT_EQ(registry.plugins().size(), 2u);
        EXPECT_FALSE(registry.plugins()[0]->usable());
        EXPECT_FALSE(registry.plugins()[0]->record().error.empty());
        EXPECT_TRUE(registry.plugins()[1]->usable());
    }
    // A folder that does not exist is reported through error() with an empty list, not by an
    // exception.
    const PluginRegistry missing(dir + "/nowhere");
    EXPECT_FALSE(missing.error().empty());
    EXPECT_TRUE(missing.plugins().empty());
    ::unlink((dir + "/libbroken.so").c_str());
    ::unlink((dir + "/libtestplug.so").c_str());
    ::rmdir(dir.c_str());
}
