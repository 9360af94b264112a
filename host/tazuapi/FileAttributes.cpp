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

// The extended attributes of an O_PATH descriptor are read through its
// name in /proc, which the kernel follows to the very file it holds.
std::string procName(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

bool readAttribute(const std::string& file, const char* name, std::vector<char>& value) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::getxattr(file.c_str(), name, nullptr, 0);
        if (size < 0) return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t n = ::getxattr(file.c_str(), name, value.data(), value.size());
        if (n >= 0) {
            value.resize(static_cast<std::size_t>(n));
            return true;
        }
        if (errno != ERANGE) return false;
    }
    return false;
}

std::vector<std::string> attributeNames(const std::string& file) {
    std::vector<char> list;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::listxattr(file.c_str(), nullptr, 0);
        if (size <= 0) return {};
        list.resize(static_cast<std::size_t>(size));
        const ssize_t n = ::listxattr(file.c_str(), list.data(), list.size());
        if (n >= 0) {
            list.resize(static_cast<std::size_t>(n));
            break;
        }
        if (errno != ERANGE) return {};
        list.clear();
    }
    std::vector<std::string> names;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = std::find(list.begin() + static_cast<long>(at), list.end(), '\0') - list.begin();
        if (end > at) names.emplace_back(list.data() + at, end - at);
        at = end + 1;
    }
    return names;
}

// The permissions the owning group's entry of an access ACL grants, as
// the group bits of a mode; the mode's own where the ACL cannot be read.
// The ACL's stored form: a version, then entries of tag, permissions and
// id, little-endian.
mode_t groupEntryBits(const std::vector<char>& acl, mode_t mode) {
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
    return mode & S_IRWXG;
}

}  // namespace

bool takeOverAttributes(int fd, int old, const struct stat& st) {
    const bool both = ::fchown(fd, st.st_uid, st.st_gid) == 0;
    if (!both) ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    // A set-ID file of someone else's would become this process's.
    mode_t mode = st.st_mode & (both ? 07777 : 01777);
    // After the owner: a change of owner takes some attributes away.
    const std::string file = procName(old);
    bool aclGiven = false;
    for (const std::string& name : attributeNames(file)) {
        std::vector<char> value;
        if (!readAttribute(file, name.c_str(), value)) continue;
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0) {
            aclGiven = aclGiven || name == kAccessAcl;
            continue;
        }
        if (name != kAccessAcl) continue;
        // With its ACL, a file's group bits are the ACL's mask; without it
        // they would widen what the owning group had.
        mode = (mode & ~S_IRWXG) | (mode & groupEntryBits(value, mode));
    }
    // The new file took an ACL from its folder's default ACL as it was
    // made; kept where the old file's is not given, its users and groups
    // could read or write it as far as the old group bits, now its mask,
    // allow.
    if (!aclGiven && ::fremovexattr(fd, kAccessAcl) != 0 && errno != ENODATA && errno != ENOTSUP) return false;
    return ::fchmod(fd, mode) == 0;
}

}  // namespace tazu::host
