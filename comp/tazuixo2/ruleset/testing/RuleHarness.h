#ifndef TAZU_IXO2_RULESET_TESTING_RULEHARNESS_H
#define TAZU_IXO2_RULESET_TESTING_RULEHARNESS_H

#include <ostream>
#include <string>
#include <vector>

#include "ruleruntime/meta/DatenImpl.h"
#include "ruleruntime/meta/IErgebnis.h"
#include "ruleruntime/meta/IIXValidator.h"
#include "ruleruntime/meta/IValidatorIntern.h"
#include "ruleruntime/meta/ValidierungsModus.h"
#include "tazuixo2/plugin/TableMeta.h"
#include "tazuixo2/ruleset/TableRuleSet.h"

// Test support for rule sets made with the kit: read a small payload, run
// one rule (or the whole set) through the runtime's validation command,
// and look at what was reported. For tests only; not part of a plug-in.
namespace tazu::ixo2::testing {

// Whether a reported text is the runtime's evaluation-error report: a rule
// that failed while it evaluated, instead of deciding.
bool istAuswertungsfehler(const std::string& text);

// One report of a run, as the result sink received it.
struct Befund {
    enum class Art { Fehler, Hinweis, Info };
    Art art = Art::Fehler;
    std::string regelId;     // the rule's path, or the formal check's key
    std::string schluessel;  // message id of a rule, catalogue key of a formal error
    std::string pfad;        // the reported field's path
    std::vector<int> indizes;
    std::string text;

    // The first evaluation error a rule reported instead of a hit.
    bool istAuswertungsfehler() const;
};

std::ostream& operator<<(std::ostream& out, const Befund& b);

using Befunde = std::vector<Befund>;

// Only the reports with the given message id.
Befunde mitSchluessel(const Befunde& alle, const std::string& schluessel);

class BefundSammler : public morvelrules_48_0::IErgebnis {
public:
    void fuegeInfoEin(const std::string& regelId, const std::string& schluessel,
                      const morvelrules_48_0::IIdentifier* id, const std::string& text) override;
    void fuegeHinweisEin(const std::string& regelId, const std::string& schluessel,
                         const morvelrules_48_0::IIdentifier* id, const std::string& text) override;
    void fuegeFehlerEin(const std::string& regelId, const std::string& schluessel,
                        const morvelrules_48_0::IIdentifier* id, const std::string& text) override;
    int getAnzahl() const override { return static_cast<int>(befunde.size()); }

    Befunde befunde;

private:
    void add(Befund::Art art, const std::string& regelId, const std::string& schluessel,
             const morvelrules_48_0::IIdentifier* id, const std::string& text);
};

class RuleHarness {
public:
    // Both borrowed; the rule set must have been made with this meta object.
    RuleHarness(const TableMeta& meta, const TableRuleSet& rules);

    // Replaces the payload by the text read with the meta object's own
    // reader. The text is the payload element with its content, or only
    // the content, which is then wrapped in the root element with the data
    // type's namespace. std::runtime_error with the reader's messages when
    // it refuses the text.
    void lese(const std::string& text);
    // Stores one value directly (path and indexes as the payload reader
    // keys them: one index per path element below the root).
    void setze(const std::string& pfad, std::vector<int> indizes, const std::string& wert);
    void leere() { daten = morvelrules_48_0::DatenImpl(); }
    const morvelrules_48_0::DatenImpl& getDaten() const { return daten; }

    // The run's options; defaults: check mode 2 (rules always run), rule
    // kind 3, validation time now.
    morvelrules_48_0::ValidierungsModus& modus() { return laufModus; }

    // Runs one rule as a run list does, after the formal check; the
    // formal findings are left out of the answer unless mitFormal.
    Befunde regel(const std::string& method, const RuleIndexes& indexes = RuleIndexes{0}, bool mitFormal = false);
    // The controller's current rule (path and kind) after the last regel().
    const std::pair<std::string, int>& aktuelleRegel() const { return letzteRegel; }
    // A full validation by the whole rule set.
    Befunde validiere(bool mitFormal = false);
    // A partial validation of the given fields (path and indexes as setze).
    Befunde validiereTeil(const std::vector<std::pair<std::string, std::vector<int>>>& felder, bool mitFormal = false);

private:
    // One validation through the given rules, of the whole payload or of
    // the fields in teil; the formal check's reports are left out unless
    // mitFormal.
    Befunde lauf(const morvelrules_48_0::IValidatorIntern& regeln, const morvelrules_48_0::IdentifierSet* teil,
                 bool mitFormal) const;

    const TableMeta& meta;
    const TableRuleSet& rules;
    morvelrules_48_0::DatenImpl daten;
    morvelrules_48_0::ValidierungsModus laufModus;
    std::pair<std::string, int> letzteRegel{std::string(), -1};
};

}  // namespace tazu::ixo2::testing

#endif
