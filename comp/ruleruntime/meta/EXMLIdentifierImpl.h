#ifndef MORVELRULES_META_EXMLIDENTIFIERIMPL_H
#define MORVELRULES_META_EXMLIDENTIFIERIMPL_H

#include <string>
#include <vector>

#include "ruleruntime/meta/IIdentifier.h"

namespace morvelrules_48_0 {

// The identifier the payload reader makes for each value: element path and
// one repetition index per level; payloads carry no Usb number.
class EXMLIdentifierImpl : public IIdentifier {
public:
    EXMLIdentifierImpl(std::string path, std::vector<int> indexes);
    // A copy owns its texts, whatever the original refers to.
    EXMLIdentifierImpl(const EXMLIdentifierImpl& other);
    EXMLIdentifierImpl& operator=(const EXMLIdentifierImpl&) = delete;

    const std::string& getPath() const override { return *path; }
    const std::vector<int>& getIndices() const override { return *indexes; }
    int getUsb() const override;
    IIdentifier* clone() const override;

    // Names the next value by the caller's path and indexes, which must
    // stay as they are while the identifier is in use: the reader names
    // each value by texts it keeps anyway, without copying them.
    void refer(const std::string& newPath, const std::vector<int>& newIndexes) {
        path = &newPath;
        indexes = &newIndexes;
    }

private:
    std::string ownPath;
    std::vector<int> ownIndexes;
    const std::string* path;
    const std::vector<int>* indexes;
};

}  // namespace morvelrules_48_0

#endif
