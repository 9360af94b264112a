/*
 * Gives tests an in-memory ITolkDaten and a way to load fixture files. The getters return what the
 * setters stored; reference ids are keyed by an RtExternalIdentifier made from the identifier
 * passed in, not by its address.
 */
#ifndef MORVELRULES_META_TESTS_TESTDOUBLES_H
#define MORVELRULES_META_TESTS_TESTDOUBLES_H

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "TestSteuerung.h"
#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/meta/ITolkDaten.h"
#include "ruleruntime/meta/ITolkDatenIterator.h"

namespace morvelrules_48_0 {
namespace test {

class TolkDaten : public ITolkDaten {
public:
    // An identifier without an entry gives an empty string, just like one stored with an empty
    // value. The pointer is dereferenced, so it must not be null.
    std::string getReferenzId(const IIdentifier* id) const override {
        const auto it = referenzIds.find(RtExternalIdentifier(*id));
        return it == referenzIds.end() ? std::string() : it->second;
    }
    void setReferenzId(const IIdentifier* id, const std::string& v) override {
        referenzIds[RtExternalIdentifier(*id)] = v;
    }
    std::string getTolkId() const override { return tolkId; }
    void setTolkId(const std::string& v) override { tolkId = v; }
    std::string getVerifikationsId() const override { return verifikationsId; }
    void setVerifikationsId(const std::string& v) override { verifikationsId = v; }
    ITolkDatenIterator* createIterator() const override { return nullptr; }
    std::map<RtExternalIdentifier, std::string> referenzIds;
    std::string tolkId, verifikationsId;
};

inline std::string readFixture(const std::string& name) {
    // Binary mode keeps the line ends inside the text as they are in the file. A file that cannot
    // be opened gives an empty text.
    std::ifstream in(std::string(TAZU_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    std::string text = out.str();
    // Fixtures end with a line feed for the editor's sake; payloads do not.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace test
}  // namespace morvelrules_48_0

#endif
