// What `tazu print --pdf PATH` and `tazu schema ... --output PATH` leave at
// each kind of PATH, through the built program: a file is replaced whole by
// a new one that keeps its owner, a link stays and the file it names is
// replaced, another user's link in a shared folder is not followed, a FIFO
// or a device is written into and stays, a folder is refused; another
// user's link among the folders of the path, or FIFO or file in a shared
// folder, is refused and left as it was; a descriptor name reaches only the
// descriptors the program was started with; a replaced file keeps its
// extended attributes and its mode, without /proc too, and is never wider
// where they cannot be read; a file in a folder that takes no temporary
// file, or that the sticky rule keeps from being replaced, is written in
// place, unless it has other names in a shared folder, and is left as it
// was where the new content cannot be finished; and an output path
// that is the document being read is refused.
#include "OutputPathSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

using namespace outputpath;

namespace {

constexpr mode_t kOldMode = 0640;

// Makes a device in the test's folder, or says why it cannot be used here:
// mknod needs root (CAP_MKNOD), and a folder on a nodev mount refuses to
// open a device made in it.
std::string makeDevice(const fs::path& path, unsigned minor) {
    if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) != 0)
        return std::string("mknod cannot make a device here: ") + std::strerror(errno);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return std::string("a device made here cannot be opened (a nodev mount?): ") + std::strerror(errno);
    ::close(fd);
    return std::string();
}

enum class Result { Written, Refused };

struct Row {
    const char* name;
    // Makes what stands at the path in the test's folder; says why the
    // row cannot run here, or nothing.
    std::string (*prepare)(const fs::path& folder);
    // In the folder the program starts in, the test's folder unless
    // startingIn says another; a path from "/" as it stands.
    const char* path;
    Kind after;  // what stands at the path afterwards
    // The file that holds what was written, in the test's folder: the path
    // itself, the file a link names, or none; and whether an old file stood
    // there whose permissions the new one keeps. An old file's extended
    // attributes are kept in any case.
    const char* holder;
    bool keepsMode;
    Result result;
    // The reason given for a refused write, with the test's folder for "@";
    // print's where the plug-in's check of the path gives its own, with the
    // reason line below it.
    const char* reason;
    const char* printReason;
    std::set<std::string> contents;  // the test's folder afterwards
    Permissions permissions = Permissions::AsTheTest;
    // The holder's owner, group and mode where they are not the test's
    // own and the old file's or a new file's (a mode of 0 for those).
    int uid = -1;
    int gid = -1;
    mode_t mode = 0;
    // What stands in the test's folder that the run must leave as it was:
    // a planted link's target, a file or FIFO that is refused.
    const char* untouched = nullptr;
    unsigned long fileSizeLimit = 0;
    // The reason line of print where it is not the reason schema gives.
    const char* probeReason = nullptr;
    // The folder the program starts in, in the test's folder.
    const char* workIn = nullptr;
    // Descriptors the program starts with: a file of the test's folder
    // opened read-only, or closed where there is none.
    std::vector<std::pair<int, const char*>> descriptors = {};
    // A log file in the test's folder: it holds log lines alone afterwards.
    const char* logFile = nullptr;
    // The holder is written in place, not replaced by a new file.
    bool inPlace = false;
    // The user the program runs as (the test is root then), -1 for the
    // test's own.
    int runAs = -1;
    // The program runs where no /proc is mounted.
    bool withoutProc = false;
    // The old file's extended attributes cannot be read, and the new file
    // has none.
    bool losesAttributes = false;

    Row owned(int byUid, int byGid, mode_t withMode) const {
        Row row = *this;
        row.uid = byUid;
        row.gid = byGid;
        row.mode = withMode;
        return row;
    }
    Row leaving(const char* file) const {
        Row row = *this;
        row.untouched = file;
        return row;
    }
    Row limitedTo(unsigned long bytes) const {
        Row row = *this;
        row.fileSizeLimit = bytes;
        return row;
    }
    Row probed(const char* why) const {
        Row row = *this;
        row.probeReason = why;
        return row;
    }
    Row startingIn(const char* folder) const {
        Row row = *this;
        row.workIn = folder;
        return row;
    }
    Row withDescriptor(int number, const char* file) const {
        Row row = *this;
        row.descriptors.emplace_back(number, file);
        return row;
    }
    Row loggingTo(const char* file) const {
        Row row = *this;
        row.logFile = file;
        return row;
    }
    Row writtenInPlace() const {
        Row row = *this;
        row.inPlace = true;
        return row;
    }
    Row runningAs(int user) const {
        Row row = *this;
        row.runAs = user;
        return row;
    }
    Row runningWithoutProc() const {
        Row row = *this;
        row.withoutProc = true;
        return row;
    }
    Row losingAttributes() const {
        Row row = *this;
        row.losesAttributes = true;
        return row;
    }
};

std::string nothing(const fs::path&) {
    return std::string();
}

std::string oldFile(const fs::path& at) {
    std::ofstream(at) << "old";
    return ::chmod(at.c_str(), kOldMode) == 0 ? std::string() : std::strerror(errno);
}

std::string oldFileAtOut(const fs::path& d) {
    return oldFile(d / "out");
}

std::string linkToOldFile(const fs::path& d) {
    fs::create_symlink("target", d / "out");
    return oldFile(d / "target");
}

std::string linkToNothing(const fs::path& d) {
    fs::create_symlink("target", d / "out");
    return std::string();
}

// The second link is relative to its own folder, not to the first's.
std::string chainOfTwoLinks(const fs::path& d) {
    fs::create_directory(d / "sub");
    fs::create_symlink("sub/next", d / "out");
    fs::create_symlink("target", d / "sub" / "next");
    return oldFile(d / "sub" / "target");
}

std::string fifo(const fs::path& d) {
    return ::mkfifo((d / "out").c_str(), 0600) == 0 ? std::string() : std::strerror(errno);
}

std::string nullDevice(const fs::path& d) {
    return makeDevice(d / "out", 3);
}

// Refuses every write, as a full disk does.
std::string fullDevice(const fs::path& d) {
    return makeDevice(d / "out", 7);
}

std::string folder(const fs::path& d) {
    fs::create_directory(d / "out");
    return std::string();
}

std::string lockedFolder(const fs::path& d) {
    fs::create_directory(d / "locked");
    return ::chmod((d / "locked").c_str(), 0555) == 0 ? std::string() : std::strerror(errno);
}

std::string otherUsersFile(const fs::path& d) {
    if (std::string why = needsRoot(); !why.empty()) return why;
    std::ofstream(d / "out") << "old";
    return ownedBy(d / "out", kOtherUser, 0600);
}

std::string otherUsersSetIdFile(const fs::path& d) {
    if (std::string why = needsRoot(); !why.empty()) return why;
    std::ofstream(d / "out") << "old";
    return ownedBy(d / "out", kOtherUser, 06755);
}

// Another user's link in a shared folder to a third user's notes.
std::string linkPlanted(const fs::path& d) {
    return linkToTheNotesPlanted(d, "out");
}

// And another link of theirs there to its own folder, through which a
// path leads into the shared folder again.
std::string selfLinkPlanted(const fs::path& d) {
    if (std::string why = linkPlanted(d); !why.empty()) return why;
    return plantedLink(".", d / "shared" / "self", kOtherUser);
}

std::string danglingLinkPlanted(const fs::path& d) {
    return outputpath::danglingLinkPlanted(d, "out");
}

std::string fifoPlanted(const fs::path& d) {
    return outputpath::fifoPlanted(d, "out");
}

// Another user's file there that anyone may write.
std::string filePlanted(const fs::path& d) {
    if (std::string why = sharedFolderAsRoot(d); !why.empty()) return why;
    std::ofstream(d / "shared" / "out") << "old";
    return ownedBy(d / "shared" / "out", kOtherUser, 0666);
}

// The test's own link there is followed.
std::string ownLinkInASharedFolder(const fs::path& d) {
    if (std::string why = sharedFolder(d / "shared"); !why.empty()) return why;
    fs::create_symlink("../target", d / "shared" / "out");
    return oldFile(d / "target");
}

std::string ownFileInASharedFolder(const fs::path& d) {
    if (std::string why = sharedFolder(d / "shared"); !why.empty()) return why;
    return oldFile(d / "shared" / "out");
}

// A file of the folder's owner in a shared folder of another user.
std::string folderOwnersFileInASharedFolder(const fs::path& d) {
    if (std::string why = needsRoot(); !why.empty()) return why;
    if (std::string why = sharedFolder(d / "shared", kThirdUser); !why.empty()) return why;
    std::ofstream(d / "shared" / "out") << "old";
    return ownedBy(d / "shared" / "out", kThirdUser, kOldMode);
}

// The form the kernel keeps an ACL in: a version, 2, then each entry's
// tag, permissions and user or group, little-endian.
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t permissions;
    std::uint32_t id;
};
constexpr std::uint16_t kUserObject = 0x01, kUser = 0x02, kGroupObject = 0x04, kMask = 0x10, kOther = 0x20;
constexpr std::uint32_t kNoId = 0xFFFFFFFF;

std::string aclValue(std::initializer_list<AclEntry> entries) {
    std::string value;
    const auto put = [&value](std::uint32_t n, int bytes) {
        for (int i = 0; i < bytes; ++i) value += static_cast<char>((n >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    for (const AclEntry& e : entries) {
        put(e.tag, 2);
        put(e.permissions, 2);
        put(e.id, 4);
    }
    return value;
}

std::string setAttribute(const fs::path& at, const char* name, const std::string& value) {
    if (::setxattr(at.c_str(), name, value.data(), value.size(), 0) == 0) return std::string();
    return std::string("the test's folder takes no ") + name + ": " + std::strerror(errno);
}

// As setfacl -m u:1234:rw on a kOldMode file: the owning group keeps r--,
// the mask is rw-; and a note in the user's own attributes.
std::string fileWithAnAcl(const fs::path& d) {
    if (std::string why = oldFileAtOut(d); !why.empty()) return why;
    const std::string acl = aclValue({{kUserObject, 6, kNoId},
                                      {kUser, 6, static_cast<std::uint32_t>(kOtherUser)},
                                      {kGroupObject, 4, kNoId},
                                      {kMask, 6, kNoId},
                                      {kOther, 0, kNoId}});
    if (std::string why = setAttribute(d / "out", "system.posix_acl_access", acl); !why.empty()) return why;
    return setAttribute(d / "out", "user.note", "kept");
}

// As setfacl -m u:1234:rw on a file whose owning group has nothing: the
// group bits show the mask, rw-, which the group's entry does not grant.
std::string fileWithAnAclOfNoGroup(const fs::path& d) {
    if (std::string why = needsRoot(); !why.empty())
        return "needs root, to mount an empty /proc in a mount namespace of its own";
    if (kSanitizedProgram)
        return "a sanitized program cannot run without /proc: the sanitizer reads its options, its threads and its "
               "symbols there";
    if (std::string why = oldFileAtOut(d); !why.empty()) return why;
    const std::string acl = aclValue({{kUserObject, 6, kNoId},
                                      {kUser, 6, static_cast<std::uint32_t>(kOtherUser)},
                                      {kGroupObject, 0, kNoId},
                                      {kMask, 6, kNoId},
                                      {kOther, 0, kNoId}});
    if (std::string why = setAttribute(d / "out", "system.posix_acl_access", acl); !why.empty()) return why;
    return setAttribute(d / "out", "user.note", "kept");
}

// Another user's file of the kind in a folder of theirs, but they may only
// write it (-w-, the mask too): the program run as that user cannot open
// it to read its attributes.
std::string unreadableFileWithAnAclOfNoGroup(const fs::path& d) {
    if (std::string why = runnableBy(kOtherUser, d); !why.empty()) return why;
    fs::create_directory(d / "mine");
    if (std::string why = ownedBy(d / "mine", kOtherUser, 0755); !why.empty()) return why;
    std::ofstream(d / "mine" / "out") << "old";
    if (std::string why = ownedBy(d / "mine" / "out", kOtherUser, 0600); !why.empty()) return why;
    const std::string acl = aclValue({{kUserObject, 2, kNoId},
                                      {kUser, 2, static_cast<std::uint32_t>(kOtherUser)},
                                      {kGroupObject, 0, kNoId},
                                      {kMask, 2, kNoId},
                                      {kOther, 0, kNoId}});
    return setAttribute(d / "mine" / "out", "system.posix_acl_access", acl);
}

// Root's file that anyone may write, in root's folder that anyone may
// write, as /tmp is: another user may write the file but not replace it.
std::string writableFileOfTheFolderOwner(const fs::path& d) {
    if (std::string why = runnableBy(kOtherUser, d); !why.empty()) return why;
    if (std::string why = sharedFolder(d / "shared"); !why.empty()) return why;
    std::ofstream(d / "shared" / "out") << "old";
    return ::chmod((d / "shared" / "out").c_str(), 0666) == 0 ? std::string() : std::strerror(errno);
}

// Root's file that anyone may write, in root's folder that only root may
// write: another user may write the file, but the folder takes no
// temporary file.
std::string writableFileInAClosedFolder(const fs::path& d) {
    if (std::string why = runnableBy(kOtherUser, d); !why.empty()) return why;
    fs::create_directory(d / "closed");
    if (::chmod((d / "closed").c_str(), 0755) != 0) return std::strerror(errno);
    std::ofstream(d / "closed" / "out") << "old";
    return ::chmod((d / "closed" / "out").c_str(), 0666) == 0 ? std::string() : std::strerror(errno);
}

// And the file has another name outside the shared folder, as a link
// another user made to it there would give it.
std::string writableFileOfTheFolderOwnerWithTwoNames(const fs::path& d) {
    if (std::string why = writableFileOfTheFolderOwner(d); !why.empty()) return why;
    fs::create_hard_link(d / "shared" / "out", d / "other-name");
    return std::string();
}

// The test's own file in a shared folder with another name outside it.
std::string ownFileWithTwoNamesInASharedFolder(const fs::path& d) {
    if (std::string why = ownFileInASharedFolder(d); !why.empty()) return why;
    fs::create_hard_link(d / "shared" / "out", d / "other-name");
    return std::string();
}

// A file without an ACL in a folder whose default ACL lets another user
// read and write what is made in it: the new file would take that ACL.
std::string folderWithADefaultAcl(const fs::path& d) {
    fs::create_directory(d / "acl");
    if (std::string why = oldFile(d / "acl" / "out"); !why.empty()) return why;
    const std::string acl = aclValue({{kUserObject, 7, kNoId},
                                      {kUser, 6, static_cast<std::uint32_t>(kOtherUser)},
                                      {kGroupObject, 5, kNoId},
                                      {kMask, 7, kNoId},
                                      {kOther, 5, kNoId}});
    return setAttribute(d / "acl", "system.posix_acl_default", acl);
}

// The user's own file, which may be written, in a folder the program may
// not write, reached by a link from a folder it may write.
std::string ownFileInALockedFolder(const fs::path& d) {
    fs::create_directory(d / "work");
    fs::create_directory(d / "rodir");
    fs::create_symlink("../rodir/own.xsd", d / "work" / "mylink.xsd");
    fs::create_symlink("../rodir/none.xsd", d / "work" / "nolink.xsd");
    if (std::string why = oldFile(d / "rodir" / "own.xsd"); !why.empty()) return why;
    return ::chmod((d / "rodir").c_str(), 0555) == 0 ? std::string() : std::strerror(errno);
}

std::string subfolder(const fs::path& d) {
    fs::create_directory(d / "sub");
    return std::string();
}

std::string socketPlanted(const fs::path& d) {
    return outputpath::socketPlanted(d, "out");
}

std::string otherFile(const fs::path& d) {
    std::ofstream(d / "other.txt") << "other";
    return std::string();
}

std::string readOnlyFile(const fs::path& d) {
    std::ofstream(d / "out") << "old";
    return ::chmod((d / "out").c_str(), 0444) == 0 ? std::string() : std::strerror(errno);
}

// As long a name as a folder takes: the temporary name beside it cannot
// be the name and more.
const std::string kLongestName(255, 'n');

constexpr Result kWritten = Result::Written;
constexpr Result kRefused = Result::Refused;

constexpr const char* kPlantedLinkReason =
    "cannot follow @/shared/out: it stands in a sticky, world-writable folder and belongs to "
    "neither this user nor the folder's owner";
constexpr const char* kPlantedInSelfLinkReason =
    "cannot follow @/shared/self/out: the link @/shared/self stands in a sticky, world-writable folder and "
    "belongs to neither this user nor the folder's owner";
constexpr const char* kNewInSelfLinkReason =
    "cannot follow @/shared/self/new: the link @/shared/self stands in a sticky, world-writable folder and "
    "belongs to neither this user nor the folder's owner";
constexpr const char* kPlantedFolderLinkReason =
    "cannot follow @/shared/dirlink/out: the link @/shared/dirlink stands in a sticky, world-writable folder "
    "and belongs to neither this user nor the folder's owner";
constexpr const char* kOtherNamesReason =
    "cannot open @/shared/out: it stands in a sticky, world-writable folder and has other names (hard links)";
constexpr const char* kPlantedFileReason =
    "cannot open @/shared/out: it stands in a sticky, world-writable folder and belongs to "
    "neither this user nor the folder's owner";

constexpr const char* kLeadingZeroReason = "cannot create /dev/fd/01: No such file or directory";
constexpr const char* kLeadingZerosReason = "cannot create /proc/self/fd/000001: No such file or directory";
constexpr const char* kPlantedSocketReason = "cannot open @/shared/out: No such device or address";

// clang-format off
const Row kRows[] = {
    {"RegularFile",        oldFileAtOut,    "out", Kind::File,   "out",        true,  kWritten, "", "", {"out"}},
    {"MissingFile",        nothing,         "out", Kind::File,   "out",        false, kWritten, "", "", {"out"}},
    {"LinkToAFile",        linkToOldFile,   "out", Kind::Link,   "target",     true,  kWritten, "", "",
     {"out", "target"}},
    {"LinkToAMissingFile", linkToNothing,   "out", Kind::Link,   "target",     false, kWritten, "", "",
     {"out", "target"}},
    {"ChainOfTwoLinks",    chainOfTwoLinks, "out", Kind::Link,   "sub/target", true,  kWritten, "", "",
     {"out", "sub", "sub/next", "sub/target"}},
    {"FifoWithAReader",    fifo,            "out", Kind::Fifo,   nullptr,      false, kWritten, "", "", {"out"}},
    {"NullDevice",         nullDevice,      "out", Kind::Device, nullptr,      false, kWritten, "", "", {"out"}},
    {"FullDevice",         fullDevice,      "out", Kind::Device, nullptr,      false, kRefused,
     "cannot write @/out: No space left on device",
     "PDF-Datei kann nicht geschrieben werden: cannot write @/out: No space left on device", {"out"}},
    Row{"Directory",       folder,          "out", Kind::Folder, nullptr,      false, kRefused,
        "cannot replace @/out: Is a directory",
        "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: @/out", {"out"}}
        .probed("cannot open @/out: Is a directory"),
    // As root the program runs without CAP_DAC_OVERRIDE, which would let it
    // write there all the same.
    {"UnwritableFolder",   lockedFolder,    "locked/out", Kind::None, nullptr, false, kRefused,
     "cannot create @/locked/out: Permission denied",
     "PDF-Datei fuer Ausdruck kann nicht angelegt werden: @/locked/out", {"locked"}, Permissions::Binding},
    // Another user plants a link to a third user's notes in a folder both
    // may write; followed, root would replace the notes.
    Row{"LinkPlantedInASharedFolder", linkPlanted, "shared/out", Kind::Link, nullptr, false, kRefused,
        kPlantedLinkReason, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: @/shared/out",
        {"notes.txt", "shared", "shared/out"}}
        .leaving("notes.txt"),
    // A link of theirs among the folders of the path is not followed
    // either, to the notes' folder or to another user's.
    Row{"SelfLinkPlantedToALink", selfLinkPlanted, "shared/self/out", Kind::Link, nullptr, false, kRefused,
        kPlantedInSelfLinkReason, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: @/shared/self/out",
        {"notes.txt", "shared", "shared/out", "shared/self"}}
        .leaving("notes.txt"),
    Row{"SelfLinkPlantedToNothing", selfLinkPlanted, "shared/self/new", Kind::None, nullptr, false, kRefused,
        kNewInSelfLinkReason, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: @/shared/self/new",
        {"notes.txt", "shared", "shared/out", "shared/self"}}
        .leaving("notes.txt"),
    Row{"FolderLinkPlantedInASharedFolder", folderLinkPlanted, "shared/dirlink/out", Kind::None, nullptr, false,
        kRefused, kPlantedFolderLinkReason, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: @/shared/dirlink/out",
        {"shared", "shared/dirlink", "third"}}
        .leaving("third"),
    // One that leads nowhere yet would make a file where they choose.
    {"DanglingLinkPlantedInASharedFolder", danglingLinkPlanted, "shared/out", Kind::Link, nullptr, false, kRefused,
     kPlantedLinkReason, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: @/shared/out", {"shared", "shared/out"}},
    // Their FIFO or file there is refused as their link is: whoever reads
    // the FIFO gets nothing, and the file stays theirs as it was.
    Row{"FifoPlantedInASharedFolder", fifoPlanted, "shared/out", Kind::Fifo, nullptr, false, kRefused,
        kPlantedFileReason, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: @/shared/out",
        {"shared", "shared/out"}}
        .leaving("shared/out"),
    Row{"FilePlantedInASharedFolder", filePlanted, "shared/out", Kind::File, nullptr, false, kRefused,
        kPlantedFileReason, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: @/shared/out",
        {"shared", "shared/out"}}
        .leaving("shared/out"),
    {"OwnLinkInASharedFolder", ownLinkInASharedFolder, "shared/out", Kind::Link, "target", true, kWritten, "", "",
     {"shared", "shared/out", "target"}},
    {"OwnFileInASharedFolder", ownFileInASharedFolder, "shared/out", Kind::File, "shared/out", true, kWritten, "", "",
     {"shared", "shared/out"}},
    // Replaced, a file with other names is never written into: they keep
    // the old content.
    Row{"OwnFileWithTwoNamesInASharedFolder", ownFileWithTwoNamesInASharedFolder, "shared/out", Kind::File,
        "shared/out", true, kWritten, "", "", {"other-name", "shared", "shared/out"}}
        .leaving("other-name"),
    Row{"FolderOwnersFileInASharedFolder", folderOwnersFileInASharedFolder, "shared/out", Kind::File, "shared/out",
        true, kWritten, "", "", {"shared", "shared/out"}}
        .owned(kThirdUser, kThirdUser, 0),
    // The new file is the old one's owner's, set-ID bits and all, where
    // the program may give it away; where it may not, it is its own, and
    // a set-ID file of its own it was not asked for is none.
    Row{"AnotherUsersFile", otherUsersFile, "out", Kind::File, "out", false, kWritten, "", "", {"out"}}
        .owned(kOtherUser, kOtherUser, 0600),
    Row{"AnotherUsersSetIdFile", otherUsersSetIdFile, "out", Kind::File, "out", false, kWritten, "", "", {"out"}}
        .owned(kOtherUser, kOtherUser, 06755),
    Row{"AnotherUsersSetIdFileWithoutChown", otherUsersSetIdFile, "out", Kind::File, "out", false, kWritten, "", "",
        {"out"}, Permissions::WithoutChown}
        .owned(-1, -1, 0755),
    // A file of one's own that one may not write is refused as ">" refuses
    // it, naming it; as root only where the program is bound by the
    // permissions.
    Row{"ReadOnlyFile", readOnlyFile, "out", Kind::File, nullptr, false, kRefused,
        "cannot open @/out: Permission denied", "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: @/out",
        {"out"}, Permissions::Binding}
        .leaving("out"),
    // A write cut short names the file, not the temporary file.
    Row{"FileSizeLimit", oldFileAtOut, "out", Kind::File, nullptr, false, kRefused,
        "cannot write @/out: File too large", "PDF-Datei kann nicht geschrieben werden: cannot write @/out: File too large",
        {"out"}}
        .leaving("out")
        .limitedTo(512),
    {"LongestName", nothing, kLongestName.c_str(), Kind::File, kLongestName.c_str(), false, kWritten, "", "",
     {kLongestName}},
    // The replaced file keeps its ACL, mask and all, and its other
    // attributes; it takes none from its folder that the old file had not.
    {"FileWithAnAclAndAnAttribute", fileWithAnAcl, "out", Kind::File, "out", true, kWritten, "", "", {"out"}},
    // Without /proc too, where the attributes are read all the same; where
    // they cannot be read, the group gets none of what the mask showed.
    Row{"FileWithAnAclWithoutProc", fileWithAnAclOfNoGroup, "out", Kind::File, "out", true, kWritten, "", "", {"out"}}
        .runningWithoutProc(),
    Row{"UnreadableFileWithAnAcl", unreadableFileWithAnAclOfNoGroup, "mine/out", Kind::File, "mine/out", false,
        kWritten, "", "", {"mine", "mine/out"}}
        .owned(kOtherUser, kOtherUser, 0200)
        .runningAs(kOtherUser)
        .losingAttributes(),
    {"FolderWithADefaultAcl", folderWithADefaultAcl, "acl/out", Kind::File, "acl/out", true, kWritten, "", "",
     {"acl", "acl/out"}},
    // A file that may be written in a folder that may not be: written in
    // place, where a file that is not there yet cannot be made. As root
    // the program runs without CAP_DAC_OVERRIDE.
    Row{"OwnFileInALockedFolder", ownFileInALockedFolder, "mylink.xsd", Kind::Link, "rodir/own.xsd", true, kWritten,
        "", "", {"rodir", "rodir/own.xsd", "work", "work/mylink.xsd", "work/nolink.xsd"}, Permissions::Binding}
        .startingIn("work")
        .writtenInPlace(),
    Row{"MissingFileInALockedFolder", ownFileInALockedFolder, "nolink.xsd", Kind::Link, nullptr, false, kRefused,
        "cannot create nolink.xsd: Permission denied", "PDF-Datei fuer Ausdruck kann nicht angelegt werden: nolink.xsd",
        {"rodir", "rodir/own.xsd", "work", "work/mylink.xsd", "work/nolink.xsd"}, Permissions::Binding}
        .startingIn("work")
        .leaving("rodir/own.xsd"),
    // A file another user may write but, by the sticky rule, not replace:
    // written in place, as ">" writes it; not where it has other names.
    Row{"WritableFileOfTheFolderOwner", writableFileOfTheFolderOwner, "shared/out", Kind::File, "shared/out", true,
        kWritten, "", "", {"shared", "shared/out"}}
        .runningAs(kOtherUser)
        .writtenInPlace(),
    // Written in place only once the new content is finished: a write cut
    // short by a file size limit leaves the old file as it was.
    Row{"WritableFileInAClosedFolder", writableFileInAClosedFolder, "closed/out", Kind::File, "closed/out", true,
        kWritten, "", "", {"closed", "closed/out"}}
        .runningAs(kOtherUser)
        .writtenInPlace(),
    Row{"FileSizeLimitInAClosedFolder", writableFileInAClosedFolder, "closed/out", Kind::File, nullptr, false,
        kRefused, "cannot write @/closed/out: File too large",
        "PDF-Datei kann nicht geschrieben werden: cannot write @/closed/out: File too large", {"closed", "closed/out"}}
        .runningAs(kOtherUser)
        .leaving("closed/out")
        .limitedTo(512),
    Row{"FileSizeLimitOfTheFolderOwner", writableFileOfTheFolderOwner, "shared/out", Kind::File, nullptr, false,
        kRefused, "cannot write @/shared/out: File too large",
        "PDF-Datei kann nicht geschrieben werden: cannot write @/shared/out: File too large", {"shared", "shared/out"}}
        .runningAs(kOtherUser)
        .leaving("shared/out")
        .limitedTo(512),
    Row{"WritableFileOfTheFolderOwnerWithTwoNames", writableFileOfTheFolderOwnerWithTwoNames, "shared/out",
        Kind::File, nullptr, false, kRefused, kOtherNamesReason,
        "PDF-Datei kann nicht geschrieben werden: cannot open @/shared/out: it stands in a sticky, world-writable "
        "folder and has other names (hard links)",
        {"other-name", "shared", "shared/out"}}
        .runningAs(kOtherUser)
        .leaving("shared/out"),
    // A folder by the names that always stand for one.
    Row{"CurrentFolder", subfolder, ".", Kind::Folder, nullptr, false, kRefused, "cannot replace .: Is a directory",
        "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: .", {"sub"}}
        .probed("cannot open .: Is a directory")
        .startingIn("sub"),
    Row{"ParentFolder", subfolder, "..", Kind::Folder, nullptr, false, kRefused, "cannot replace ..: Is a directory",
        "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ..", {"sub"}}
        .probed("cannot open ..: Is a directory")
        .startingIn("sub"),
    Row{"RootFolder", nothing, "/", Kind::Folder, nullptr, false, kRefused, "cannot replace /: Is a directory",
        "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: /", {}}
        .probed("cannot open /: Is a directory"),
    // A descriptor the program opened itself is not one it was given,
    // though its number was free when it started: the first free number,
    // and the one its log file gets while the walk of the log's path holds
    // the first.
    Row{"DescriptorClosedAtTheStart", nothing, "/dev/fd/3", Kind::None, nullptr, false, kRefused,
        "cannot open /dev/fd/3: Bad file descriptor", "PDF-Datei fuer Ausdruck kann nicht angelegt werden: /dev/fd/3",
        {"log"}}
        .withDescriptor(3, nullptr)
        .loggingTo("log"),
    Row{"LogFilesDescriptor", nothing, "/dev/fd/4", Kind::None, nullptr, false, kRefused,
        "cannot open /dev/fd/4: Bad file descriptor", "PDF-Datei fuer Ausdruck kann nicht angelegt werden: /dev/fd/4",
        {"log"}}
        .withDescriptor(3, nullptr)
        .withDescriptor(4, nullptr)
        .loggingTo("log"),
    Row{"ReadOnlyDescriptor", otherFile, "/dev/fd/3", Kind::None, nullptr, false, kRefused,
        "cannot open /dev/fd/3: Bad file descriptor",
        "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: /dev/fd/3", {"other.txt"}}
        .withDescriptor(3, "other.txt")
        .leaving("other.txt"),
    // The program's own folders through /proc, and a folder its caller
    // opened for it, are those folders; another process's are not followed.
    Row{"OwnCurrentFolderThroughProc", subfolder, "/proc/self/cwd/out", Kind::File, "sub/out", false, kWritten, "",
        "", {"sub", "sub/out"}}
        .startingIn("sub"),
    Row{"ThreadsCurrentFolderThroughProc", subfolder, "/proc/thread-self/cwd/out", Kind::File, "sub/out", false,
        kWritten, "", "", {"sub", "sub/out"}}
        .startingIn("sub"),
    Row{"OwnRootThroughProc", subfolder, "/proc/self/root/proc/self/cwd/out", Kind::File, "sub/out", false, kWritten,
        "", "", {"sub", "sub/out"}}
        .startingIn("sub"),
    Row{"CallersFolderDescriptor", subfolder, "/dev/fd/3/out", Kind::File, "sub/out", false, kWritten, "", "",
        {"sub", "sub/out"}}
        .withDescriptor(3, "sub"),
    // "%P" is the test's process, the program's parent.
    {"AnotherProcessesFolder", nothing, "/proc/%P/cwd/out", Kind::None, nullptr, false, kRefused,
     "cannot follow /proc/%P/cwd/out: the link /proc/%P/cwd stands for a file a process holds open",
     "PDF-Datei fuer Ausdruck kann nicht angelegt werden: /proc/%P/cwd/out", {}},
    // The kernel writes no number with a leading zero: these name no
    // descriptor, standard output least of all.
    {"StandardOutputWithALeadingZero", nothing, "/dev/fd/01", Kind::None, nullptr, false, kRefused,
     kLeadingZeroReason, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: /dev/fd/01", {}},
    {"StandardOutputWithLeadingZeros", nothing, "/proc/self/fd/000001", Kind::None, nullptr, false, kRefused,
     kLeadingZerosReason, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: /proc/self/fd/000001", {}},
    // Another user's socket in a shared folder stays, as their FIFO does.
    Row{"SocketPlantedInASharedFolder", socketPlanted, "shared/out", Kind::Socket, nullptr, false, kRefused,
        kPlantedSocketReason, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: @/shared/out",
        {"shared", "shared/out"}}
        .leaving("shared/out")
        .probed(kPlantedSocketReason),
};
// clang-format on

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class OutputPath : public ::testing::TestWithParam<std::tuple<Row, Command>> {
protected:
    TestFolder folder_;
};

// text with this process's id for each "%P".
std::string inThisProcess(std::string text) {
    const std::string id = std::to_string(::getpid());
    for (std::size_t at = text.find("%P"); at != std::string::npos; at = text.find("%P", at + id.size()))
        text.replace(at, 2, id);
    return text;
}

// The entries of a folder, not of its subfolders.
std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.insert(entry.path().filename().string());
    return names;
}

TEST_P(OutputPath, LeavesWhatStandsThereAndWritesWhereItLeads) {
    const Row& row = std::get<0>(GetParam());
    const Command command = std::get<1>(GetParam());
    if (command == Command::Print && !hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const fs::path& folder = folder_.path();
    const std::string why = row.prepare(folder);
    if (!why.empty()) GTEST_SKIP() << why;
    // The path as the program is given it, and where the test finds it.
    const fs::path start = row.workIn ? folder / row.workIn : folder;
    const std::string named = inThisProcess(row.path);
    const std::string given = row.workIn ? named : (folder / named).string();
    const std::string path = (start / named).string();
    const bool outside = row.path[0] == '/';
    const std::string before = linkText(path);
    const std::set<std::string> entriesBefore = outside ? entriesOf(path) : std::set<std::string>();
    std::unique_ptr<Snapshot> untouched;
    if (row.untouched) {
        untouched = std::make_unique<Snapshot>((folder / row.untouched).string());
        ASSERT_TRUE(untouched->taken()) << row.untouched;
    }
    const std::string holder = row.holder ? (folder / row.holder).string() : std::string();
    const Snapshot old(holder);

    std::unique_ptr<FifoReader> reader;
    if (row.after == Kind::Fifo) {
        reader = std::make_unique<FifoReader>(path);
        ASSERT_TRUE(reader->reading()) << std::strerror(errno);
    }
    std::vector<std::string> args = writeTo(command, given);
    if (row.logFile) args.insert(args.end(), {"--log-file", (folder / row.logFile).string()});
    Launch launch;
    launch.permissions = row.permissions;
    launch.fileSizeLimit = row.fileSizeLimit;
    launch.folder = start.string();
    launch.uid = row.runAs;
    launch.withoutProc = row.withoutProc;
    for (const auto& [number, file] : row.descriptors)
        launch.descriptors.push_back({number, file ? (folder / file).string() : std::string()});
    const ProgramRun run = runTazu(args, launch);
    if (run.status == kPermissionsNotBound) GTEST_SKIP() << "the program cannot be run so: " << run.err;

    const bool written = row.result == Result::Written;
    EXPECT_EQ(run.status, written ? 0 : refusedStatus(command)) << run.out << run.err;
    if (written) {
        // Standard error is left aside: a sanitizer's leak checker writes
        // its own lines there.
        EXPECT_EQ(run.out, plainRun(command).run.out);
    } else {
        const std::string report = command == Command::Print ? run.out : run.err;
        const std::string code = command == Command::Print ? "610501004" : "tazu: ";
        EXPECT_NE(report.find(code), std::string::npos) << report;
        const char* message = command == Command::Print ? row.printReason : row.reason;
        // The print engine gives its own words before the reason.
        std::string reason = inFolder(inThisProcess(message), folder);
        if (command == Command::Print && reason == "PDF-Datei kann nicht angelegt werden: ")
            reason += inFolder(inThisProcess(row.reason), folder);
        EXPECT_NE(report.find(reason), std::string::npos) << reason << "\n" << report;
        // Where the plug-in's check refuses the path, the host says why.
        if (command == Command::Print && reason.rfind("PDF-Datei fuer Ausdruck", 0) == 0) {
            const std::string line =
                "\n  reason: " + inFolder(inThisProcess(row.probeReason ? row.probeReason : row.reason), folder) + "\n";
            EXPECT_NE(report.find(line), std::string::npos) << line << report;
        }
        // Where the print engine fails, its own words after its lead are
        // the report's reason, the plug-in's check having let the path pass.
        for (const std::string lead :
             {"PDF-Datei kann nicht angelegt werden: ", "PDF-Datei kann nicht geschrieben werden: "}) {
            if (command != Command::Print || reason.rfind(lead, 0) != 0) continue;
            const std::string line = "\n  reason: " + reason.substr(lead.size()) + "\n";
            EXPECT_NE(report.find(line), std::string::npos) << line << report;
        }
    }

    // What stands at a descriptor's name is the test's own descriptor.
    if (!outside || row.after == Kind::Folder) {
        EXPECT_EQ(kindAt(path), row.after);
    }
    if (outside) {
        EXPECT_EQ(entriesOf(path), entriesBefore) << path;
    }
    if (row.after == Kind::Link) {
        EXPECT_EQ(linkText(path), before);
    }
    if (row.holder) {
        EXPECT_EQ(kindAt(holder), Kind::File);
        expectWritten(command, readFile(holder), holder);
        struct stat st {};
        ASSERT_EQ(::stat(holder.c_str(), &st), 0);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ASSERT_TRUE(old.taken() || !row.keepsMode) << "no old file at " << holder;
        const mode_t mode = row.mode != 0 ? row.mode : row.keepsMode ? old.mode() : 0666 & ~mask;
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << (st.st_mode & 07777);
        EXPECT_EQ(st.st_uid, row.uid >= 0 ? static_cast<uid_t>(row.uid) : ::geteuid());
        EXPECT_EQ(st.st_gid, row.gid >= 0 ? static_cast<gid_t>(row.gid) : ::getegid());
        if (old.taken()) {
            const std::map<std::string, std::string> none;
            EXPECT_EQ(attributesOf(holder), row.losesAttributes ? none : old.attributes());
            // Replaced by a new file, or written into the old one.
            if (row.inPlace) {
                EXPECT_EQ(st.st_ino, old.inode());
            } else {
                EXPECT_NE(st.st_ino, old.inode());
            }
        }
    }
    if (untouched) untouched->expectUnchanged();
    if (reader) {
        reader->finish();
        if (written) {
            expectWritten(command, reader->received(), "what the FIFO's reader received");
        } else {
            EXPECT_EQ(reader->received(), "");
        }
        EXPECT_EQ(reader->afterTheEnd().size(), 0u) << "written after the reader saw the end";
    }
    if (row.logFile) {
        const std::string log = readFile((folder / row.logFile).string());
        EXPECT_TRUE(isLogLines(log)) << log.substr(0, 200);
    }
    if (row.after == Kind::Device) {
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        EXPECT_EQ(::minor(st.st_rdev), written ? 3u : 7u);
    }
    EXPECT_EQ(contents(folder), row.contents);
}

std::string rowName(const ::testing::TestParamInfo<std::tuple<Row, Command>>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == Command::Print ? "_PrintPdf" : "_SchemaOutput");
}

INSTANTIATE_TEST_SUITE_P(Paths, OutputPath,
                         ::testing::Combine(::testing::ValuesIn(kRows),
                                            ::testing::Values(Command::Print, Command::Schema)),
                         rowName);

// A path longer than PATH_MAX is walked part by part as any other: the
// file it leads to is replaced whether one stood there or not, and the
// plug-in's check of it answers about that file too.
class LongOutputPath : public ::testing::TestWithParam<Command> {};

TEST_P(LongOutputPath, IsWrittenOverAnOldFileAndWhereNoneStands) {
    const Command command = GetParam();
    if (command == Command::Print && !hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const TestFolder folder;
    std::string path;
    while (path.size() <= PATH_MAX) path += "./";
    path += "out";
    for (const bool old : {false, true}) {
        SCOPED_TRACE(old ? "over an old file" : "where none stands");
        if (old) std::ofstream(folder.path() / "out") << "old";
        Launch launch;
        launch.folder = folder.path().string();
        const ProgramRun run = runTazu(writeTo(command, path), launch);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        expectWritten(command, readFile((folder.path() / "out").string()), "out");
        EXPECT_EQ(contents(folder.path()), std::set<std::string>{"out"});
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, LongOutputPath, ::testing::Values(Command::Print, Command::Schema),
                         [](const ::testing::TestParamInfo<Command>& info) {
                             return std::string(info.param == Command::Print ? "PrintPdf" : "SchemaOutput");
                         });

// An output path that reaches a document being read: the same file, after
// links, as the document or standard input.
struct DocumentCase {
    const char* name;
    std::vector<std::string> args;  // "@" for the test's folder
    const char* input;              // standard input, in the test's folder, or none
    const char* message;
};

const DocumentCase kDocumentCases[] = {
    {"PdfIsTheDocument",
     {"print", "@/doc.xml", "--pdf", "@/doc.xml"},
     nullptr,
     "tazu: --pdf @/doc.xml is a document it reads, which is not written over"},
    {"PdfIsALinkToTheDocument",
     {"print", "@/doc.xml", "--pdf", "@/link"},
     nullptr,
     "tazu: --pdf @/link is the document @/doc.xml, which is not written over"},
    {"PdfIsTheDocumentOnStandardInput",
     {"print", "-", "--pdf", "@/doc.xml"},
     "doc.xml",
     "tazu: --pdf @/doc.xml is the document on standard input, which is not written over"},
    {"LogFileIsTheDocument",
     {"print", "@/doc.xml", "--pdf", "@/out.pdf", "--log-file", "@/link"},
     nullptr,
     "tazu: --log-file @/link is the document @/doc.xml, which is not written over"},
    {"LogFileIsTheSecondDocumentChecked",
     {"check", "@/other.xml", "@/doc.xml", "--log-file", "@/doc.xml"},
     nullptr,
     "tazu: --log-file @/doc.xml is a document it reads, which is not written over"},
};

void PrintTo(const DocumentCase& c, std::ostream* out) {
    *out << c.name;
}

class OutputToADocument : public ::testing::TestWithParam<DocumentCase> {
protected:
    TestFolder folder_;
};

TEST_P(OutputToADocument, IsRefusedBeforeAnythingIsWritten) {
    if (!hasPlugin("yieldsplug")) GTEST_SKIP() << "yieldsplug is not part of this build";
    const DocumentCase& c = GetParam();
    const fs::path& folder = folder_.path();
    fs::copy_file(kPrintDocument, folder / "doc.xml");
    fs::copy_file(kPrintDocument, folder / "other.xml");
    fs::create_symlink("doc.xml", folder / "link");
    const std::string document = (folder / "doc.xml").string();
    struct stat before {};
    ASSERT_EQ(::stat(document.c_str(), &before), 0);
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(inFolder(a, folder));
    args.push_back(kPrintPlugins);
    Launch launch;
    if (c.input) launch.input = (folder / c.input).string();

    const ProgramRun run = runTazu(args, launch);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), inFolder(c.message, folder) + "\n");
    EXPECT_EQ(readFile(document), readFile(kPrintDocument));
    struct stat after {};
    ASSERT_EQ(::stat(document.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(contents(folder), (std::set<std::string>{"doc.xml", "link", "other.xml"}));
}

INSTANTIATE_TEST_SUITE_P(Documents, OutputToADocument, ::testing::ValuesIn(kDocumentCases),
                         [](const ::testing::TestParamInfo<DocumentCase>& info) { return info.param.name; });

}  // namespace
