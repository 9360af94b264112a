#include "tazuapi/InputDocuments.h"
#include "pathwalk/ShownName.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace tazu::host {

namespace {

using Identity = std::pair<dev_t, ino_t>;

std::mutex guard;
std::vector<Identity>& documents() {
    static std::vector<Identity> read;
    return read;
}

}  // namespace

void addInputDocument(const struct stat& st) {
    const std::lock_guard<std::mutex> lock(guard);
    const Identity identity{st.st_dev, st.st_ino};
    if (std::find(documents().begin(), documents().end(), identity) == documents().end())
        documents().push_back(identity);
}

bool isInputDocument(const struct stat& st) {
    const std::lock_guard<std::mutex> lock(guard);
    return std::find(documents().begin(), documents().end(), Identity{st.st_dev, st.st_ino}) != documents().end();
}

bool writesOverInputDocument(const std::string& path, const pathwalk::PathEnd& end, std::string& error) {
    const bool file = end.kind == pathwalk::PathEnd::Kind::File || end.kind == pathwalk::PathEnd::Kind::Fifo ||
                      end.kind == pathwalk::PathEnd::Kind::CallerDescriptor;
    if (!file || !isInputDocument(end.st)) return false;
    error = pathwalk::shownName(path) + " is a document it reads, which is not written over";
    return true;
}

}  // namespace tazu::host
