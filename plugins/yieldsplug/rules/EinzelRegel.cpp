/*
 * Turns the names a rule uses into references and fixes the one position at which its chain is
 * evaluated. The depth of both is the number of slashes in a path: the constructor and feld ask
 * the meta model for that path, while gruppe counts in the path it is given.
 */
#include "rules/EinzelRegel.h"

#include <algorithm>
#include <vector>

#include "ruleruntime/core/FieldReferenceBuilder.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using namespace morvelrules_48_0;

namespace {

int schritte(const std::string& pfad) {
    return static_cast<int>(std::count(pfad.begin(), pfad.end(), '/'));
}

// Relative references carry a unique name, the others a full path.
FieldReference referenz(const std::string& name, bool relativ, int tiefe) {
    FieldReferenceBuilder b;
    b.setPath(name).setRelative(relativ ? 1 : 0).setFirstLayerIndex(kAlle);
    for (int i = 0; i < tiefe; ++i) b.addLayerIndex(1);
    return b.build();
}

}  // namespace

EinzelRegel::EinzelRegel(MainValidatorController& ctrl, const IMetaDataValidierung& meta, const char* regelPfad,
                         RuleKind kind, const char* trefferFeld)
    : ctrl(ctrl), meta(meta), frame(ctrl, regelPfad, kind), treffer(trefferFeld) {
    // The extra slot is for the root layer and is overwritten with kAlle: a path with four slashes
    // gives five entries, kAlle followed by four ones.
    std::vector<int> position(static_cast<std::size_t>(schritte(meta.getPfadName(treffer))) + 1, 1);
    position[0] = kAlle;
    frame.plainSpace(position, position);
}

FieldReference EinzelRegel::feld(const std::string& uniqueName) const {
    return referenz(uniqueName, true, schritte(meta.getPfadName(uniqueName)));
}

FieldReference EinzelRegel::gruppe(const std::string& pfad) const {
    return referenz(pfad, false, schritte(pfad));
}

ReferenceList EinzelRegel::felder(std::initializer_list<std::string> uniqueNames) const {
    ReferenceList liste;
    for (const std::string& name : uniqueNames) liste.push_back(feld(name));
    return liste;
}

IXORationalNumber EinzelRegel::vz() const {
    return IXORationalNumber(meta.getVZ());
}

IXORationalNumber EinzelRegel::jahrAusText(const IterationState& s, const FieldReference& ref) const {
    return ctrl.getNumberFromSubstring(ctrl.resolveFieldReference(s, ref), 0, 4);
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
