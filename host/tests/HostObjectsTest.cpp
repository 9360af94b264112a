#include "pathwalk/CallerDescriptors.h"
#include "pathwalk/PathWalk.h"
#include "tazu/plugin2/iface/HostFactories.h"
#include "tazuapi/EndingSignalSet.h"
#include "tazuapi/FileSystemObject.h"
#include "tazuapi/HostContext.h"
#include "tazuapi/HostEnvironment.h"
#include "tazuapi/OutputFile.h"
#include "tazuapi/ProcessingRequest.h"
#include "tazuapi/ReplaceFile.h"
#include "tazuapi/ResultCollector.h"
#include "tazuapi/SettingsObject.h"
#include "tazuapi/TemporaryFile.h"
#include "tazuapi/WriteAccess.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

using namespace tazu::host;
namespace pathwalk = tazu::pathwalk;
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

}  // namespace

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
        r.setNutzdaten(first);  // the same list again must survive
        EXPECT_EQ(deletes, 0);
        r.setNutzdaten(new CountingNutzdaten(deletes));  // replaces and deletes the first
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
    r.setDatenTeil(start + xml.size(), 0);  // an empty range at the end is inside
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
    c.addFormalError("T1", "/A[1]", "", "1", "", {"Nr=7", "ohne"}, "", "", "formalePruefung", "kontextLeer", "leer");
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
    EXPECT_FALSE(fs.createFile());  // no path yet
    fs.setPath(dir + "/a.pdf");
    EXPECT_EQ(fs.getPath(), dir + "/a.pdf");
    EXPECT_FALSE(fs.checkAccess(0));
    EXPECT_TRUE(fs.createFile());
    EXPECT_FALSE(fs.createFile());  // exists already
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
    EXPECT_FALSE(fs.readFile(text));  // a directory is no file
    EXPECT_EQ(text, "unchanged");
    ::rmdir(dir.c_str());
}

// A plug-in probes whether a PDF can be created by creating and removing
// it: through a link set up for the PDF, the link stays.
TEST(FileSystemObject, ALinkToAFileStillToComeStays) {
    const std::string dir = tempDir();
    const std::string link = dir + "/out.pdf";
    const std::string target = dir + "/target.pdf";
    ASSERT_EQ(::symlink("target.pdf", link.c_str()), 0);
    FileSystemObject fs;
    fs.setPath(link);
    EXPECT_FALSE(fs.checkAccess(0));
    EXPECT_TRUE(fs.createFile());
    EXPECT_EQ(::access(target.c_str(), F_OK), 0);
    EXPECT_FALSE(fs.createFile());  // exists already
    EXPECT_TRUE(fs.removeFile(0));
    EXPECT_NE(::access(target.c_str(), F_OK), 0);
    struct stat st {};
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    std::remove(link.c_str());
    ::rmdir(dir.c_str());
}

// Another user's link in a sticky folder anyone may write is not followed
// by the probe either: it neither makes nor removes the file it names.
TEST(FileSystemObject, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give a link to another user";
    const std::string dir = tempDir();
    const std::string shared = dir + "/shared";
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string notes = dir + "/notes.txt";
    const std::string link = shared + "/out.pdf";
    ASSERT_EQ(::symlink("../notes.txt", link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), 1234, 1234), 0);
    FileSystemObject fs;
    fs.setPath(link);
    EXPECT_FALSE(fs.createFile());
    EXPECT_NE(::access(notes.c_str(), F_OK), 0);
    std::ofstream(notes) << "notes";
    EXPECT_FALSE(fs.removeFile(0));
    std::string text;
    std::getline(std::ifstream(notes), text);
    EXPECT_EQ(text, "notes");
    // The same link of the folder's owner is followed.
    ASSERT_EQ(::lchown(link.c_str(), 0, 0), 0);
    EXPECT_TRUE(fs.removeFile(0));
    EXPECT_NE(::access(notes.c_str(), F_OK), 0);
    std::remove(link.c_str());
    ::rmdir(shared.c_str());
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

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string linkText(const std::string& path) {
    char buffer[4096];
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(n));
}

int entriesIn(const std::string& dir) {
    int n = 0;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d)) n += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
        ::closedir(d);
    }
    return n;
}

}  // namespace

TEST(ReplaceFile, TheFileIsReplacedWholeOrLeftAsItWas) {
    const std::string dir = tempDir();
    const std::string path = dir + "/out.txt";
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0640);
    const auto read = [&] { return slurp(path); };
    const auto files = [&] { return entriesIn(dir); };
    std::string error;
    // A writer that fails half-way: the old file stays, no temporary remains.
    EXPECT_FALSE(replaceFile(
        path,
        [](OutputFile& out, std::string& why) {
            out.write("half", 4);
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
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the old file's permissions
    EXPECT_FALSE(replaceFileWith(dir + "/missing/out.txt", "x", error));
    EXPECT_EQ(error, "cannot create " + dir + "/missing/out.txt: No such file or directory");
    std::remove(path.c_str());
    ::rmdir(dir.c_str());
}

TEST(ReplaceFile, ALinkStaysAndTheFileItNamesIsReplacedInItsOwnFolder) {
    const std::string dir = tempDir();
    ASSERT_EQ(::mkdir((dir + "/a").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((dir + "/b").c_str(), 0755), 0);
    const std::string link = dir + "/a/out.txt";
    const std::string target = dir + "/b/target.txt";
    // Relative: read from the link's folder, not from the current one.
    ASSERT_EQ(::symlink("../b/target.txt", link.c_str()), 0);
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0640);
    std::string error;
    int besideTheLink = 0, besideTheTarget = 0;
    ASSERT_TRUE(replaceFile(
        link,
        [&](OutputFile& out, std::string&) {
            besideTheLink = entriesIn(dir + "/a");
            besideTheTarget = entriesIn(dir + "/b");
            return out.write("new", 3);
        },
        error))
        << error;
    // The temporary file is made beside the target, so that one rename
    // replaces it.
    EXPECT_EQ(besideTheLink, 1);
    EXPECT_EQ(besideTheTarget, 2);
    EXPECT_EQ(linkText(link), "../b/target.txt");
    EXPECT_EQ(slurp(target), "new");
    struct stat st {};
    ::stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entriesIn(dir + "/a"), 1);
    EXPECT_EQ(entriesIn(dir + "/b"), 1);

    // A link to a file that does not exist yet creates it; one whose
    // folder does not exist creates nothing.
    std::remove(target.c_str());
    ASSERT_TRUE(replaceFileWith(link, "created", error)) << error;
    EXPECT_EQ(linkText(link), "../b/target.txt");
    EXPECT_EQ(slurp(target), "created");
    const std::string nowhere = dir + "/a/nowhere.txt";
    ASSERT_EQ(::symlink("../c/target.txt", nowhere.c_str()), 0);
    EXPECT_FALSE(replaceFileWith(nowhere, "x", error));
    EXPECT_EQ(error, "cannot create " + dir + "/a/nowhere.txt: No such file or directory");
    EXPECT_EQ(linkText(nowhere), "../c/target.txt");

    // Links that name each other end nowhere.
    const std::string loop = dir + "/a/loop.txt";
    ASSERT_EQ(::symlink("loop.txt", loop.c_str()), 0);
    EXPECT_FALSE(replaceFileWith(loop, "x", error));
    EXPECT_EQ(error, "cannot follow " + loop + ": Too many levels of symbolic links");
    EXPECT_EQ(linkText(loop), "loop.txt");
    EXPECT_EQ(entriesIn(dir + "/a"), 3);
    EXPECT_EQ(entriesIn(dir + "/b"), 1);
    for (const std::string& f : {link, nowhere, loop, target}) std::remove(f.c_str());
    ::rmdir((dir + "/a").c_str());
    ::rmdir((dir + "/b").c_str());
    ::rmdir(dir.c_str());
}

// A name as long as a folder takes leaves the temporary name no room for
// all of it: the name is cut short, at a character's start.
TEST(ReplaceFile, TheTemporaryNameFitsTheFolderAndCutsNoCharacter) {
    const std::string dir = tempDir();
    std::string name;
    for (int i = 0; i < 127; ++i) name += "\xC3\xA4";  // 254 bytes of "ä"
    std::vector<std::string> during;
    std::string error;
    ASSERT_TRUE(replaceFile(
        dir + "/" + name,
        [&](OutputFile& out, std::string&) {
            if (DIR* d = ::opendir(dir.c_str())) {
                while (const dirent* e = ::readdir(d))
                    if (e->d_name[0] == '.' && e->d_name[1] != '\0' && e->d_name[1] != '.') during.push_back(e->d_name);
                ::closedir(d);
            }
            return out.write("new", 3);
        },
        error))
        << error;
    ASSERT_EQ(during.size(), 1u);
    // 255 - 8 bytes would end within a character; one byte less does not.
    EXPECT_EQ(during[0].substr(0, 1 + 246 + 1), "." + name.substr(0, 246) + ".");
    EXPECT_EQ(during[0].size(), 1 + 246 + 7u);
    EXPECT_EQ(slurp(dir + "/" + name), "new");
    EXPECT_EQ(entriesIn(dir), 1);
    std::remove((dir + "/" + name).c_str());
    ::rmdir(dir.c_str());
}

// While the new content is written, the temporary file grants no one the
// old file kept out anything: it gets the old permissions only at the end.
TEST(ReplaceFile, TheNewContentIsNeverReadableByMoreThanTheOldFile) {
    const std::string dir = tempDir();
    const std::string path = dir + "/secret.txt";
    std::ofstream(path) << "old";
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    std::vector<mode_t> during;
    std::string error;
    ASSERT_TRUE(replaceFile(
        path,
        [&](OutputFile& out, std::string&) {
            if (DIR* d = ::opendir(dir.c_str())) {
                while (const dirent* e = ::readdir(d)) {
                    struct stat st {};
                    if (std::string(e->d_name).rfind(".secret.txt.", 0) == 0 &&
                        ::lstat((dir + "/" + e->d_name).c_str(), &st) == 0)
                        during.push_back(st.st_mode & 07777);
                }
                ::closedir(d);
            }
            return out.write("new", 3);
        },
        error))
        << error;
    ASSERT_EQ(during.size(), 1u);
    EXPECT_EQ(during[0] & 077, 0u) << std::oct << during[0];
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(slurp(path), "new");
    std::remove(path.c_str());
    ::rmdir(dir.c_str());
}

TEST(ReplaceFile, WhatIsNeitherFileNorFolderIsWrittenIntoAsItStands) {
    const std::string dir = tempDir();
    // A FIFO: written into, no temporary file, and it stays a FIFO. The
    // read end opened first lets the write open at once; "new" fits the
    // pipe's buffer.
    const std::string fifo = dir + "/out.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(readEnd, 0);
    std::string error;
    int filled = 0;
    ASSERT_TRUE(replaceFile(
        fifo,
        [&](OutputFile&, std::string&) {
            filled = entriesIn(dir);
            return true;
        },
        error))
        << error;
    EXPECT_EQ(filled, 1);
    ASSERT_TRUE(replaceFileWith(fifo, "new", error)) << error;
    char buffer[16] = {};
    EXPECT_EQ(::read(readEnd, buffer, sizeof buffer), 3);
    EXPECT_EQ(std::string(buffer), "new");
    // A writer that fails there says so; nothing is made beside it.
    EXPECT_FALSE(replaceFile(
        fifo,
        [](OutputFile&, std::string& why) {
            why = "broken off";
            return false;
        },
        error));
    EXPECT_EQ(error, "broken off");
    ::close(readEnd);
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // A socket cannot be opened: the system's reason, and it stays.
    const std::string socketPath = dir + "/out.socket";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_FALSE(replaceFileWith(socketPath, "x", error));
    EXPECT_EQ(error, "cannot open " + socketPath + ": No such device or address");
    ASSERT_EQ(::lstat(socketPath.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    ::close(listener);

    // /proc/self/fd/N is a link the kernel follows to the open file, not
    // by its text, which names a file deleted since: the open file is
    // written into and nothing is made where the text points.
    const std::string opened = dir + "/opened.txt";
    const int fd = ::open(opened.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ::unlink(opened.c_str());
    // The test stands for the caller that opened it for the program.
    pathwalk::adoptOpenDescriptors();
    const std::string viaProc = "/proc/self/fd/" + std::to_string(fd);
    if (::access(viaProc.c_str(), F_OK) == 0) {
        ASSERT_TRUE(replaceFileWith(viaProc, "into the open file", error)) << error;
        char content[32] = {};
        EXPECT_EQ(::pread(fd, content, sizeof content, 0), 18);
        EXPECT_EQ(std::string(content), "into the open file");
    }
    ::close(fd);
    EXPECT_EQ(entriesIn(dir), 2);  // the FIFO and the socket
    std::remove(fifo.c_str());
    std::remove(socketPath.c_str());
    ::rmdir(dir.c_str());
}

namespace {

// Whether signal, at its default action and let through, ends a process
// (with a core dump or without) rather than leaving it be, stopping it or
// continuing it: a child sends it to itself.
bool endsAProcessByDefault(int signal) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        ::sigaction(signal, &byDefault, nullptr);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::kill(::getpid(), signal);
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(pid, &status, WUNTRACED) != pid) return false;
    if (WIFSTOPPED(status)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return false;
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

}  // namespace

// Checked against what the kernel does with each signal: every one that
// ends a process by default is there but SIGKILL, which no handler
// catches. Those held back around a temporary file's making and renaming
// are all of them but the faults, which, raised while blocked, would end
// the program past its handler.
TEST(EndingSignalSet, HoldsEverySignalWhoseDefaultEndsTheProcess) {
    const sigset_t ending = endingSignals();
    const sigset_t held = heldEndingSignals();
    for (int signal = 1; signal < NSIG; ++signal) {
        // Between SIGSYS and SIGRTMIN: kept by the C library for itself.
        if (signal > SIGSYS && signal < SIGRTMIN) continue;
        SCOPED_TRACE(std::to_string(signal) + " " + ::strsignal(signal));
        const bool ends = signal != SIGKILL && endsAProcessByDefault(signal);
        EXPECT_EQ(sigismember(&ending, signal) == 1, ends);
        const bool fault = signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL ||
                           signal == SIGTRAP || signal == SIGSYS;
        EXPECT_EQ(sigismember(&held, signal) == 1, ends && !fault);
    }
}

// tazu's handler of an ending signal calls TemporaryFile::removeAll: the
// file the write probe made is removed, where a link led the probe, and
// the link stays. The probe's file is gone then, and what is made at its
// name afterwards is not the probe's to remove.
TEST(FileSystemObject, AnEndingSignalRemovesTheFileTheProbeMade) {
    const std::string dir = tempDir();
    const std::string link = dir + "/out.pdf";
    const std::string target = dir + "/target.pdf";
    ASSERT_EQ(::symlink("target.pdf", link.c_str()), 0);
    FileSystemObject fs;
    fs.setPath(link);
    ASSERT_TRUE(fs.createFile());
    ASSERT_EQ(::access(target.c_str(), F_OK), 0);
    TemporaryFile::removeAll();
    EXPECT_NE(::access(target.c_str(), F_OK), 0);
    EXPECT_EQ(linkText(link), "target.pdf");

    std::ofstream(target) << "made since";
    EXPECT_FALSE(fs.removeFile(0));
    TemporaryFile::removeAll();
    EXPECT_EQ(slurp(target), "made since");
    EXPECT_EQ(entriesIn(dir), 2);
    std::remove(target.c_str());
    std::remove(link.c_str());
    ::rmdir(dir.c_str());
}

// Whatever stands at the probe's name that the probe did not make stays
// on an ending signal, and removeFile says that it removed nothing.
TEST(FileSystemObject, AnEndingSignalRemovesNoFileTheProbeDidNotMake) {
    enum class When {
        BeforeTheProbe,
        InsteadOfTheProbesFile,
        AfterAnotherRemovedTheProbesFile,
        AfterTheProbeRemovedItsFile
    };
    const struct {
        const char* name;
        When when;
    } cases[] = {
        {"a file that stood there before", When::BeforeTheProbe},
        // Renamed over it, so that it cannot take over the probe's inode.
        {"a file put in place of the probe's", When::InsteadOfTheProbesFile},
        // Made at its name once the probe's is gone: a file system that
        // hands out a freed inode number again (ext4 does, the next one
        // made in the folder) gives it the probe's, unless the probe still
        // holds its file open.
        {"a file made where another removed the probe's", When::AfterAnotherRemovedTheProbesFile},
        {"a file made after the probe removed its own", When::AfterTheProbeRemovedItsFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = tempDir();
        const std::string path = dir + "/out.pdf";
        const std::string other = dir + "/other.pdf";
        FileSystemObject fs;
        fs.setPath(path);
        switch (c.when) {
            case When::BeforeTheProbe:
                std::ofstream(path) << "another's";
                EXPECT_FALSE(fs.createFile());
                break;
            case When::InsteadOfTheProbesFile:
                ASSERT_TRUE(fs.createFile());
                std::ofstream(other) << "another's";
                ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
                break;
            case When::AfterAnotherRemovedTheProbesFile:
                ASSERT_TRUE(fs.createFile());
                ASSERT_EQ(::unlink(path.c_str()), 0);
                std::ofstream(path) << "another's";
                break;
            case When::AfterTheProbeRemovedItsFile:
                ASSERT_TRUE(fs.createFile());
                ASSERT_TRUE(fs.removeFile(0));
                std::ofstream(path) << "another's";
                break;
        }
        TemporaryFile::removeAll();
        EXPECT_EQ(slurp(path), "another's");
        if (c.when == When::InsteadOfTheProbesFile || c.when == When::AfterAnotherRemovedTheProbesFile) {
            EXPECT_FALSE(fs.removeFile(0));
            EXPECT_EQ(slurp(path), "another's");
        }
        EXPECT_EQ(entriesIn(dir), 1);
        std::remove(path.c_str());
        ::rmdir(dir.c_str());
    }
}

// A temporary file is held open from its making to its rename or its end,
// its descriptor closed or not: removed by another and a file made at its
// name, that file is neither the signal handler's nor the owner's to
// remove, even where it is given the same inode number.
TEST(TemporaryFile, AFileMadeAtItsNameAfterAnotherRemovedItStays) {
    const std::string dir = tempDir();
    const int folder = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    for (const bool signalled : {false, true}) {
        SCOPED_TRACE(signalled ? "removed on a signal" : "removed by its owner");
        std::string name;
        {
            TemporaryFile temporary(folder, "out.pdf");
            ASSERT_TRUE(temporary.made());
            ASSERT_TRUE(temporary.close());
            DIR* listing = ::opendir(dir.c_str());
            ASSERT_NE(listing, nullptr);
            while (const dirent* entry = ::readdir(listing))
                if (std::string(entry->d_name).rfind(".out.pdf.", 0) == 0) name = dir + "/" + entry->d_name;
            ::closedir(listing);
            ASSERT_FALSE(name.empty());
            ASSERT_EQ(::unlink(name.c_str()), 0);
            std::ofstream(name) << "another's";
            if (signalled) TemporaryFile::removeAll();
        }
        EXPECT_EQ(slurp(name), "another's");
        std::remove(name.c_str());
    }
    ::close(folder);
    ::rmdir(dir.c_str());
}

// removeFile keeps the rule of shared folders for whatever stands at the
// path, not only for the files and FIFOs the walk refuses: another user's
// socket or device in a sticky folder anyone may write stays; one of the
// folder's owner, or the program's own, is removed.
TEST(FileSystemObject, RemovesNothingOfAnotherUserInASharedFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give entries to other users";
    const std::string dir = tempDir();
    const std::string shared = dir + "/shared";
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chown(shared.c_str(), 2345, 2345), 0);
    const auto socketAt = [](const std::string& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0) ::close(fd);
        return bound;
    };
    const auto deviceAt = [](const std::string& path) {
        return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    };
    const struct {
        const char* what;
        bool (*make)(const std::string&);
        uid_t owner;
        bool removed;
    } cases[] = {
        {"another user's socket", +socketAt, 1234, false},
        {"another user's device", +deviceAt, 1234, false},
        {"the folder owner's socket", +socketAt, 2345, true},
        {"the program's own socket", +socketAt, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = shared + "/out";
        if (!c.make(path)) {
            ADD_FAILURE() << "cannot make it: " << std::strerror(errno);
            continue;
        }
        ASSERT_EQ(::lchown(path.c_str(), c.owner, c.owner), 0);
        FileSystemObject fs;
        fs.setPath(path);
        EXPECT_EQ(fs.removeFile(0), c.removed);
        EXPECT_EQ(::access(path.c_str(), F_OK) != 0, c.removed);
        std::remove(path.c_str());
    }
    ::rmdir(shared.c_str());
    ::rmdir(dir.c_str());
}

// A message stays one line whatever it holds: the file's line and the
// captured record are the message quoted as shownLine quotes it.
TEST(HostLogger, AMessageWithALineEndStaysOneLine) {
    const std::string dir = tempDir();
    const std::string path = dir + "/log.txt";
    std::vector<LogRecord> lines;
    {
        HostLogger logger(2, path);
        logger.capture(&lines);
        logger.log(4, "name: out\n[4] made up");
        logger.capture(nullptr);
    }
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "[4] $'name: out\\n[4] made up'\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "$'name: out\\n[4] made up'");
    std::remove(path.c_str());
    ::rmdir(dir.c_str());
}

namespace {

// The descriptor this process holds open on path, -1 where none.
int descriptorOf(const std::string& path) {
    for (int fd = 0; fd < 1024; ++fd) {
        char link[64];
        char target[4096];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
        const ssize_t n = ::readlink(link, target, sizeof target - 1);
        if (n > 0 && std::string(target, static_cast<std::size_t>(n)) == path) return fd;
    }
    return -1;
}

}  // namespace

// Closing the log file is checked as its writes are: a closing that fails
// is the log's failure, and nothing is written through the descriptor's
// number afterwards, which another file may have by then.
TEST(HostLogger, ClosingTheLogFileIsChecked) {
    const std::string dir = tempDir();
    const std::string path = dir + "/log.txt";
    const std::string other = dir + "/other.txt";
    HostLogger logger(2, path);
    logger.log(2, "written");
    EXPECT_TRUE(logger.writeFailure().empty());
    // Closed behind the logger's back, the closing fails as a write the
    // system held back would.
    const int fd = descriptorOf(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::close(fd), 0);
    EXPECT_FALSE(logger.close());
    EXPECT_EQ(logger.writeFailure(), "cannot write " + path + ": Bad file descriptor");
    const int reused = ::open(other.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(reused, 0);
    logger.log(4, "after the end");
    ::close(reused);
    EXPECT_EQ(slurp(other), "");
    EXPECT_EQ(slurp(path), "[2] written\n");
    std::remove(other.c_str());
    std::remove(path.c_str());
    ::rmdir(dir.c_str());
}

// Each refusal of a FileSystemObject is kept with its reason until the
// next answer, for a host to tell why a plug-in's check refused a path at
// the time; where its checks all passed, the plug-in's own check that the
// file is its alone refused it: a lock another holds, or a change since.
TEST(FileSystemObject, TheLastAnswerSaysWhyItRefused) {
    const std::string dir = tempDir();
    const std::string file = dir + "/out.pdf";
    const std::string nowhere = dir + "/missing/out.pdf";
    std::ofstream(file) << "old";
    FileSystemObject fs;
    fs.setPath(nowhere);
    EXPECT_FALSE(fs.createFile());
    EXPECT_EQ(fs.lastAnswer().path, nowhere);
    EXPECT_EQ(fs.lastAnswer().refusal, "cannot create " + nowhere + ": No such file or directory");
    EXPECT_EQ(whyCheckRefused(fs.lastAnswer(), file), "cannot create " + nowhere + ": No such file or directory");
    fs.setPath(dir);
    EXPECT_FALSE(fs.checkAccess(2));
    EXPECT_EQ(fs.lastAnswer().refusal, "cannot open " + dir + ": Is a directory");
    fs.setPath(file);
    EXPECT_TRUE(fs.checkAccess(2));
    EXPECT_EQ(fs.lastAnswer().path, file);
    EXPECT_EQ(fs.lastAnswer().refusal, "");

    const int holder = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    // flock's locks belong to the open file: another open of it is
    // another holder, as another program would be.
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    EXPECT_EQ(whyCheckRefused(fs.lastAnswer(), nowhere),
              "cannot open " + file + ": another program holds a lock on it");
    ::close(holder);
    EXPECT_EQ(whyCheckRefused(fs.lastAnswer(), nowhere),
              "cannot open " + file + ": it was changed while it was checked");
    // Where no check answered, the path asked of is the one looked at.
    EXPECT_EQ(whyCheckRefused(FileCheckAnswer{}, file),
              "cannot open " + file + ": it was changed while it was checked");
    EXPECT_EQ(slurp(file), "old");
    std::remove(file.c_str());
    ::rmdir(dir.c_str());
}

// The answer belongs to the service whose context made the object, not to
// the process: the objects of one context share it, with the host that
// made the context, and another context's objects answer into their own.
TEST(FileSystemObject, TheAnswerIsThatOfItsContext) {
    const std::string dir = tempDir();
    const std::string nowhere = dir + "/missing/out.pdf";
    HostEnvironment env;
    const SharedFileCheckAnswer asked = std::make_shared<FileCheckAnswer>();
    const std::unique_ptr<iface::IHostContext> context(env.newContext(asked));
    const std::unique_ptr<iface::IHostContext> other(env.newContext());
    const auto factory = iface::getFactory<iface::FileSystemFactory>(iface::FactoryFileSystem);
    ASSERT_NE(factory, nullptr);
    const std::unique_ptr<iface::IFileSystemObject> refusing(factory(context.get()));
    const std::unique_ptr<iface::IFileSystemObject> passing(factory(other.get()));
    refusing->setPath(nowhere);
    EXPECT_FALSE(refusing->checkAccess(0));
    passing->setPath(dir);
    EXPECT_TRUE(passing->checkAccess(0));
    EXPECT_EQ(asked->path, nowhere);
    EXPECT_EQ(asked->refusal, "cannot open " + nowhere + ": No such file or directory");
    EXPECT_EQ(static_cast<HostContext*>(other.get())->fileAnswer()->path, dir);
    EXPECT_EQ(static_cast<HostContext*>(other.get())->fileAnswer()->refusal, "");
    {
        // A second object of the context answers into the same answer, and
        // it stays when the object goes.
        const std::unique_ptr<iface::IFileSystemObject> second(factory(context.get()));
        second->setPath(nowhere);
        EXPECT_FALSE(second->createFile());
    }
    EXPECT_EQ(asked->refusal, "cannot create " + nowhere + ": No such file or directory");
    // An object of a context the host did not make answers for itself.
    struct ForeignContext : iface::IHostContext {};
    ForeignContext foreign;
    const std::unique_ptr<iface::IFileSystemObject> stray(factory(&foreign));
    ASSERT_NE(stray, nullptr);
    stray->setPath(dir);
    EXPECT_TRUE(stray->checkAccess(0));
    EXPECT_EQ(asked->path, nowhere);
    ::rmdir(dir.c_str());
}

// A check refused while a folder on the path is swapped for a file and
// back: by the time the host asks, nothing stands in the way, and the
// reason is the one the check met.
TEST(FileSystemObject, ARefusalDuringARaceKeepsItsReason) {
    const std::string dir = tempDir();
    const std::string sub = dir + "/sub";
    const std::string path = sub + "/out.pdf";
    ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
    bool swapped = false;
    pathwalk::setPathStepHook([&](const char* call, const std::string& part) {
        if (swapped || std::string(call) != "openat" || part != "sub") return;
        swapped = true;
        ::rename(sub.c_str(), (dir + "/away").c_str());
        std::ofstream(sub) << "a file";
    });
    FileSystemObject fs;
    fs.setPath(path);
    const bool exists = fs.checkAccess(0);
    pathwalk::setPathStepHook(nullptr);
    std::remove(sub.c_str());
    ::rename((dir + "/away").c_str(), sub.c_str());
    EXPECT_FALSE(exists);
    pathwalk::PathEnd end;
    std::string now;
    EXPECT_TRUE(pathwalk::walkPath(path, "open", end, now)) << now;
    EXPECT_EQ(whyCheckRefused(fs.lastAnswer(), path), "cannot open " + path + ": Not a directory");
    ::rmdir(sub.c_str());
    ::rmdir(dir.c_str());
}
