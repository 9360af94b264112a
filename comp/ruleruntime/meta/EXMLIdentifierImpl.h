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
    EXMLIdentifierImpl(const EXMLIdentifierImpl&) = default;

    const std::string& getPath() const override;
    const std::vector<int>& getIndices() const override;
    int getUsb() const override;
    IIdentifier* clone() const override;

    // Takes the texts of another value, reusing the buffers already held.
    void assign(const std::string& newPath, const std::vector<int>& newIndexes);

private:
    std::string path;
    std::vector<int> indexes;
};

}  // namespace morvelrules_48_0

#endif
