// What tazu says where it cannot write a PDF or a schema, through the built
// program: the reason, each file named once in it.
#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// yieldsplug prints; the test plug-in serves the schema.
const std::string kPrintPlugins = std::string("--plugin-dir=") + TAZU_BINARY_DIR + "/plugins";
const std::string kPrintDocument = std::string(TAZU_SOURCE_DIR) + "/examples/yieldsplug/anmeldung-gueltig.xml";
const std::string kSchemaPlugins = std::string("--plugin-dir=") + TAZU_TEST_PLUGIN_DIR;

bool printerBuilt() {
    return fs::exists(fs::path(TAZU_BINARY_DIR) / "plugins" / "libyieldsplug.so");
}

ProgramRun print(const std::string& pdf, Permissions permissions = Permissions::AsTheTest,
                 const std::string& format = "text") {
    return runTazu({"print", kPrintDocument, "--pdf", pdf, "--format", format, kPrintPlugins}, "/dev/null",
                   permissions);
}

// Other users, by number alone: the system need not know them.
constexpr int kOtherUser = 1234;
constexpr int kThirdUser = 2345;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ProgramRun writeSchema(const std::string& output) {
    return runTazu({"schema", "testplug", "testdatenart_root.xsd", "--output", output, kSchemaPlugins});
}

// The line of text that holds what, without its line end; empty when none.
std::string lineWith(const std::string& text, const std::string& what) {
    const std::size_t at = text.find(what);
    if (at == std::string::npos) return std::string();
    const std::size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// A socket bound at path, which no open reaches.
std::string bindSocket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    if (fd < 0 || name.size() >= sizeof address.sun_path) return "no socket here";
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound ? std::string() : std::strerror(errno);
}

class RefusedOutput : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::path(::testing::TempDir()) / "tazu-refused-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr) << std::strerror(errno);
        folder_ = name;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder_ / "locked", fs::perms::owner_all, ignored);
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
};

}  // namespace

// The plug-in's check of the PDF's path names the path it refuses; the
// report's reason line says why, as the system would answer an open, and
// the JSON report's error the same.
TEST_F(RefusedOutput, APdfPathThePluginRefusesIsGivenTheReason) {
    if (!printerBuilt()) GTEST_SKIP() << "yieldsplug is not part of this build";
    const std::string at = folder_.string();
    const bool root = ::geteuid() == 0;
    fs::create_directory(folder_ / "adir");
    ASSERT_EQ(bindSocket(folder_ / "sock"), "");
    std::ofstream(folder_ / "file") << "x";
    fs::create_directory(folder_ / "locked");
    ::chmod((folder_ / "locked").c_str(), 0555);
    std::ofstream(folder_ / "readonly.pdf") << "old";
    ::chmod((folder_ / "readonly.pdf").c_str(), 0444);
    std::ofstream(folder_ / "other.txt") << "other";
    // Another user's link to nothing in a sticky folder anyone may write,
    // itself a third user's: not followed, so nothing is made where it
    // leads.
    fs::create_directory(folder_ / "shared");
    ::chmod((folder_ / "shared").c_str(), 01777);
    fs::create_symlink("../planted.pdf", folder_ / "shared" / "out.pdf");
    const bool planted = root && ::chown((folder_ / "shared").c_str(), kThirdUser, kThirdUser) == 0 &&
                         ::lchown((folder_ / "shared" / "out.pdf").c_str(), kOtherUser, kOtherUser) == 0;
    const auto written = "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ";
    const auto created = "PDF-Datei fuer Ausdruck kann nicht angelegt werden: ";
    const struct {
        std::string pdf;
        std::string reason;
        std::string log;  // the plug-in's line, as it was
        Permissions permissions = Permissions::AsTheTest;
        std::vector<StartDescriptor> descriptors = {};
        bool needsPlantedLink = false;
    } cases[] = {
        {at + "/adir", "cannot open " + at + "/adir: Is a directory", written + at + "/adir"},
        {at + "/sock", "cannot open " + at + "/sock: No such device or address", written + at + "/sock"},
        {at + "/none/out.pdf", "cannot create " + at + "/none/out.pdf: No such file or directory",
         created + at + "/none/out.pdf"},
        {at + "/file/out.pdf", "cannot create " + at + "/file/out.pdf: Not a directory",
         created + at + "/file/out.pdf"},
        // As root the program runs without CAP_DAC_OVERRIDE, which would let
        // it write there all the same.
        {at + "/locked/out.pdf", "cannot create " + at + "/locked/out.pdf: Permission denied",
         created + at + "/locked/out.pdf", Permissions::Binding},
        {at + "/readonly.pdf", "cannot open " + at + "/readonly.pdf: Permission denied", written + at + "/readonly.pdf",
         Permissions::Binding},
        {at + "/shared/out.pdf",
         "cannot follow " + at +
             "/shared/out.pdf: it stands in a sticky, world-writable folder and belongs to neither this user nor "
             "the folder's owner",
         created + at + "/shared/out.pdf",
         Permissions::AsTheTest,
         {},
         true},
        // A descriptor the program was not started with ...
        {"/dev/fd/9", "cannot open /dev/fd/9: Bad file descriptor", created + std::string("/dev/fd/9")},
        // ... and one it was started with for reading only, whose file it
        // could well write by its name.
        {"/dev/fd/3",
         "cannot open /dev/fd/3: Bad file descriptor",
         written + std::string("/dev/fd/3"),
         Permissions::AsTheTest,
         {{3, at + "/other.txt"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pdf);
        if (c.needsPlantedLink && !planted) {
            std::cout << "skipped " << c.pdf << ": needs root, to give the link and its folder to other users\n";
            continue;
        }
        Launch launch;
        launch.permissions = c.permissions;
        launch.descriptors = c.descriptors;
        const std::vector<std::string> args = {"print", kPrintDocument, "--pdf", c.pdf, kPrintPlugins};
        const ProgramRun run = runTazu(args, launch);
        if (run.status == kPermissionsNotBound) {
            std::cout << "skipped " << c.pdf << ": the program cannot be run bound by file permissions\n";
            continue;
        }
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_EQ(run.out, kPrintDocument +
                               ": result 610501004 (the PDF file cannot be created or written) [yieldsplug]\n"
                               "  reason: " +
                               c.reason + "\n  log error: " + c.log + "\n");
        // The JSON report carries it as the document's error.
        std::vector<std::string> json = args;
        json.insert(json.end(), {"--format", "json"});
        const ProgramRun asJson = runTazu(json, launch);
        EXPECT_NE(asJson.out.find("\"error\":\"" + c.reason + "\""), std::string::npos) << asJson.out;
    }
    EXPECT_FALSE(fs::exists(folder_ / "none"));
    EXPECT_FALSE(fs::exists(folder_ / "planted.pdf"));
    EXPECT_EQ(readFile(folder_ / "readonly.pdf"), "old");
    EXPECT_EQ(readFile(folder_ / "other.txt"), "other");
}

// A PDF named after its block's ticket that would be a document the run
// reads is refused when it is written, however the document was reached:
// the document stays as it was, and the reason says why.
TEST_F(RefusedOutput, APdfNamedAfterItsTicketIsNotWrittenOverTheDocument) {
    if (!printerBuilt()) GTEST_SKIP() << "yieldsplug is not part of this build";
    // The sample's one block has the ticket KA0001.
    const std::string reason = "KA0001 is a document it reads, which is not written over";
    const struct {
        const char* what;
        std::string document;  // in the test's folder, which is the program's
        const char* input;     // standard input, or none
        bool hardLink;         // doc.xml is a second name of KA0001, not a link to it
    } cases[] = {
        {"the document itself", "KA0001", nullptr, false},
        {"a link to it", "doc.xml", nullptr, false},
        {"another name of it", "doc.xml", nullptr, true},
        {"standard input", "-", "KA0001", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        fs::copy_file(kPrintDocument, folder_ / "KA0001");
        if (c.hardLink)
            fs::create_hard_link(folder_ / "KA0001", folder_ / "doc.xml");
        else
            fs::create_symlink("KA0001", folder_ / "doc.xml");
        struct stat before {};
        ASSERT_EQ(::stat((folder_ / "KA0001").c_str(), &before), 0);
        Launch launch;
        launch.folder = folder_.string();
        if (c.input) launch.input = (folder_ / c.input).string();
        const ProgramRun run = runTazu({"print", "--pdf-name-only", "--pdf", "x", c.document, kPrintPlugins}, launch);
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_EQ(lineWith(run.out, "result"),
                  c.document + ": result 610501004 (the PDF file cannot be created or written) [yieldsplug]");
        EXPECT_EQ(lineWith(run.out, "reason:"), "  reason: " + reason);
        EXPECT_EQ(lineWith(run.out, "print engine:"),
                  "  log error: print engine: tazuprint PDF-Datei kann nicht angelegt werden: " + reason);
        EXPECT_EQ(readFile(folder_ / "KA0001"), readFile(kPrintDocument));
        struct stat after {};
        ASSERT_EQ(::stat((folder_ / "KA0001").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        std::size_t names = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++names;
        EXPECT_EQ(names, 2u);  // KA0001 and doc.xml, no temporary file
    }
}

// The FIFO a document is read from is a document being read as well: a
// PDF named after its ticket that would go into it is refused when it is
// written, where it would otherwise wait for a reader that never comes.
TEST_F(RefusedOutput, APdfNamedAfterItsTicketIsNotWrittenIntoTheFifoOfTheDocument) {
    if (!printerBuilt()) GTEST_SKIP() << "yieldsplug is not part of this build";
    const std::string reason = "KA0001 is a document it reads, which is not written over";
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    ASSERT_EQ(::mkfifo((folder_ / "KA0001").c_str(), 0600), 0);
    const StreamWriter writer((folder_ / "KA0001").string(), StreamContent{readFile(kPrintDocument), 0});
    Launch launch;
    launch.folder = folder_.string();
    const ProgramRun run = runTazu({"print", "--pdf-name-only", "--pdf", "x", "KA0001", kPrintPlugins}, launch);
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_EQ(lineWith(run.out, "result"),
              "KA0001: result 610501004 (the PDF file cannot be created or written) [yieldsplug]");
    EXPECT_EQ(lineWith(run.out, "reason:"), "  reason: " + reason);
    EXPECT_TRUE(fs::is_fifo(folder_ / "KA0001"));
    std::size_t names = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++names;
    EXPECT_EQ(names, 1u);  // the FIFO, no temporary file
}

// Two outputs of one run that are one file are refused before anything
// is written, as an output that is a document is: exit 3, one line naming
// both, and the file as it was.
TEST_F(RefusedOutput, TwoOutputsThatAreOneFileAreRefusedBeforeAnythingIsWritten) {
    const std::string at = folder_.string();
    const std::string earlier = "[2] earlier lines of the log\n";
    const std::string pdfAndLog = " are one file, which cannot take both outputs";
    const struct {
        const char* what;
        std::vector<std::string> args;  // "@" for the test's folder
        std::string message;
        bool standardOutputIsTheLog = false;  // standard output appends to @/log
    } cases[] = {
        {"one name",
         {"print", kPrintDocument, "--pdf", "@/log", "--log-file", "@/log"},
         "--pdf @/log and --log-file @/log" + pdfAndLog},
        {"a link to the log",
         {"print", kPrintDocument, "--pdf", "@/link", "--log-file", "@/log"},
         "--pdf @/link and --log-file @/log" + pdfAndLog},
        {"a file not there yet",
         {"print", kPrintDocument, "--pdf", "@/new", "--log-file", "@/new"},
         "--pdf @/new and --log-file @/new" + pdfAndLog},
        {"a link to a file not there yet",
         {"print", kPrintDocument, "--pdf", "@/newlink", "--log-file", "@/new"},
         "--pdf @/newlink and --log-file @/new" + pdfAndLog},
        {"standard output twice",
         {"print", kPrintDocument, "--pdf", "/dev/stdout", "--log-file", "/dev/stdout"},
         "--pdf /dev/stdout and --log-file /dev/stdout" + pdfAndLog,
         true},
        {"standard output and its file",
         {"print", kPrintDocument, "--pdf", "/dev/fd/1", "--log-file", "@/log"},
         "--pdf /dev/fd/1 and --log-file @/log" + pdfAndLog,
         true},
        {"a schema and its log",
         {"schema", "testplug", "testdatenart_root.xsd", "--output", "@/log", "--log-file", "@/link"},
         "--output @/log and --log-file @/link" + pdfAndLog},
    };
    const auto inFolder = [&at](std::string text) {
        for (std::size_t i = text.find('@'); i != std::string::npos; i = text.find('@', i + 1)) text.replace(i, 1, at);
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(folder_ / "log", std::ios::trunc) << earlier;
        fs::remove(folder_ / "link");
        fs::remove(folder_ / "newlink");
        fs::create_symlink("log", folder_ / "link");
        fs::create_symlink("new", folder_ / "newlink");
        std::vector<std::string> args;
        for (const std::string& a : c.args) args.push_back(inFolder(a));
        args.push_back(c.args[0] == "schema" ? kSchemaPlugins : kPrintPlugins);
        Launch launch;
        const int log = c.standardOutputIsTheLog ? ::open((folder_ / "log").c_str(), O_WRONLY | O_APPEND) : -1;
        launch.out = log;
        const ProgramRun run = runTazu(args, launch);
        if (log >= 0) ::close(log);
        EXPECT_EQ(run.status, 3) << run.out << run.err;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), "tazu: " + inFolder(c.message) + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(readFile(folder_ / "log"), earlier);
        EXPECT_FALSE(fs::exists(folder_ / "new"));
        std::size_t names = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++names;
        EXPECT_EQ(names, 3u);  // log, link and newlink
    }
    // A device is no such file: both write into /dev/null.
    if (!printerBuilt()) return;
    const ProgramRun null =
        runTazu({"print", kPrintDocument, "--pdf", "/dev/null", "--log-file", "/dev/null", kPrintPlugins});
    EXPECT_EQ(null.status, 0) << null.out << null.err;
}

// The line that says a file cannot be written names it once, with one
// blank between its words.
TEST_F(RefusedOutput, AFileThatCannotBeWrittenIsNamedOnce) {
    fs::create_directory(folder_ / "adir");
    ASSERT_EQ(bindSocket(folder_ / "sock"), "");
    const std::string adir = (folder_ / "adir").string(), sock = (folder_ / "sock").string();
    const struct {
        const char* what;
        ProgramRun run;
        std::string line;  // what the line begins with
        std::string name;  // the file it names
    } cases[] = {
        {"print to a full device", printerBuilt() ? print("/dev/full") : ProgramRun{},
         "  log error: print engine: tazuprint PDF-Datei kann nicht geschrieben werden: ", "/dev/full"},
        {"schema to a full device", writeSchema("/dev/full"), "tazu: cannot ", "/dev/full"},
        {"schema to a socket", writeSchema(sock), "tazu: cannot ", sock},
        {"schema to a directory", writeSchema(adir), "tazu: cannot ", adir},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.run.status == -1) continue;  // yieldsplug is not part of this build
        const std::string line = lineWith(c.run.out + c.run.err, c.line);
        ASSERT_EQ(line.rfind(c.line, 0), 0u) << c.run.out << c.run.err;
        EXPECT_EQ(occurrences(line, c.name), 1u) << line;
        EXPECT_EQ(line.find("  ", 2), std::string::npos) << line;
        EXPECT_NE(line.back(), ')') << line;
    }
}
