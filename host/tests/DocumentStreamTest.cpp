// A document read as a stream through the built program: from a FIFO
// named as the document, from a pipe's descriptor (/dev/fd/N, as the
// shell's "<(...)" names one), and from standard input, each against the
// same document in a regular file.
#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kPlugins = std::string("--plugin-dir=") + TAZU_TEST_PLUGIN_DIR;

// The most the host reads of a document.
constexpr std::size_t kLimit = 256u * 1024u * 1024u;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string sample(const std::string& name) {
    return readFile(std::string(TAZU_TEST_DATA_DIR) + "/" + name);
}

// Where the document comes from.
enum class Source { File, Fifo, Pipe, StandardInput };

const char* nameOf(Source source) {
    switch (source) {
        case Source::File:
            return "a regular file";
        case Source::Fifo:
            return "a FIFO";
        case Source::Pipe:
            return "a pipe's descriptor";
        case Source::StandardInput:
            return "standard input";
    }
    return "";
}

// A run on a document, with the name the program was given for it.
struct Streamed {
    ProgramRun run;
    std::string name;
};

// The document's name as "@" where the program names the document (at
// the start of a line, after "tazu: ", as the JSON report's "file"), so
// that runs on one document under different names compare.
std::string withoutName(const std::string& text, const std::string& name) {
    const std::pair<std::string, std::string> names[] = {
        {"\n" + name + ": ", "\n@: "},
        {"tazu: " + name + ": ", "tazu: @: "},
        {"\"file\":\"" + name + "\"", "\"file\":\"@\""},
    };
    std::string out = "\n" + text;
    for (const auto& [from, to] : names)
        for (std::size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
            out.replace(at, from.size(), to);
    return out.substr(1);
}

class DocumentStream : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/tazu-stream-XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        folder_ = dir;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs the program with args, "@" standing for the document, whose
    // content comes from source; the FIFO's or pipe's writer writes it
    // while the program reads. A regular file holds the blanks as written
    // (a file is never larger than the limit here).
    Streamed run(Source source, const std::vector<std::string>& args, const StreamContent& content) {
        fs::remove(folder_ / "doc.xml");
        fs::remove(folder_ / "doc.fifo");
        Streamed streamed;
        Launch launch;
        std::optional<StreamWriter> writer;
        switch (source) {
            case Source::File: {
                streamed.name = (folder_ / "doc.xml").string();
                std::ofstream out(streamed.name, std::ios::binary);
                out << content.text << std::string(content.blanks, ' ');
                break;
            }
            case Source::Fifo:
            case Source::StandardInput: {
                const std::string fifo = (folder_ / "doc.fifo").string();
                EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
                writer.emplace(fifo, content);
                streamed.name = source == Source::Fifo ? fifo : "-";
                if (source == Source::StandardInput) launch.input = fifo;
                break;
            }
            case Source::Pipe:
                writer.emplace(content);
                launch.descriptors.push_back({3, writer->readEndPath()});
                streamed.name = "/dev/fd/3";
                break;
        }
        std::vector<std::string> all = {kPlugins};
        for (const std::string& a : args) all.push_back(a == "@" ? streamed.name : a);
        StartedRun started(all, launch);
        // The program holds its own read end now: the test's would keep
        // the pipe open for a writer whose reader has stopped.
        if (source == Source::Pipe) writer->closeReadEnd();
        streamed.run = started.wait();
        return streamed;
    }

    fs::path folder_;
};

const Source kStreams[] = {Source::Fifo, Source::Pipe, Source::StandardInput};

}  // namespace

// A document that comes through a FIFO, a pipe or standard input gets the
// report the same document in a regular file gets, from each command that
// reads one; a stream longer than a pipe holds at once is read whole.
TEST_F(DocumentStream, AStreamIsReadAsTheFileIs) {
    const std::string pdf = (folder_ / "out.pdf").string();
    const struct {
        std::vector<std::string> args;
        const char* document;
        std::size_t blanks;  // after the document's end
    } cases[] = {
        {{"check", "@"}, "ok.xml", 0},
        {{"check", "--format", "json", "@"}, "errors.xml", 0},
        {{"check", "--hints", "@"}, "hints.xml", 1 << 20},
        {{"check", "@"}, "malformed.xml", 0},
        {{"transform", "@"}, "twoblocks.xml", 0},
        {{"print", "@", "--pdf", pdf}, "ok.xml", 0},
    };
    for (const auto& c : cases) {
        const StreamContent content{sample(c.document), c.blanks};
        const Streamed file = run(Source::File, c.args, content);
        SCOPED_TRACE(c.args.front() + " " + c.document);
        ASSERT_NE(file.run.out + file.run.err, "");
        for (const Source source : kStreams) {
            SCOPED_TRACE(nameOf(source));
            const Streamed streamed = run(source, c.args, content);
            EXPECT_EQ(streamed.run.status, file.run.status) << streamed.run.err;
            EXPECT_EQ(withoutName(streamed.run.out, streamed.name), withoutName(file.run.out, file.name));
            EXPECT_EQ(withoutName(streamed.run.err, streamed.name), withoutName(file.run.err, file.name));
        }
    }
}

// A writer that writes nothing makes an empty document, as an empty file
// is one; a stream of blanks up to the limit is read whole and is empty
// as well, one byte more is refused as larger than the host reads, as a
// file of that size is, with the same result and exit status.
TEST_F(DocumentStream, AnEmptyOrOversizedStreamIsRefusedAsTheFileIs) {
    const std::string empty =
        "@: result 610301006 (the transfer document or a payload cannot be read)\n"
        "  reason: not a readable transfer document: the document is empty\n";
    for (const Source source : {Source::File, Source::Fifo, Source::Pipe, Source::StandardInput}) {
        SCOPED_TRACE(nameOf(source));
        const Streamed nothing = run(source, {"check", "@"}, StreamContent{});
        EXPECT_EQ(nothing.run.status, 2);
        EXPECT_EQ(withoutName(nothing.run.out, nothing.name), empty);
        EXPECT_EQ(nothing.run.err, "");
    }
    const Streamed blanks = run(Source::Fifo, {"check", "@"}, StreamContent{"", kLimit});
    EXPECT_EQ(blanks.run.status, 2);
    EXPECT_EQ(withoutName(blanks.run.out, blanks.name),
              "@: result 610301006 (the transfer document or a payload cannot be read)\n"
              "  reason: not a readable transfer document: the document is empty (white space only)\n");

    // A file that large, without writing its bytes: it is refused by its
    // size before it is read.
    const std::string large = (folder_ / "large.xml").string();
    { std::ofstream(large, std::ios::binary) << "<"; }
    ASSERT_EQ(::truncate(large.c_str(), static_cast<off_t>(kLimit + 1)), 0);
    const ProgramRun file = runTazu({kPlugins, "check", large});
    const std::string larger = "larger than 268435456 bytes";
    EXPECT_EQ(file.status, 3);
    EXPECT_EQ(withoutName(file.out, large),
              "@: result -1 (not processed)\n  reason: cannot read the file: " + larger + "\n");
    for (const Source source : kStreams) {
        SCOPED_TRACE(nameOf(source));
        const Streamed streamed = run(source, {"check", "@"}, StreamContent{"<", kLimit});
        const std::string reason =
            (source == Source::StandardInput ? "cannot read standard input: " : "cannot read the file: ") + larger;
        EXPECT_EQ(streamed.run.status, file.status);
        EXPECT_EQ(withoutName(streamed.run.out, streamed.name),
                  "@: result -1 (not processed)\n  reason: " + reason + "\n");
        EXPECT_EQ(withoutName(streamed.run.err, streamed.name), "tazu: @: " + reason + "\n");
    }
}

// A device named as the document is refused as before, without reading
// it: /dev/zero would never end, /dev/null is no empty document.
TEST_F(DocumentStream, ADeviceStaysRefused) {
    for (const char* device : {"/dev/zero", "/dev/null", "/dev/urandom"}) {
        SCOPED_TRACE(device);
        const ProgramRun run = runTazu({kPlugins, "check", device});
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.out, std::string(device) +
                               ": result -1 (not processed)\n"
                               "  reason: cannot read the file: not a regular file\n");
    }
}

// No output is written into the FIFO or pipe a document is read from,
// whatever name reaches it: refused before anything is opened, as an
// output over a regular document is.
TEST_F(DocumentStream, NoOutputGoesIntoTheStreamADocumentComesFrom) {
    const std::string at = folder_.string();
    fs::create_symlink("doc.fifo", folder_ / "link");
    const struct {
        const char* what;
        Source source;
        std::vector<std::string> args;  // "@" for the document, "%" for the test's folder
        std::string error;              // "%" for the test's folder
    } cases[] = {
        {"a log file that is the FIFO",
         Source::Fifo,
         {"check", "@", "--log-file", "%/doc.fifo"},
         "--log-file %/doc.fifo is a document it reads, which is not written over"},
        {"a log file that links to the FIFO",
         Source::Fifo,
         {"check", "@", "--log-file", "%/link"},
         "--log-file %/link is the document %/doc.fifo, which is not written over"},
        {"a PDF that is the FIFO",
         Source::Fifo,
         {"print", "@", "--pdf", "%/link"},
         "--pdf %/link is the document %/doc.fifo, which is not written over"},
        {"a log file that is the pipe",
         Source::Pipe,
         {"check", "@", "--log-file", "/dev/fd/3"},
         "--log-file /dev/fd/3 is a document it reads, which is not written over"},
        {"a log file that is the pipe on standard input",
         Source::StandardInput,
         {"check", "@", "--log-file", "/dev/stdin"},
         "--log-file /dev/stdin is the document on standard input, which is not written over"},
    };
    const auto inFolder = [&at](std::string text) {
        for (std::size_t i = text.find('%'); i != std::string::npos; i = text.find('%', i + 1)) text.replace(i, 1, at);
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args;
        for (const std::string& a : c.args) args.push_back(inFolder(a));
        const Streamed streamed = run(c.source, args, StreamContent{sample("ok.xml"), 0});
        EXPECT_EQ(streamed.run.status, 3);
        EXPECT_EQ(streamed.run.err, "tazu: " + inFolder(c.error) + "\n");
        EXPECT_EQ(streamed.run.out, "");
    }
}
