/*
 * Keeps two ids for a block and a map from field identifiers to ReferenzIds. createIterator walks
 * that map in place, so the object must stay alive during the walk.
 */
#ifndef TAZU_IXO2_MODEL_IXOTOLKDATEN_H
#define TAZU_IXO2_MODEL_IXOTOLKDATEN_H

#include "ruleruntime/meta/ITolkDaten.h"
#include "tazuixo2/model/IXOIdentifier.h"

#include <map>
#include <string>

namespace tazu::ixo2 {

// The document-retrieval data of one data block: TolkId, VerifikationsId
// and one ReferenzId per field.
class IXOTolkDaten : public morvelrules_48_0::ITolkDaten {
public:
    using ReferenzIds = std::map<IXOIdentifier, std::string>;

    IXOTolkDaten() = default;
    // The map's keys are copied as owners of their parts, so the copy stands on its own.
    IXOTolkDaten(const IXOTolkDaten&) = default;
    IXOTolkDaten& operator=(const IXOTolkDaten&) = default;
    ~IXOTolkDaten() override = default;

    std::string getReferenzId(const morvelrules_48_0::IIdentifier* identifier) const override;
    void setReferenzId(const morvelrules_48_0::IIdentifier* identifier, const std::string& referenzId) override;
    std::string getTolkId() const override { return tolkId; }
    void setTolkId(const std::string& id) override { tolkId = id; }
    std::string getVerifikationsId() const override { return verifikationsId; }
    void setVerifikationsId(const std::string& id) override { verifikationsId = id; }
    morvelrules_48_0::ITolkDatenIterator* createIterator() const override;

    std::size_t getReferenzIdCount() const { return referenzIds.size(); }
    // An entry whose ReferenzId is empty text still counts: after such a setReferenzId call this
    // returns false, although getReferenzId gives the same empty text as for an unknown field.
    bool isEmpty() const { return tolkId.empty() && verifikationsId.empty() && referenzIds.empty(); }
    const ReferenzIds& getReferenzIds() const { return referenzIds; }

private:
    std::string tolkId;
    std::string verifikationsId;
    ReferenzIds referenzIds;
};

} // namespace tazu::ixo2

#endif
