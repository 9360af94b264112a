/*
 * Compiles a data type's rule tables into lists of runnable rules and runs them for full or
 * partial validations. The constructor joins declarations with bindings, resolves the run lists
 * and files the rules by the number of the field they report on. A full validation walks the run
 * lists, while a partial one goes from the selected fields through TableChecker to the filed
 * rules; both end in runTimed. Lists and filings hold pointers into compiled, which therefore must
 * not change once the first list is resolved.
 */
#include "tazuixo2/ruleset/TableRuleSet.h"

#include <sstream>
#include <stdexcept>

#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/ValidationResultType.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/ValidierungsModus.h"
#include "tazuixo2/ruleset/MandatoryFieldPlan.h"

namespace tazu::ixo2 {

using namespace morvelrules_48_0;

namespace {

// Being noreturn, it can stand in the default branch of a switch without a break after it.
[[noreturn]] void regelartNichtUnterstuetzt(int regelart)
{
    std::ostringstream text;
    text << "Regelart " << regelart << " wird nicht unterstuetzt.";
    throw std::runtime_error(text.str());
}

// Errors in the tables are logic errors raised during construction, unlike the runtime error
// above, which depends on the mode a caller passes.
[[noreturn]] void tabellenFehler(const std::string& text) { throw std::logic_error("Regeltabellen: " + text); }

// Keeps the order a, b, c and any duplicates, so an all list runs errors first, then hints, then
// infos.
template <class List>
List concat(const List& a, const List& b, const List& c)
{
    List all(a);
    all.insert(all.end(), b.begin(), b.end());
    all.insert(all.end(), c.begin(), c.end());
    return all;
}

}  // namespace

void TableChecker::check(MainValidatorController& ctrl, int feldnummer, const std::vector<int>& indexes) const
{
    const RuleIndexes outer(indexes.begin(), indexes.end());
    const auto runScope = [&](Scope s) {
        for (const CompiledRule* rule : rules->filed(s, feldnummer)) rules->runTimed(ctrl, *rule, outer);
    };
    // Nothing is filed under Alle itself, so it is split into the three kinds here; preliminary
    // rules are not among them.
    if (scope == Scope::Alle) {
        runScope(Scope::Fehler);
        runScope(Scope::Hinweis);
        runScope(Scope::Info);
    } else {
        runScope(scope);
    }
}

// Keeps a reference to meta, which checkPartial still uses, and pointers to the declaration and
// binding rows, so all of these must outlive the object. The RuleSetTables struct itself is not
// kept.
TableRuleSet::TableRuleSet(const RuleSetTables& tables, const IMetaDataValidierung& meta) : meta(meta)
{
    compiled.reserve(tables.catalog.size);
    for (const RuleDeclaration& d : tables.catalog) {
        // The size before push_back is the index the new rule will get, 0 for the first; emplace
        // fails on a method name already seen.
        if (!byMethod.emplace(d.method, compiled.size()).second) {
            tabellenFehler(std::string("Regel ") + d.method + " ist mehrfach deklariert");
        }
        CompiledRule rule;
        rule.declaration = &d;
        compiled.push_back(std::move(rule));
    }
    for (const TableSpan<RuleBinding>& group : tables.bindings) {
        for (const RuleBinding& b : group) {
            const auto it = byMethod.find(b.method);
            if (it == byMethod.end()) tabellenFehler(std::string("Regel ") + b.method + " ist nicht deklariert");
            CompiledRule& rule = compiled[it->second];
            if (rule.binding != nullptr) tabellenFehler(std::string("Regel ") + b.method + " ist mehrfach gebunden");
            // The two null tests are equal when both bodies are set or both are missing, and
            // either case is refused.
            if ((b.invoke == nullptr) == (b.mandatory == nullptr)) {
                tabellenFehler(std::string("Regel ") + b.method + " braucht genau einen Rumpf");
            }
            if (b.hitField == nullptr || !meta.hasFeldEindeutig(b.hitField)) {
                tabellenFehler(std::string("Regel ") + b.method + ": Trefferfeld " +
                               (b.hitField == nullptr ? "(keines)" : b.hitField) +
                               " ist im Metamodell nicht definiert");
            }
            // A set binding also marks the rule as taken, which is how a second binding for the
            // same method is noticed above.
            rule.binding = &b;
            rule.invoke = b.invoke;
            rule.feldnummer = meta.getFeldnummer(b.hitField);
            // The plan's constructor adds its own check and throws if the field's group is not in
            // the model.
            if (b.mandatory != nullptr) rule.plan = std::make_shared<MandatoryFieldPlan>(*rule.declaration, b, meta);
        }
    }

    // The lists have to come after the bindings, because resolve drops rules that are not runnable
    // yet; resolved earlier, every list would be empty.
    globalFehler = resolve(tables.globalFehler, "globale Fehlerliste");
    globalHinweis = resolve(tables.globalHinweis, "globale Hinweisliste");
    globalInfo = resolve(tables.globalInfo, "globale Infoliste");
    globalAlle = concat(globalFehler, globalHinweis, globalInfo);
    preliminary = resolve(tables.preliminary, "Vorabpruefung");
    for (const ElementLoop& l : tables.loops) {
        Loop loop{l.element, l.upperBound, resolve(l.fehler, l.element), resolve(l.hinweis, l.element),
                  resolve(l.info, l.element), {}};
        loop.alle = concat(loop.fehler, loop.hinweis, loop.info);
        loops.push_back(std::move(loop));
    }

    // Each runnable rule is filed once, under the number of the field it
    // reports on, in the catalog's order; the preliminary rules apart.
    std::map<const CompiledRule*, bool> isPreliminary;
    for (const CompiledRule* r : preliminary) {
        isPreliminary[r] = true;
        // Preliminary rules are filed whatever their kind, in the order of their run list rather
        // than the catalog's.
        filedPreliminary[r->feldnummer].push_back(r);
    }
    for (const CompiledRule& rule : compiled) {
        // Leaving out the preliminary rules keeps a partial validation from running them a second
        // time with the chosen kind. A runnable rule that stands in no run list is still filed
        // here.
        if (!rule.isRunnable() || isPreliminary.count(&rule) != 0) continue;
        switch (rule.declaration->kind) {
        case kFehlerRegel: filedFehler[rule.feldnummer].push_back(&rule); break;
        case kHinweisRegel: filedHinweis[rule.feldnummer].push_back(&rule); break;
        default: filedInfo[rule.feldnummer].push_back(&rule); break;
        }
    }
}

TableRuleSet::~TableRuleSet() = default;

// Keeps the order of the names. An undeclared name throws, whereas a declared but unbound rule is
// silently left out, so a run list may name rules whose bodies are still to be written.
TableRuleSet::List TableRuleSet::resolve(const RunList& names, const char* listName) const
{
    List list;
    list.reserve(names.size);
    for (const char* name : names) {
        const auto it = byMethod.find(name);
        if (it == byMethod.end()) {
            tabellenFehler(std::string("Regel ") + name + " der Liste " + listName + " ist nicht deklariert");
        }
        const CompiledRule& rule = compiled[it->second];
        if (rule.isRunnable()) list.push_back(&rule);
    }
    return list;
}

// Returns null for an unknown method. Unbound rules are found too, so a caller has to ask
// isRunnable before passing the result to runTimed.
const CompiledRule* TableRuleSet::find(const std::string& method) const
{
    const auto it = byMethod.find(method);
    return it == byMethod.end() ? nullptr : &compiled[it->second];
}

std::vector<std::string> TableRuleSet::unboundRules() const
{
    std::vector<std::string> names;
    for (const CompiledRule& rule : compiled) {
        if (!rule.isRunnable()) names.emplace_back(rule.declaration->method);
    }
    return names;
}

const std::vector<const CompiledRule*>& TableRuleSet::filed(TableChecker::Scope scope, int feldnummer) const
{
    // Shared empty list, static so that the returned reference stays valid when a field has no
    // rules.
    static const List none;
    const std::map<int, List>* table = nullptr;
    switch (scope) {
    case TableChecker::Scope::Fehler: table = &filedFehler; break;
    case TableChecker::Scope::Hinweis: table = &filedHinweis; break;
    case TableChecker::Scope::Info: table = &filedInfo; break;
    case TableChecker::Scope::Preliminary: table = &filedPreliminary; break;
    case TableChecker::Scope::Alle: return none;
    }
    const auto it = table->find(feldnummer);
    return it == table->end() ? none : it->second;
}

// Expects a runnable rule: without invoke the plan is dereferenced unchecked. The trace carries
// the first index, so {3} is logged as 3 and an empty vector as 0.
void TableRuleSet::runTimed(MainValidatorController& ctrl, const CompiledRule& rule, const RuleIndexes& indexes) const
{
    const auto start = ctrl.startRuleTimer();
    if (rule.invoke != nullptr) {
        rule.invoke(*this, ctrl, indexes);
    } else {
        rule.plan->run(ctrl, indexes);
    }
    ctrl.traceRuleTime(rule.declaration->method, indexes.empty() ? 0 : indexes.front(), start);
}

void TableRuleSet::runList(MainValidatorController& ctrl, const List& list, const RuleIndexes& indexes) const
{
    for (const CompiledRule* rule : list) runTimed(ctrl, *rule, indexes);
}

void TableRuleSet::checkPreliminary(MainValidatorController& ctrl) const { runList(ctrl, preliminary, RuleIndexes{0}); }

void TableRuleSet::runScope(MainValidatorController& ctrl, int regelart) const
{
    // The explicit return type matters: with a deduced one the lambda would return a copy of the
    // chosen list on each call.
    const auto pick = [regelart](const List& fehler, const List& hinweis, const List& info,
                                 const List& alle) -> const List& {
        switch (regelart) {
        case 0: return fehler;
        case 1: return hinweis;
        case 2: return info;
        default: return alle;
        }
    };
    runList(ctrl, pick(globalFehler, globalHinweis, globalInfo, globalAlle), RuleIndexes{0});
    for (const Loop& loop : loops) {
        const List& list = pick(loop.fehler, loop.hinweis, loop.info, loop.alle);
        // An empty list is skipped before the controller is asked, and a ResultFalse for index 0
        // spares the tries of the single indexes.
        if (list.empty() || ctrl.elementExists(loop.element, 0, 0) == ResultFalse) continue;
        for (int i = 1; i <= loop.upperBound; ++i) {
            // Goes on after a gap instead of stopping: if only instances 1 and 3 exist, the list
            // runs with {1} and then {3}.
            if (ctrl.elementExists(loop.element, i, 0) == ResultFalse) continue;
            runList(ctrl, list, RuleIndexes{i});
        }
    }
}

void TableRuleSet::checkAll(MainValidatorController& ctrl, const ValidierungsModus& modus) const
{
    // The range has to be checked here, since runScope takes every value other than 0, 1 and 2 as
    // all kinds, so a 7 would run everything.
    if (modus.regelart < 0 || modus.regelart > 3) regelartNichtUnterstuetzt(modus.regelart);
    runScope(ctrl, modus.regelart);
}

void TableRuleSet::checkPartial(MainValidatorController& ctrl, const ValidierungsModus& modus,
                                const std::map<std::string, RtInternalIdentifier>& felder) const
{
    TableChecker::Scope scope = TableChecker::Scope::Alle;
    switch (modus.regelart) {
    case 0: scope = TableChecker::Scope::Fehler; break;
    case 1: scope = TableChecker::Scope::Hinweis; break;
    case 2: scope = TableChecker::Scope::Info; break;
    case 3: scope = TableChecker::Scope::Alle; break;
    default: regelartNichtUnterstuetzt(modus.regelart);
    }
    const TableChecker checker(*this, scope);
    const TableChecker vorab(*this, TableChecker::Scope::Preliminary);

    // A partial validation may also name a container or a path the data
    // type does not know; such an entry selects no rule instead of ending
    // the whole run.
    std::vector<std::pair<int, std::vector<int>>> auswahl;
    // The path comes from the identifier, not from the map key. Two entries for the same field
    // with different indexes stay separate, and its rules run once for each.
    for (const auto& eintrag : felder) {
        const std::string& pfad = eintrag.second.getPath();
        if (!meta.hasFeld(pfad)) continue;
        auswahl.emplace_back(meta.getFeldnummer(meta.getUniqueName(pfad)), eintrag.second.getIndexes());
    }
    // Two passes, so that the preliminary rules of all selected fields have run before the first
    // rule of the chosen kind. With fields 4 and 6 the order is preliminary 4, preliminary 6,
    // chosen 4, chosen 6.
    for (const auto& [nummer, indizes] : auswahl) vorab.check(ctrl, nummer, indizes);
    for (const auto& [nummer, indizes] : auswahl) checker.check(ctrl, nummer, indizes);
}

}  // namespace tazu::ixo2
