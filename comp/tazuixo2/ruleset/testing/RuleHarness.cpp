/*
 * Holds a small payload, validates it by one rule, by the whole set or for selected fields, and
 * returns the reports as plain records. Every validation goes through lauf, which puts a
 * collecting sink behind the runtime's command and a wrapper around the rules that notes where
 * their reports begin. A single rule is dressed up as a complete validator, so it takes the same
 * way as the whole set. The payload stays between runs: lese replaces it, setze adds to it and
 * leere empties it.
 */
#include "tazuixo2/ruleset/testing/RuleHarness.h"

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <boost/any.hpp>

#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/IXMLReader.h"
#include "ruleruntime/meta/LeseMeldung.h"
#include "ruleruntime/meta/LeseZiel.h"
#include "ruleruntime/meta/ValidationCommand.h"
#include "ruleruntime/meta/tests/TestSteuerung.h"

namespace tazu::ixo2::testing {

using namespace morvelrules_48_0;

namespace {

// Compared as a prefix, trailing space included. If it no longer equals the opening of the
// runtime's text, failed rules pass for ordinary findings.
const char* const kAuswertungsfehler = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";

// Runs a single rule of the set where a validation runs the whole set.
class EinzelRegel : public IValidatorIntern {
public:
    // Keeps the set and the rule by reference and only the indexes by value, so it must not
    // outlive the rule set.
    EinzelRegel(const TableRuleSet& rules, const CompiledRule& rule, RuleIndexes indexes)
        : rules(rules), rule(rule), indexes(std::move(indexes)) {}

    // Left empty so that nothing but the chosen rule reports.
    void checkPreliminary(MainValidatorController&) const override {}
    void checkAll(MainValidatorController& ctrl, const ValidierungsModus&) const override
    {
        rules.runTimed(ctrl, rule, indexes);
        // Read right after the rule, while the controller is at hand; regel() fetches the pair
        // from here once the validation has returned.
        aktuelle = {ctrl.getCurrentRule(), ctrl.getRuleKind()};
    }
    // The field selection is ignored: the rule runs whichever fields were chosen.
    void checkPartial(MainValidatorController& ctrl, const ValidierungsModus&,
                      const std::map<std::string, RtInternalIdentifier>&) const override
    {
        rules.runTimed(ctrl, rule, indexes);
        aktuelle = {ctrl.getCurrentRule(), ctrl.getRuleKind()};
    }

    // Mutable because the check methods are const. It keeps the empty path and -1 when the run
    // ends without reaching the rule.
    mutable std::pair<std::string, int> aktuelle{std::string(), -1};

private:
    const TableRuleSet& rules;
    const CompiledRule& rule;
    RuleIndexes indexes;
};

// Hands the rules of a run through and notes how many reports the sink
// held when they began: the formal check reports before any rule runs, so
// the reports before that mark are its own. When the rules do not run at
// all (the mode ends the run after the formal check), every report is
// formal.
class NachFormal : public IValidatorIntern {
public:
    // The sink given here must be the one the command reports to, since the mark is a position in
    // it.
    NachFormal(const IValidatorIntern& rules, const BefundSammler& sammler) : rules(rules), sammler(sammler) {}

    void checkPreliminary(MainValidatorController& ctrl) const override
    {
        // Each entry point sets the mark before it hands on, so it does not matter which of them
        // the command calls first.
        markiere();
        rules.checkPreliminary(ctrl);
    }
    void checkAll(MainValidatorController& ctrl, const ValidierungsModus& modus) const override
    {
        markiere();
        rules.checkAll(ctrl, modus);
    }
    void checkPartial(MainValidatorController& ctrl, const ValidierungsModus& modus,
                      const std::map<std::string, RtInternalIdentifier>& felder) const override
    {
        markiere();
        rules.checkPartial(ctrl, modus, felder);
    }

    // The number of formal reports at the front of the sink.
    std::size_t formaleBefunde() const { return regelnAb.value_or(sammler.befunde.size()); }

private:
    void markiere() const
    {
        // Only the first call counts. With 2 reports in the sink at checkPreliminary and 1 more
        // added there, checkAll finds 3 but the mark stays 2; moving it would count the
        // preliminary report as formal.
        if (!regelnAb) regelnAb = sammler.befunde.size();
    }

    const IValidatorIntern& rules;
    const BefundSammler& sammler;
    mutable std::optional<std::size_t> regelnAb;
};

}  // namespace

bool istAuswertungsfehler(const std::string& text) { return text.rfind(kAuswertungsfehler, 0) == 0; }

// The qualifier is needed: inside the member the bare name finds the member itself, which takes no
// argument.
bool Befund::istAuswertungsfehler() const { return testing::istAuswertungsfehler(text); }

std::ostream& operator<<(std::ostream& out, const Befund& b)
{
    const char* art = b.art == Befund::Art::Fehler ? "Fehler" : b.art == Befund::Art::Hinweis ? "Hinweis" : "Info";
    // An error K1 at /A/B with indexes 1 and 2 prints as "Fehler K1 /A/B ( 1 2 ) " followed by its
    // text. The rule id is not printed.
    out << art << " " << b.schluessel << " " << b.pfad << " (";
    for (int i : b.indizes) out << " " << i;
    return out << " ) " << b.text;
}

Befunde mitSchluessel(const Befunde& alle, const std::string& schluessel)
{
    Befunde auswahl;
    for (const Befund& b : alle) {
        if (b.schluessel == schluessel) auswahl.push_back(b);
    }
    return auswahl;
}

void BefundSammler::fuegeInfoEin(const std::string& regelId, const std::string& schluessel, const IIdentifier* id,
                                 const std::string& text)
{
    add(Befund::Art::Info, regelId, schluessel, id, text);
}

void BefundSammler::fuegeHinweisEin(const std::string& regelId, const std::string& schluessel, const IIdentifier* id,
                                    const std::string& text)
{
    add(Befund::Art::Hinweis, regelId, schluessel, id, text);
}

void BefundSammler::fuegeFehlerEin(const std::string& regelId, const std::string& schluessel, const IIdentifier* id,
                                   const std::string& text)
{
    add(Befund::Art::Fehler, regelId, schluessel, id, text);
}

// Appends in order of arrival, which the mark in NachFormal depends on. Path and indexes are taken
// from the identifier at once, so no pointer to it is kept; without an identifier both stay empty.
void BefundSammler::add(Befund::Art art, const std::string& regelId, const std::string& schluessel,
                        const IIdentifier* id, const std::string& text)
{
    Befund b;
    b.art = art;
    b.regelId = regelId;
    b.schluessel = schluessel;
    if (id != nullptr) {
        b.pfad = id->getPath();
        b.indizes = id->getIndices();
    }
    b.text = text;
    befunde.push_back(std::move(b));
}

RuleHarness::RuleHarness(const TableMeta& meta, const TableRuleSet& rules) : meta(meta), rules(rules) {}

void RuleHarness::lese(const std::string& text)
{
    const DatenartBeschreibung& d = meta.getDatenart();
    const std::string wurzel = d.eXMLRootElementName;
    std::string nutzdaten = text;
    // The text has to begin with the root element itself; anything before it, even a blank or an
    // XML declaration, makes the whole text content to be wrapped.
    if (text.rfind("<" + wurzel, 0) != 0) {
        // Namespace and version may be null in the description and then become empty attributes,
        // since a null pointer cannot be appended to a string.
        nutzdaten = "<" + wurzel + " xmlns=\"" + (d.dvlNamespace ? d.dvlNamespace : "") + "\" version=\"" +
                    (d.appVersion ? d.appVersion : "") + "\">" + text + "</" + wurzel + ">";
    }
    // Emptied before reading, so the former payload is gone even when the reader refuses the new
    // text.
    daten = DatenImpl();
    test::Steuerung steuerung;
    LeseZiel ziel;
    ziel.steuerung = &steuerung;
    ziel.daten = &daten;
    std::vector<LeseMeldung> meldungen;
    // The cast demands exactly this pointer type and throws boost::bad_any_cast for any other.
    boost::any_cast<const IXMLReader*>(meta.getWert("XMLReader"))->read(nutzdaten, ziel, nullptr, &meldungen);
    // A single message is enough to count as refusal, whatever was read besides.
    if (!meldungen.empty()) {
        std::ostringstream out;
        out << "Die Nutzdaten wurden nicht gelesen:";
        for (const LeseMeldung& m : meldungen) out << " [" << m.schluessel << "] " << m.text;
        throw std::runtime_error(out.str());
    }
}

void RuleHarness::setze(const std::string& pfad, std::vector<int> indizes, const std::string& wert)
{
    const RtExternalIdentifier id(pfad, std::move(indizes), -2);
    daten.addWert(&id, wert);
}

Befunde RuleHarness::lauf(const IValidatorIntern& regeln, const IdentifierSet* teil, bool mitFormal) const
{
    BefundSammler sammler;
    const NachFormal markiert(regeln, sammler);
    // Without a teil the whole payload is validated; a selection, even an empty one, leads to the
    // partial validation.
    ValidationCommand command(&markiert, &laufModus, meta.getMetaDataValidierung(), nullptr);
    if (teil == nullptr) {
        command.validate(&daten, {}, sammler);
    } else {
        command.validatePartial(&daten, *teil, {}, sammler);
    }
    Befunde befunde = std::move(sammler.befunde);
    if (!mitFormal) {
        befunde.erase(befunde.begin(), befunde.begin() + static_cast<std::ptrdiff_t>(markiert.formaleBefunde()));
    }
    return befunde;
}

Befunde RuleHarness::regel(const std::string& method, const RuleIndexes& indexes, bool mitFormal)
{
    const CompiledRule* rule = rules.find(method);
    if (rule == nullptr || !rule->isRunnable()) {
        // Thrown because an empty answer would look like a rule that ran and found nothing.
        throw std::logic_error("Regel " + method + " ist nicht deklariert oder nicht gebunden");
    }
    const EinzelRegel einzeln(rules, *rule, indexes);
    Befunde befunde = lauf(einzeln, nullptr, mitFormal);
    // Reached only when the validation returns; after an exception the pair of the earlier call
    // remains.
    letzteRegel = einzeln.aktuelle;
    return befunde;
}

Befunde RuleHarness::validiere(bool mitFormal) { return lauf(rules, nullptr, mitFormal); }

Befunde RuleHarness::validiereTeil(const std::vector<std::pair<std::string, std::vector<int>>>& felder,
                                   bool mitFormal)
{
    std::vector<RtExternalIdentifier> ids;
    ids.reserve(felder.size());
    for (const auto& [pfad, indizes] : felder) ids.emplace_back(pfad, indizes, -2);
    IdentifierSet auswahl;
    // Addresses are taken only after ids is complete, because growth would move its elements. The
    // vector has to live until lauf returns.
    for (const RtExternalIdentifier& id : ids) auswahl.insert(&id);
    return lauf(rules, &auswahl, mitFormal);
}

}  // namespace tazu::ixo2::testing
