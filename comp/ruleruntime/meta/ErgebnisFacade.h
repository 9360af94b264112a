#ifndef MORVELRULES_META_ERGEBNISFACADE_H
#define MORVELRULES_META_ERGEBNISFACADE_H

#include <string>
#include <vector>

#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/meta/IErgebnis.h"

namespace morvelrules_48_0 {

// An in-memory result list.
class ErgebnisFacade : public IErgebnis {
public:
    struct Eintrag {
        std::string schluessel;
        int art;  // 0 error, 1 hint, 2 info
        std::string regelId;
        std::string text;
        RtInternalIdentifier identifier;
    };

    void fuegeInfoEin(const std::string& regelId, const std::string& schluessel,
                      const IIdentifier* identifier, const std::string& text) override;
    void fuegeHinweisEin(const std::string& regelId, const std::string& schluessel,
                         const IIdentifier* identifier, const std::string& text) override;
    void fuegeFehlerEin(const std::string& regelId, const std::string& schluessel,
                        const IIdentifier* identifier, const std::string& text) override;
    int getAnzahl() const override;
    // Counts every entry, whatever the text.
    virtual int getAnzahl(const std::string& text) const;

    std::vector<Eintrag> getEintraege() const { return eintraege; }

private:
    void add(int art, const std::string& regelId, const std::string& schluessel,
             const IIdentifier* identifier, const std::string& text);

    std::vector<Eintrag> eintraege;
};

}  // namespace morvelrules_48_0

#endif
