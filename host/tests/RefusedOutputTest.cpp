// What tazu says where it cannot write a PDF or a schema, through the built
// program: the reason, each file named once in it.
#include "ProgramRunner.h"

#include <gtest/gtest.h>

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
// report's reason line says why, as the system would answer an open.
TEST_F(RefusedOutput, APdfPathThePluginRefusesIsGivenTheReason) {
    if (!printerBuilt()) GTEST_SKIP() << "yieldsplug is not part of this build";
    const std::string at = folder_.string();
    fs::create_directory(folder_ / "adir");
    ASSERT_EQ(bindSocket(folder_ / "sock"), "");
    std::ofstream(folder_ / "file") << "x";
    fs::create_directory(folder_ / "locked");
    ::chmod((folder_ / "locked").c_str(), 0555);
    std::ofstream(folder_ / "readonly.pdf") << "old";
    ::chmod((folder_ / "readonly.pdf").c_str(), 0444);
    const auto written = "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ";
    const auto created = "PDF-Datei fuer Ausdruck kann nicht angelegt werden: ";
    const struct {
        const char* pdf;  // in the test's folder
        std::string reason;
        std::string log;  // the plug-in's line, as it was
        Permissions permissions = Permissions::AsTheTest;
    } cases[] = {
        {"adir", "cannot open " + at + "/adir: Is a directory", written + at + "/adir"},
        {"sock", "cannot open " + at + "/sock: No such device or address", written + at + "/sock"},
        {"none/out.pdf", "cannot create " + at + "/none/out.pdf: No such file or directory",
         created + at + "/none/out.pdf"},
        {"file/out.pdf", "cannot create " + at + "/file/out.pdf: Not a directory", created + at + "/file/out.pdf"},
        // As root the program runs without CAP_DAC_OVERRIDE, which would let
        // it write there all the same.
        {"locked/out.pdf", "cannot create " + at + "/locked/out.pdf: Permission denied",
         created + at + "/locked/out.pdf", Permissions::Binding},
        {"readonly.pdf", "cannot open " + at + "/readonly.pdf: Permission denied", written + at + "/readonly.pdf",
         Permissions::Binding},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pdf);
        const ProgramRun run = print(at + "/" + c.pdf, c.permissions);
        if (run.status == kPermissionsNotBound) {
            std::cout << "skipped " << c.pdf << ": the program cannot be run bound by file permissions\n";
            continue;
        }
        EXPECT_EQ(run.status, 2) << run.out << run.err;
        EXPECT_EQ(run.out, kPrintDocument +
                               ": result 610501004 (the PDF file cannot be created or written) [yieldsplug]\n"
                               "  reason: " +
                               c.reason + "\n  log error: " + c.log + "\n");
    }
    EXPECT_FALSE(fs::exists(folder_ / "none"));
    std::ifstream old(folder_ / "readonly.pdf");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()), "old");
    // The JSON report carries it as the document's error.
    const ProgramRun json = print(at + "/adir", Permissions::AsTheTest, "json");
    EXPECT_NE(json.out.find("\"error\":\"cannot open " + at + "/adir: Is a directory\""), std::string::npos)
        << json.out;
}

// Where the print engine itself fails to write, its own line says why and
// the host adds nothing.
TEST_F(RefusedOutput, APdfTheEngineCannotWriteHasNoReasonOfTheHost) {
    if (!printerBuilt()) GTEST_SKIP() << "yieldsplug is not part of this build";
    const ProgramRun run = print("/dev/full");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("  log error: print engine: tazuprint PDF-Datei kann nicht geschrieben werden: "),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("reason:"), std::string::npos) << run.out;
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
