#ifndef TAZU_HOST_TESTS_OUTPUTPATHSUPPORT_H
#define TAZU_HOST_TESTS_OUTPUTPATHSUPPORT_H

// What the output path tests share: the two commands that write a file,
// what they write where it succeeds, and ways to look at a folder and to
// read a FIFO.
#include "ProgramRunner.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace outputpath {

namespace fs = std::filesystem;

enum class Command { Print, Schema };
void PrintTo(Command command, std::ostream* out);

// yieldsplug prints; the test plug-in serves the schema.
extern const std::string kPrintPlugins;
extern const std::string kPrintDocument;
extern const std::string kSchemaPlugins;

// Whether this build has the plug-in; print is tried only where it has.
bool hasPlugin(const std::string& name);

std::vector<std::string> writeTo(Command command, const std::string& path);

// The status of a refused write: 2 for a PDF (610501004), 3 for schema.
int refusedStatus(Command command);

std::string readFile(const std::string& path);

// text with the test's folder for each "@".
std::string inFolder(std::string text, const fs::path& folder);

// A run to a file in a folder of its own: what the program says besides
// the file, the same at every kind of path, and what it writes.
struct PlainRun {
    ProgramRun run;
    std::string written;
};
const PlainRun& plainRun(Command command);

// A PDF without the second it was made in, to compare two prints.
std::string withoutCreationDate(std::string pdf);

// What a command writes when it succeeds: the schema as on standard
// output, or the PDF as it is written to a plain file, its second of
// creation aside.
void expectWritten(Command command, const std::string& content, const std::string& where);

enum class Kind { None, File, Link, Fifo, Device, Socket, Folder };
Kind kindAt(const std::string& path);
std::string linkText(const std::string& path);

// Everything in a folder and its subfolders, by its path in it; a
// temporary file left behind shows here.
std::set<std::string> contents(const fs::path& folder);

// The extended attributes at path, not followed, by name: an access ACL
// shows as "system.posix_acl_access".
std::map<std::string, std::string> attributesOf(const std::string& path);

// Whether text is log lines alone, each "[LEVEL] message", or nothing.
bool isLogLines(const std::string& text);

// What stands at a path before a run that must leave it as it was: its
// node, owner, group, mode and extended attributes, and a regular file's
// content. A FIFO's is not read: that would wait for a writer.
class Snapshot {
public:
    explicit Snapshot(std::string path);
    bool taken() const { return taken_; }
    mode_t mode() const { return st_.st_mode & 07777; }
    ino_t inode() const { return st_.st_ino; }
    const std::map<std::string, std::string>& attributes() const { return attributes_; }
    // Says where anything differs now.
    void expectUnchanged() const;

private:
    std::string path_;
    bool taken_ = false;
    struct stat st_ {};
    std::string content_;
    std::map<std::string, std::string> attributes_;
};

// Other users, by number alone: the system need not know them.
constexpr int kOtherUser = 1234;
constexpr int kThirdUser = 2345;

// These make what other users leave in the test's folder; each says why
// it cannot here, or nothing.
std::string needsRoot();
// Gives what stands at (not followed) to user and the user's group, with
// mode.
std::string ownedBy(const fs::path& at, int user, mode_t mode);
// A sticky folder anyone may write, as /tmp is, at; the test's own, or
// owner's.
std::string sharedFolder(const fs::path& at, int owner = -1);
// A link at, to target, that user planted.
std::string plantedLink(const std::string& target, const fs::path& at, int user);
// The program run as user: the test's folder at opened to anyone, and why
// that user cannot start the program or reach what it reads, or nothing.
std::string runnableBy(int user, const fs::path& at);

// What other users leave in a sticky folder anyone may write, d/shared, to
// catch a program run as root that writes shared/NAME.
std::string sharedFolderAsRoot(const fs::path& d);
// The folder, and a third user's notes (0600) beside it, d/notes.txt.
std::string notesBesideASharedFolder(const fs::path& d);
// The folder and notes, and another user's link shared/NAME to the notes.
std::string linkToTheNotesPlanted(const fs::path& d, const std::string& name);
// The folder, and another user's link shared/NAME to nothing yet.
std::string danglingLinkPlanted(const fs::path& d, const std::string& name);
// The folder, and another user's link shared/dirlink to a third user's
// folder d/third.
std::string folderLinkPlanted(const fs::path& d);
// The folder, and another user's FIFO shared/NAME that anyone may write,
// as mkfifo -m 622 makes it.
std::string fifoPlanted(const fs::path& d, const std::string& name);
// The folder, and another user's socket shared/NAME that anyone may write.
std::string socketPlanted(const fs::path& d, const std::string& name);

// A folder of the test's own under the test's temporary folder, removed
// with all it holds.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Reads a FIFO as cat does: from the first writer that opens it to the end
// that writer leaves when it closes it (a writer that only opens and closes
// it ends the reading). What comes after that end is kept apart, through a
// read end opened anew, so that the program never waits for a reader.
// With stopAfter, it reads that many bytes and then closes the FIFO, as
// head -c does, its buffer cut down to a page, so that a writer of more
// finds its reader gone.
//
// The read end is opened before the program starts, without waiting for a
// writer, so that the program's open finds a reader at once; poll reports
// the end only once a writer has come and gone since that open. A pipe of
// its own tells the reader that the program has ended: the test cannot
// hang, whatever the program does with the FIFO.
class FifoReader {
public:
    explicit FifoReader(std::string path, std::size_t stopAfter = 0);
    ~FifoReader();
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool reading() const { return reader_.joinable(); }

    // Once the program has ended.
    void finish();
    const std::string& received() const { return received_; }
    const std::string& afterTheEnd() const { return afterTheEnd_; }

private:
    int openReadEnd() const;
    void readAll();
    bool reopen();

    std::string path_;
    std::size_t stopAfter_;
    int readEnd_;
    int stop_[2] = {-1, -1};
    std::string received_;
    std::string afterTheEnd_;
    std::thread reader_;
};

}  // namespace outputpath

#endif
