#ifndef MORVELRULES_META_ENTITYCOMPARATOR_H
#define MORVELRULES_META_ENTITYCOMPARATOR_H

#include <memory>
#include <string>
#include <vector>

namespace morvelrules_48_0 {

class Entity;

// Orders siblings as the model lists them: leaves before groups, leaves
// in field order, groups in container order (paths the model does not list
// first), then by repetition index.
class EntityComparator {
public:
    EntityComparator(const std::vector<std::string>& containerListe,
                     const std::vector<std::string>& felderListe);

    bool operator()(const Entity& p, const Entity& q) const;
    bool operator()(const std::unique_ptr<Entity>& p, const std::unique_ptr<Entity>& q) const {
        return (*this)(*p, *q);
    }
    bool operator()(const Entity* p, const Entity* q) const { return (*this)(*p, *q); }

private:
    const std::vector<std::string>* containerListe;
    const std::vector<std::string>* felderListe;
};

}  // namespace morvelrules_48_0

#endif
