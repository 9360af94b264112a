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
