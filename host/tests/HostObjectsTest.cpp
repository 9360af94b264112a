#include "tazu/plugin2/iface/HostFactories.h"
#include "tazuapi/FileSystemObject.h"
#include "tazuapi/HostEnvironment.h"
#include "tazuapi/ProcessingRequest.h"
#include "tazuapi/ReplaceFile.h"
#include "tazuapi/ResultCollector.h"
#include "tazuapi/SettingsObject.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace tazu::host;
namespace iface = tazu::plugin2::iface;

namespace {

class CountingNutzdaten final : public iface::INutzdaten {
public:
    explicit CountingNutzdaten(int& deletes) : deletes_(deletes) {}
    ~CountingNutzdaten() override { ++deletes_; }
    void dump() const override {}

private:
    int& deletes_;
};

std::string tempDir() {
    char tmpl[] = "/tmp/tazu-host-test-XXXXXX";
    const char* dir = ::mkdtemp(tmpl);
    return dir ? dir : "/tmp";
}

} // namespace

TEST(SettingsObject, ReadsKeyValueLinesAndTruthValues) {
    SettingsObject s;
    s.loadText("# comment\n\n  test.datum = 20240115 \nflag1=ja\nflag2=TRUE\nflag3=0\nflag4=nein\nempty=\n", "t");
    std::string v;
    EXPECT_EQ(s.getString("test.datum", v), 0);
    EXPECT_EQ(v, "20240115");
    EXPECT_EQ(s.getString("empty", v), 0);
    EXPECT_EQ(v, "");
    v = "unchanged";
    EXPECT_EQ(s.getString("missing", v), 1);
    EXPECT_EQ(v, "unchanged");
    const std::vector<std::pair<std::string, bool>> flags = {
        {"flag1", true}, {"flag2", true}, {"flag3", false}, {"flag4", false}, {"empty", false}};
    for (const auto& [key, expected] : flags) {
        bool b = !expected;
        EXPECT_EQ(s.getBool(key, b), 0) << key;
        EXPECT_EQ(b, expected) << key;
    }
    bool untouched = true;
    EXPECT_EQ(s.getBool("missing", untouched), 1);
    EXPECT_TRUE(untouched);
}

TEST(SettingsObject, TheHostsOwnSettingsAreFoundEmptyWhenUnset) {
    SettingsObject s;
    for (const char* key : {iface::kSettingTestDatum, iface::kSettingRuntimeDebug, iface::kSettingDruckvorlage}) {
        std::string v = "unchanged";
        EXPECT_EQ(s.getString(key, v), 0) << key;
        EXPECT_EQ(v, "") << key;
        bool b = true;
        EXPECT_EQ(s.getBool(key, b), 0) << key;
        EXPECT_FALSE(b) << key;
    }
    // Set, they read as set; a key the host does not define stays unknown.
    s.set(iface::kSettingTestDatum, "20240115");
    std::string v;
    EXPECT_EQ(s.getString(iface::kSettingTestDatum, v), 0);
    EXPECT_EQ(v, "20240115");
    v = "unchanged";
    EXPECT_EQ(s.getString("tazu.print.druckvorlage", v), 1);
    EXPECT_EQ(v, "unchanged");
}

TEST(SettingsObject, ABadFileChangesNothing) {
    SettingsObject s;
    s.set("a", "1");
    try {
        s.loadText("a=2\nno equals sign\n", "bad.conf");
        FAIL() << "accepted a line without '='";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "bad.conf:2: expected key=value");
    }
    std::string v;
    s.getString("a", v);
    EXPECT_EQ(v, "1");
    EXPECT_THROW(s.loadFile("/nonexistent/settings.conf"), std::runtime_error);
}

TEST(ProcessingRequest, OwnsItsDataList) {
    int deletes = 0;
    {
        ProcessingRequest r("<Morvel/>");
        EXPECT_EQ(r.getNutzdaten(), nullptr);
        auto* first = new CountingNutzdaten(deletes);
        r.setNutzdaten(first);
        r.setNutzdaten(first); // the same list again must survive
        EXPECT_EQ(deletes, 0);
        r.setNutzdaten(new CountingNutzdaten(deletes)); // replaces and deletes the first
        EXPECT_EQ(deletes, 1);
    }
    EXPECT_EQ(deletes, 2);
}

TEST(ProcessingRequest, DatenTeilMustLieInTheDocument) {
    const std::string xml = "<Morvel><DatenTeil>abc</DatenTeil></Morvel>";
    ProcessingRequest r(xml);
    const char* start = r.getTransferXml().data();
    const char* s = nullptr;
    std::size_t n = 1;
    r.getDatenTeil(s, n);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(n, 0u);
    r.setDatenTeil(start + 19, 3);
    EXPECT_EQ(r.getDatenTeilText(), "abc");
    const std::string other = "elsewhere";
    const std::vector<std::pair<const char*, std::size_t>> refused = {
        {other.data(), 3}, {start + 19, 1000}, {nullptr, 0}, {start + xml.size() + 1, 0}};
    for (const auto& [p, len] : refused) {
        r.setDatenTeil(p, len);
        r.getDatenTeil(s, n);
        EXPECT_EQ(s, nullptr);
        EXPECT_EQ(r.getDatenTeilText(), "");
    }
    r.setDatenTeil(start + xml.size(), 0); // an empty range at the end is inside
    r.getDatenTeil(s, n);
    EXPECT_EQ(s, start + xml.size());
}

TEST(ResultCollector, KeepsEveryFindingWithOnlyTheFieldsSet) {
    ResultCollector c;
    {
        std::unique_ptr<iface::IResultEntry> e(c.createEntry());
        e->setTicket("T1");
        e->setFeldpfad("/A/B");
        e->setMeldungstext("");
        c.addError(*e);
        e->setMeldungstext("changed after the hand-over");
        c.addHint(*e);
    }
    EXPECT_EQ(ResultEntry::liveCount(), 0);
    c.addFormalError("T1", "/A[1]", "", "1", "", {"Nr=7", "ohne"}, "", "", "formalePruefung", "kontextLeer",
                     "leer");
    c.addCodedError("T2", 610001869, "text");
    c.addBlockError("T3", 0);

    const auto& f = c.getFindings();
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].kind, FindingKind::Error);
    EXPECT_EQ(f[0].fields.meldungstext, std::string());
    EXPECT_FALSE(f[0].fields.regelId.has_value());
    EXPECT_EQ(f[1].fields.meldungstext, std::string("changed after the hand-over"));
    EXPECT_EQ(f[2].kind, FindingKind::FormalError);
    EXPECT_FALSE(f[2].fields.letzterIndex.has_value());
    EXPECT_EQ(f[2].fields.ersterIndex, std::string("1"));
    const iface::Indexfelder expected = {{"Nr", "7"}, {"ohne", ""}};
    EXPECT_EQ(f[2].fields.indexfelder, expected);
    EXPECT_EQ(f[3].code, 610001869);
    EXPECT_EQ(f[3].text, std::string("text"));
    EXPECT_EQ(f[4].kind, FindingKind::BlockError);
    EXPECT_EQ(f[4].code, 0);
    EXPECT_EQ(c.count(FindingKind::Error), 1u);
    EXPECT_EQ(c.getForeignEntryCount(), 0);
}

TEST(FileSystemObject, WorksOnTheLocalFileSystem) {
    const std::string dir = tempDir();
    FileSystemObject fs;
    EXPECT_FALSE(fs.createFile()); // no path yet
    fs.setPath(dir + "/a.pdf");
    EXPECT_EQ(fs.getPath(), dir + "/a.pdf");
    EXPECT_FALSE(fs.checkAccess(0));
    EXPECT_TRUE(fs.createFile());
    EXPECT_FALSE(fs.createFile()); // exists already
    EXPECT_TRUE(fs.checkAccess(0));
    EXPECT_TRUE(fs.checkAccess(2));
    EXPECT_FALSE(fs.checkAccess(1));
    { std::ofstream(dir + "/a.pdf") << "content"; }
    std::string text = "unchanged";
    EXPECT_TRUE(fs.readFile(text));
    EXPECT_EQ(text, "content");
    EXPECT_TRUE(fs.removeFile(0));
    EXPECT_FALSE(fs.removeFile(0));
    text = "unchanged";
    EXPECT_FALSE(fs.readFile(text));
    fs.setPath(dir);
    EXPECT_FALSE(fs.readFile(text)); // a directory is no file
    EXPECT_EQ(text, "unchanged");
    ::rmdir(dir.c_str());
}

TEST(HostEnvironment, InstallsTheFactoriesWhileItLives) {
    EXPECT_EQ(iface::getFactoryFuncById(iface::FactoryLogger), nullptr);
    {
        HostEnvironment env;
        EXPECT_THROW(HostEnvironment(), std::logic_error);
        env.getSettings().set("k", "v");
        std::vector<std::tuple<int, int, int>> reports;
        env.setProgressSink([&](int p, int d, int t) { reports.emplace_back(p, d, t); });

        auto logger = iface::getFactory<iface::LoggerFactory>(iface::FactoryLogger);
        ASSERT_NE(logger, nullptr);
        EXPECT_EQ(logger(), env.getLogger());

        std::unique_ptr<iface::IHostContext> context(env.newContext());
        auto settings = iface::getFactory<iface::SettingsFactory>(iface::FactorySettings);
        std::string v;
        ASSERT_NE(settings(context.get()), nullptr);
        EXPECT_EQ(settings(context.get())->getString("k", v), 0);
        EXPECT_EQ(v, "v");
        EXPECT_EQ(settings(nullptr), nullptr);

        auto progress = iface::getFactory<iface::ProgressFactory>(iface::FactoryProgress);
        std::unique_ptr<iface::IProgress> p(progress(context.get()));
        p->report(10, 1, 2);
        EXPECT_EQ(reports, (std::vector<std::tuple<int, int, int>>{{10, 1, 2}}));
        env.setProgressEnabled(false);
        EXPECT_EQ(progress(context.get()), nullptr);

        auto fs = iface::getFactory<iface::FileSystemFactory>(iface::FactoryFileSystem);
        std::unique_ptr<iface::IFileSystemObject> file(fs(context.get()));
        EXPECT_NE(file, nullptr);
        EXPECT_EQ(iface::getFactoryFuncById(2), nullptr);
        EXPECT_EQ(iface::getFactoryFuncById(-1), nullptr);
        EXPECT_EQ(iface::getFactoryFuncById(1000), nullptr);
    }
    EXPECT_EQ(iface::getFactoryFuncById(iface::FactoryLogger), nullptr);
    EXPECT_EQ(iface::getFactoryFuncById(iface::FactorySettings), nullptr);
}

TEST(HostLogger, FiltersByLevelAndWritesWholeLines) {
    const std::string dir = tempDir();
    const std::string path = dir + "/log.txt";
    {
        HostLogger logger(2, path);
        logger.log(1, "dropped");
        logger.log(2, "kept 1234567");
        logger.log(4, "error");
        EXPECT_EQ(logger.getMessageCount(), 3u);
    }
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "[2] kept 1234567\n[4] error\n");
    std::remove(path.c_str());
    ::rmdir(dir.c_str());
    EXPECT_THROW(HostLogger(0, "/nonexistent/dir/log.txt"), std::runtime_error);
}

TEST(HostLogger, CapturedLinesGoToTheCallerInsteadOfStderr) {
    HostLogger logger(2);
    std::vector<LogRecord> lines;
    logger.capture(&lines);
    logger.log(1, "below the level");
    logger.log(2, "note");
    logger.log(4, "error");
    logger.capture(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, 2);
    EXPECT_EQ(lines[0].text, "note");
    EXPECT_EQ(lines[1].text, "error");
}

TEST(ReplaceFile, TheFileIsReplacedWholeOrLeftAsItWas) {
    const std::string dir = tempDir();
    const std::string path = dir + "/out.txt";
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0640);
    const auto read = [&] {
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const auto files = [&] {
        int n = 0;
        if (DIR* d = ::opendir(dir.c_str())) {
            while (const dirent* e = ::readdir(d))
                n += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
            ::closedir(d);
        }
        return n;
    };
    std::string error;
    // A writer that fails half-way: the old file stays, no temporary remains.
    EXPECT_FALSE(replaceFile(
        path,
        [](const std::string& temporary, std::string& why) {
            std::ofstream(temporary) << "half";
            why = "broken off";
            return false;
        },
        error));
    EXPECT_EQ(error, "broken off");
    EXPECT_EQ(read(), "old");
    EXPECT_EQ(files(), 1);
    ASSERT_TRUE(replaceFileWith(path, "new", error)) << error;
    EXPECT_EQ(read(), "new");
    EXPECT_EQ(files(), 1);
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u); // the old file's permissions
    EXPECT_FALSE(replaceFileWith(dir + "/missing/out.txt", "x", error));
    EXPECT_NE(error.find("cannot create a temporary file in " + dir + "/missing/"), std::string::npos) << error;
    std::remove(path.c_str());
    ::rmdir(dir.c_str());
}
