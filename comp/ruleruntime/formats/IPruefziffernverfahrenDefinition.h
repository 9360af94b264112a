#ifndef MORVELRULES_FORMATS_IPRUEFZIFFERNVERFAHRENDEFINITION_H
#define MORVELRULES_FORMATS_IPRUEFZIFFERNVERFAHRENDEFINITION_H

#include <string>
#include <vector>

namespace morvelrules_48_0 {

// The check-digit method of one tax office: its name ("11er-Verfahren",
// "2er-Verfahren", "modifiziertes 11er-Verfahren", "11er-Verfahren-NRW"),
// the twelve weights and, for "2er-Verfahren", the summands.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;
    virtual std::string getBezeichnung() const = 0;
    virtual std::vector<int> getFaktoren() const = 0;
    virtual std::vector<int> getSummanden() const = 0;
};

}  // namespace morvelrules_48_0

#endif
