#include "ruleruntime/meta/EntityComparator.h"

#include <algorithm>

#include "ruleruntime/meta/Entity.h"

namespace morvelrules_48_0 {

namespace {
long positionIn(const std::vector<std::string>& liste, const std::string& path) {
    const auto it = std::find(liste.begin(), liste.end(), path);
    return it == liste.end() ? -1 : static_cast<long>(it - liste.begin());
}
}  // namespace

EntityComparator::EntityComparator(const std::vector<std::string>& containerListe,
                                   const std::vector<std::string>& felderListe)
    : containerListe(&containerListe), felderListe(&felderListe) {}

bool EntityComparator::operator()(const Entity& p, const Entity& q) const {
    if (p.isLeaf() != q.isLeaf()) {
        return p.isLeaf();
    }
    const std::vector<std::string>& liste = p.isLeaf() ? *felderListe : *containerListe;
    const long a = positionIn(liste, p.getFullPath());
    const long b = positionIn(liste, q.getFullPath());
    if (a != b) {
        return a < b;
    }
    const std::vector<int>& x = p.getIndexes();
    const std::vector<int>& y = q.getIndexes();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

}  // namespace morvelrules_48_0
