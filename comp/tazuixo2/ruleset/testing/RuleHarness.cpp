#include "tazuixo2/ruleset/testing/RuleHarness.h"

#include <memory>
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

const char* const kAuswertungsfehler = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";

// Runs a single rule of the set where a validation runs the whole set.
class EinzelRegel : public IValidatorIntern {
public:
    EinzelRegel(const TableRuleSet& rules, const CompiledRule& rule, RuleIndexes indexes)
        : rules(rules), rule(rule), indexes(std::move(indexes)) {}

    void checkPreliminary(MainValidatorController&) const override {}
    void checkAll(MainValidatorController& ctrl, const ValidierungsModus&) const override
    {
        rules.runTimed(ctrl, rule, indexes);
        aktuelle = {ctrl.getCurrentRule(), ctrl.getRuleKind()};
    }
    void checkPartial(MainValidatorController& ctrl, const ValidierungsModus&,
                      const std::map<std::string, RtInternalIdentifier>&) const override
    {
        rules.runTimed(ctrl, rule, indexes);
        aktuelle = {ctrl.getCurrentRule(), ctrl.getRuleKind()};
    }

    mutable std::pair<std::string, int> aktuelle{std::string(), -1};

private:
    const TableRuleSet& rules;
    const CompiledRule& rule;
    RuleIndexes indexes;
};

// No rules at all: what the formal check alone reports.
class KeineRegeln : public IValidatorIntern {
public:
    void checkPreliminary(MainValidatorController&) const override {}
    void checkAll(MainValidatorController&, const ValidierungsModus&) const override {}
    void checkPartial(MainValidatorController&, const ValidierungsModus&,
                      const std::map<std::string, RtInternalIdentifier>&) const override {}
};

bool gleich(const Befund& a, const Befund& b)
{
    return a.art == b.art && a.regelId == b.regelId && a.schluessel == b.schluessel && a.pfad == b.pfad &&
           a.indizes == b.indizes && a.text == b.text;
}

}  // namespace

bool Befund::istAuswertungsfehler() const { return text.rfind(kAuswertungsfehler, 0) == 0; }

std::ostream& operator<<(std::ostream& out, const Befund& b)
{
    const char* art = b.art == Befund::Art::Fehler ? "Fehler" : b.art == Befund::Art::Hinweis ? "Hinweis" : "Info";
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
    if (text.rfind("<" + wurzel, 0) != 0) {
        nutzdaten = "<" + wurzel + " xmlns=\"" + (d.dvlNamespace ? d.dvlNamespace : "") + "\" version=\"" +
                    (d.appVersion ? d.appVersion : "") + "\">" + text + "</" + wurzel + ">";
    }
    daten = DatenImpl();
    test::Steuerung steuerung;
    LeseZiel ziel;
    ziel.steuerung = &steuerung;
    ziel.daten = &daten;
    std::vector<LeseMeldung> meldungen;
    boost::any_cast<const IXMLReader*>(meta.getWert("XMLReader"))->read(nutzdaten, ziel, nullptr, &meldungen);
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

Befunde RuleHarness::ohneFormal(Befunde alle, bool mitFormal) const
{
    if (mitFormal) return alle;
    // The formal check reports the same whatever rules run: take a run
    // without rules away, each of its reports once.
    const KeineRegeln keine;
    BefundSammler formal;
    ValidationCommand command(&keine, &laufModus, meta.getMetaDataValidierung(), nullptr);
    command.validate(&daten, {}, formal);
    Befunde regeln;
    std::vector<bool> verbraucht(formal.befunde.size(), false);
    for (Befund& b : alle) {
        bool istFormal = false;
        for (std::size_t i = 0; i < formal.befunde.size() && !istFormal; ++i) {
            if (!verbraucht[i] && gleich(b, formal.befunde[i])) {
                verbraucht[i] = true;
                istFormal = true;
            }
        }
        if (!istFormal) regeln.push_back(std::move(b));
    }
    return regeln;
}

Befunde RuleHarness::regel(const std::string& method, const RuleIndexes& indexes, bool mitFormal)
{
    const CompiledRule* rule = rules.find(method);
    if (rule == nullptr || !rule->isRunnable()) {
        throw std::logic_error("Regel " + method + " ist nicht deklariert oder nicht gebunden");
    }
    const EinzelRegel einzeln(rules, *rule, indexes);
    BefundSammler sammler;
    ValidationCommand command(&einzeln, &laufModus, meta.getMetaDataValidierung(), nullptr);
    command.validate(&daten, {}, sammler);
    letzteRegel = einzeln.aktuelle;
    return ohneFormal(std::move(sammler.befunde), mitFormal);
}

Befunde RuleHarness::validiere(bool mitFormal)
{
    BefundSammler sammler;
    ValidationCommand command(&rules, &laufModus, meta.getMetaDataValidierung(), nullptr);
    command.validate(&daten, {}, sammler);
    return ohneFormal(std::move(sammler.befunde), mitFormal);
}

Befunde RuleHarness::validiereTeil(const std::vector<std::pair<std::string, std::vector<int>>>& felder,
                                   bool mitFormal)
{
    std::vector<RtExternalIdentifier> ids;
    ids.reserve(felder.size());
    for (const auto& [pfad, indizes] : felder) ids.emplace_back(pfad, indizes, -2);
    IdentifierSet auswahl;
    for (const RtExternalIdentifier& id : ids) auswahl.insert(&id);
    BefundSammler sammler;
    ValidationCommand command(&rules, &laufModus, meta.getMetaDataValidierung(), nullptr);
    command.validatePartial(&daten, auswahl, {}, sammler);
    return ohneFormal(std::move(sammler.befunde), mitFormal);
}

}  // namespace tazu::ixo2::testing
