#include "tazuapi/FileAttributes.h"

#include <sys/xattr.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tazu::host {

namespace {

constexpr const char* kAccessAcl = "system.posix_acl_access";

bool readAttribute(int file, const char* name, std::vector<char>& value) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::fgetxattr(file, name, nullptr, 0);
        if (size < 0) return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t n = ::fgetxattr(file, name, value.data(), value.size());
        if (n >= 0) {
            value.resize(static_cast<std::size_t>(n));
            return true;
        }
        if (errno != ERANGE) return false;
    }
    return false;
}

// The names of file's extended attributes; false where they cannot be
// read (a file system that keeps none has none: true, and no names).
bool attributeNames(int file, std::vector<std::string>& names) {
    std::vector<char> list;
    for (int attempt = 0;; ++attempt) {
        if (attempt == 4) return false;
        const ssize_t size = file < 0 ? -1 : ::flistxattr(file, nullptr, 0);
        if (size < 0) return file >= 0 && (errno == ENOTSUP || errno == EOPNOTSUPP);
        if (size == 0) return true;
        list.resize(static_cast<std::size_t>(size));
        const ssize_t n = ::flistxattr(file, list.data(), list.size());
        if (n >= 0) {
            list.resize(static_cast<std::size_t>(n));
            break;
        }
        if (errno != ERANGE) return false;
    }
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = std::find(list.begin() + static_cast<long>(at), list.end(), '\0') - list.begin();
        if (end > at) names.emplace_back(list.data() + at, end - at);
        at = end + 1;
    }
    return true;
}

// Whether the file system of fd keeps access ACLs: one that does not
// answers that it cannot, whether the file has one or not.
bool keepsAcls(int fd) {
    return ::fgetxattr(fd, kAccessAcl, nullptr, 0) >= 0 || (errno != ENOTSUP && errno != EOPNOTSUPP);
}

// The permissions the owning group's entry of an access ACL grants, as
// the group bits of a mode; none where the ACL holds no such entry.
// The ACL's stored form: a version, then entries of tag, permissions and
// id, little-endian.
mode_t groupEntryBits(const std::vector<char>& acl) {
    constexpr std::uint16_t kGroupObject = 0x04;
    constexpr std::size_t kHeader = 4, kEntry = 8;
    for (std::size_t at = kHeader; at + kEntry <= acl.size(); at += kEntry) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint16_t>(static_cast<unsigned char>(acl[at + i]));
        };
        const std::uint16_t tag = static_cast<std::uint16_t>(byte(0) | (byte(1) << 8));
        const std::uint16_t permissions = static_cast<std::uint16_t>(byte(2) | (byte(3) << 8));
        if (tag == kGroupObject) return static_cast<mode_t>((permissions & 07) << 3);
    }
    return 0;
}

}  // namespace

bool takeOverAttributes(int fd, int old, const struct stat& st) {
    const bool both = ::fchown(fd, st.st_uid, st.st_gid) == 0;
    if (!both) ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    // A set-ID file of someone else's would become this process's.
    mode_t mode = st.st_mode & (both ? 07777 : 01777);
    // After the owner: a change of owner takes some attributes away.
    bool aclGiven = false;
    std::vector<std::string> names;
    // Attributes unknown: the old file may have had an ACL, and its group
    // bits were the ACL's mask, which may grant the owning group more than
    // the ACL's group entry did.
    if (!attributeNames(old, names) && keepsAcls(fd)) mode &= ~S_IRWXG;
    for (const std::string& name : names) {
        std::vector<char> value;
        if (!readAttribute(old, name.c_str(), value)) {
            if (name == kAccessAcl) mode &= ~S_IRWXG;
            continue;
        }
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0) {
            aclGiven = aclGiven || name == kAccessAcl;
            continue;
        }
        if (name != kAccessAcl) continue;
        // With its ACL, a file's group bits are the ACL's mask; without it
        // they would widen what the owning group had.
        mode = (mode & ~S_IRWXG) | (mode & groupEntryBits(value));
    }
    // The new file took an ACL from its folder's default ACL as it was
    // made; kept where the old file's is not given, its users and groups
    // could read or write it as far as the old group bits, now its mask,
    // allow.
    if (!aclGiven && ::fremovexattr(fd, kAccessAcl) != 0 && errno != ENODATA && errno != ENOTSUP) return false;
    return ::fchmod(fd, mode) == 0;
}

}  // namespace tazu::host
