/*
 * Runs the formal check on one data block, lets the check mode decide whether to go on, then hands
 * over to the rules. A full run needs little more than that. A partial run first turns the
 * requested identifiers into a set of fields, limits the formal check to them, and then works out
 * which container instances that set covers completely. Completeness climbs from the deepest
 * containers to their parents. Both runs write into the inherited context, which the rules read
 * through the controller, so the context must be filled before the rules are called.
 */
#include "ruleruntime/meta/ValidationCommand.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "ruleruntime/meta/IIdentifier.h"
#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/meta/IErgebnis.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/IValidatorIntern.h"

namespace morvelrules_48_0 {

namespace {

// An identifier without indexes yields 0, the same as one whose last index stands for any
// repetition, so callers treat both as open.
int lastIndexOf(const RtInternalIdentifier& id) {
    return id.getIndexes().empty() ? 0 : id.getIndexes().back();
}

// Counts the slashes, so "/a/b/c" gives 3; only the comparison between two paths matters.
std::size_t depthOf(const std::string& path) {
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
}


}  // namespace

ValidationCommand::ValidationCommand(const IValidatorIntern* rules, const ValidierungsModus* mode,
                                     IMetaDataValidierung* meta, const ILogger* logger)
    : CheckCommand(rules, mode, meta, logger) {}

namespace {
// Called before the context is touched, so a null input leaves the command's state as it was.
void requireDaten(const IDaten* daten) {
    if (daten == nullptr) {
        throw std::invalid_argument("Fuer die Validierung muessen Daten angegeben werden");
    }
}
}  // namespace

void ValidationCommand::validate(const IDaten* daten, const ApplikationsBedingungen& bedingungen,
                                 IErgebnis& ergebnis) {
    requireDaten(daten);
    const auto start = logger.startTimer();
    context.setApplicationConditions(bedingungen);
    context.setRunInput(daten);
    // The null set means no restriction to particular fields; a partial run passes its relevant
    // set here.
    runFormalCheck(nullptr, ergebnis);
    if (continueAfterFormalCheck()) {
        // Both rule calls share this controller, so their findings go to the same result. It lives
        // only for this block.
        MainValidatorController ctrl(&ergebnis, &context, &logger, &mode, meta, this);
        logger.info("Starte alleRegeln");
        rules->checkPreliminary(ctrl);
        rules->checkAll(ctrl, mode);
    }
    // start is a real time only while tracing is on, hence the test before it is used.
    if (logger.isTraceEnabled()) {
        logger.logDuration("Die Validierung der neuen Schnittstelle benoetigt ", start);
    }
}

void ValidationCommand::validatePartial(const IDaten* daten, const IdentifierSet& felder,
                                        const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis) {
    requireDaten(daten);
    const auto start = logger.startTimer();
    context.setRunInput(daten);
    context.setApplicationConditions(bedingungen);
    context.setPartialInput(felder);
    // Besides returning the set, this call records unknown identifiers and marked paths in the
    // context.
    const IdSet relevant = collectRelevantFields(felder);
    runFormalCheck(&relevant, ergebnis);
    if (logger.isInfoEnabled()) {
        std::ostringstream out;
        // The classic locale keeps digit grouping out of the count.
        out.imbue(std::locale::classic());
        out << "Ende der formalen Ueberpruefung fuer relevante Felder - " << ergebnis.getAnzahl()
            << " Fehler gefunden.";
        logger.info(out.str());
    }
    if (continueAfterFormalCheck()) {
        IdSet expanded;
        // The formal check took the identifiers as collected; from here on the mapped set is used
        // for the context and the rules.
        context.getIndexMapper().toInternalIdentifiers(relevant, expanded);
        context.getPartialIdentifiers() = expanded;
        // With -1 there is no number to compare with, and the subset flag is left untouched.
        if (maxUsbSeen != -1) {
            checkUsbCompleteness(expanded);
        }
        // Fills the context with the partial instances too, so it runs before the controller
        // starts its preparation.
        const std::map<std::string, RtInternalIdentifier> byPath = buildPartialInstances(expanded);
        MainValidatorController ctrl(&ergebnis, &context, &logger, &mode, meta, this);
        ctrl.preparePartialValidation();
        rules->checkPartial(ctrl, mode, byPath);
    }
    if (logger.isTraceEnabled()) {
        logger.logDuration("Die Teilvalidierung der neuen Schnittstelle benoetigt ", start);
    }
}

// Mode 0 stops always, mode 1 stops on formal errors, any other value goes on. It reads the error
// count, so the formal check must have run before.
bool ValidationCommand::continueAfterFormalCheck() {
    if (mode.pruefmodus == 0) {
        if (logger.isInfoEnabled()) {
            logger.info("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
        }
        return false;
    }
    if (mode.pruefmodus == 1) {
        // Decided by the real formal errors of this run: a sink may drop
        // the findings of test identification numbers (the frame does in
        // test cases), so its count cannot tell the two kinds apart.
        if (getFormalErrorCount() > 0) {
            if (logger.isInfoEnabled()) {
                logger.info("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
            }
            return false;
        }
    }
    return true;
}

// Null entries are skipped. An identifier that is neither field nor container adds nothing to the
// result and is only passed to the context. A field goes in under its unique name, a container is
// replaced by the fields below it.
ValidationCommand::IdSet ValidationCommand::collectRelevantFields(const IdentifierSet& felder) {
    IdSet relevant;
    for (const IIdentifier* x : felder) {
        if (x == nullptr) continue;
        const bool isField = meta->hasFeld(x->getPath());
        if (!isField && !meta->hasContainer(x->getPath())) {
            context.addIdentifierByPath(*x);
            continue;
        }
        const RtInternalIdentifier id(meta->getUniqueName(x->getPath()), x->getIndices(), x->getUsb());
        IdSet added;
        if (isField) {
            added.insert(id);
        } else {
            added = expandContainer(id);
        }
        relevant.insert(added.begin(), added.end());
        // Only an identifier with usb 0 marks the paths of its fields, for a container those of
        // all the fields found below it.
        if (x->getUsb() == 0) {
            for (const RtInternalIdentifier& a : added) context.markPath(a.getPath());
        }
    }
    return relevant;
}

// Walks down recursively and returns fields only, so an empty container gives an empty set.
// Indexes not given are filled with 0: outside the H model a container with {3} yields fields with
// {3,0}, and fields of a nested container get {3,0,0}. In the H model there are always two
// indexes, and further ones are cut off.
ValidationCommand::IdSet ValidationCommand::expandContainer(const RtInternalIdentifier& id) const {
    const std::size_t n = meta->isHModel() ? 2 : id.getIndexes().size() + 1;
    std::vector<int> idx(n, 0);
    for (std::size_t i = 0; i < n && i < id.getIndexes().size(); ++i) idx[i] = id.getIndexes()[i];
    IdSet result;
    for (const std::string& name : meta->getFelderListe(id.getPath())) {
        result.insert(RtInternalIdentifier(name, idx, id.getUsb()));
    }
    for (const std::string& name : meta->getContainerListe(id.getPath())) {
        const IdSet inner = expandContainer(RtInternalIdentifier(name, idx, id.getUsb()));
        result.insert(inner.begin(), inner.end());
    }
    return result;
}

void ValidationCommand::checkUsbCompleteness(const IdSet& expanded) {
    // Reset first, because the early return below must leave the flag false.
    context.setPartialUsbSubset(false);
    std::set<int> usbs;
    for (const RtInternalIdentifier& e : expanded) {
        // One identifier with usb 0 is enough to rule out a subset.
        if (e.getUsb() == 0) return;
        usbs.insert(e.getUsb());
    }
    // Compares the number of distinct values, not the values: usbs 1 and 2 with maxUsbSeen 3 set
    // the flag.
    context.setPartialUsbSubset(static_cast<int>(usbs.size()) != maxUsbSeen);
}

// Files the identifier under its parent's path and then under the parent instance; without a
// parent it is dropped, which ends the climb at the top.
void ValidationCommand::addToParentGroup(Groups& groups, const RtInternalIdentifier& id) const {
    const auto parent = makeParentIdentifier(id, meta->getPfadName(id.getPath()));
    if (parent) {
        groups[parent->getPath()][*parent].insert(id);
    }
}

std::map<std::string, RtInternalIdentifier> ValidationCommand::buildPartialInstances(const IdSet& expanded) {
    const bool h = meta->isHModel();
    std::map<std::string, RtInternalIdentifier> byPath;
    Groups groups;
    for (const RtInternalIdentifier& e : expanded) {
        context.addPartialInstance(e);
        context.registerParentInstances(e, h);
        if (!h) addToParentGroup(groups, e);
        auto entry = byPath.find(e.getPath());
        if (entry == byPath.end()) {
            byPath.emplace(e.getPath(), RtInternalIdentifier(e.getPath(), e.getIndexes(), e.getUsb()));
            continue;
        }
        // One entry covers every relevant identifier of its path: where
        // they differ, the entry stands for any value.
        std::vector<int> idx = entry->second.getIndexes();
        // {1,2} and {1,3} merge to {1,0}. A position the other identifier lacks becomes 0 as well,
        // and a 0 is never narrowed again.
        for (std::size_t i = 0; i < idx.size(); ++i) {
            if (i >= e.getIndexes().size() || idx[i] != e.getIndexes()[i]) idx[i] = 0;
        }
        entry->second.setIndexes(idx);
        if (entry->second.getUsb() != e.getUsb()) entry->second.setUsb(0);
    }
    if (!h) {
        collectCompleteGroups(groups);
    }
    return byPath;
}

// Each round takes one group out and may add groups for its parents, so the loop ends when no open
// instance has a parent left. Results are registered in the context only at the end.
void ValidationCommand::collectCompleteGroups(Groups& groups) {
    std::map<std::string, IdSet> complete;
    while (!groups.empty()) {
        // Deepest groups first: a group is only judged once all of its
        // child groups have been judged and have handed their open
        // instances up, whichever of them comes first in text order.
        auto next = groups.begin();
        for (auto it = groups.begin(); it != groups.end(); ++it) {
            if (depthOf(it->first) > depthOf(next->first)) next = it;
        }
        const std::string path = next->first;
        // Path and parents are taken out before the erase, which invalidates next.
        std::map<RtInternalIdentifier, IdSet> parents = std::move(next->second);
        groups.erase(next);
        IdSet s = compressInstances(path, findCompleteParents(path, parents));
        if (s.empty()) continue;
        complete[path].insert(s.begin(), s.end());
        // Only open instances count as a child for the parent; a single fixed repetition out of
        // several does not complete it.
        for (const RtInternalIdentifier& o : selectOpenInstances(s)) {
            addToParentGroup(groups, o);
        }
    }
    for (const auto& entry : complete) {
        for (const RtInternalIdentifier& id : entry.second) context.addPartialAbsoluteInstance(id);
    }
}

// Works in two passes. The first accepts each parent whose own children cover all names and
// removes it from parents, which is therefore changed for the caller. The second tries to cover
// the names with the children of the remaining parents taken together.
ValidationCommand::IdSet ValidationCommand::findCompleteParents(
    const std::string& path, std::map<RtInternalIdentifier, IdSet>& parents) const {
    const std::set<std::string> names = meta->getFeldUndContainerNamen(path);
    IdSet result;
    for (auto it = parents.begin(); it != parents.end();) {
        std::set<std::string> rest = names;
        // A container without fields and containers is complete from the start.
        bool isComplete = rest.empty();
        for (const RtInternalIdentifier& child : it->second) {
            rest.erase(child.getPath());
            if (rest.empty()) {
                isComplete = true;
                break;
            }
        }
        if (isComplete) {
            result.insert(it->first);
            it = parents.erase(it);
        } else {
            ++it;
        }
    }
    if (parents.empty()) {
        return result;
    }
    IdSet remaining;
    std::map<std::string, IdSet> childrenByPath;
    for (const auto& p : parents) {
        remaining.insert(p.first);
        for (const RtInternalIdentifier& child : p.second) childrenByPath[child.getPath()].insert(child);
    }
    std::set<std::string> rest = names;
    for (const auto& k : childrenByPath) rest.erase(k.first);
    // A name that no remaining parent has as a child cannot be covered by any combination, so the
    // first pass stands alone.
    if (!rest.empty()) {
        return result;
    }
    // Every child path narrows the candidates in turn: one that completeFrom can match with no
    // child of that path drops out, and once the set is empty it stays empty.
    for (const auto& k : childrenByPath) {
        IdSet combined;
        for (const RtInternalIdentifier& a : remaining) {
            for (const RtInternalIdentifier& b : k.second) {
                if (auto c = a.completeFrom(b)) combined.insert(*c);
            }
        }
        remaining = std::move(combined);
    }
    result.insert(remaining.begin(), remaining.end());
    return result;
}

// Replaces a full run of repetitions by one open instance. With a limit of 3, {2,1}, {2,2} and
// {2,3} become {2,0}, while {2,1} and {2,3} alone stay as they are.
ValidationCommand::IdSet ValidationCommand::compressInstances(const std::string& path, const IdSet& s) const {
    if (s.size() < 2) {
        return s;
    }
    const std::vector<long>& max = meta->getContainerMaxIndices(path);
    const long m = max.empty() ? 1 : max.back();
    if (m <= 1) {
        return s;  // a single repetition, or no limit given: nothing to compress
    }
    IdSet result;
    std::map<std::pair<int, std::vector<int>>, IdSet> grouped;
    for (const RtInternalIdentifier& id : s) {
        const int last = lastIndexOf(id);
        if (last == 0) {
            result.insert(id);
        } else if (last >= 1 && last <= m) {
            // last is not 0 here, so there is at least one index to cut off. A last index outside
            // 1 to m matches neither branch and is left out.
            std::vector<int> others(id.getIndexes().begin(), id.getIndexes().end() - 1);
            grouped[std::make_pair(id.getUsb(), others)].insert(id);
        }
    }
    for (const auto& g : grouped) {
        if (static_cast<long>(g.second.size()) < m) {
            result.insert(g.second.begin(), g.second.end());
        } else {
            const RtInternalIdentifier& first = *g.second.begin();
            std::vector<int> idx = first.getIndexes();
            idx.back() = 0;
            result.insert(RtInternalIdentifier(first.getPath(), idx, -2));
        }
    }
    return result;
}

// Expects identifiers of one path, since the limit is read from the first. An instance is open if
// its last index is 0 or missing, or if it is the only repetition allowed. Without a limit m is 0
// and only the first case applies.
ValidationCommand::IdSet ValidationCommand::selectOpenInstances(const IdSet& s) const {
    IdSet result;
    if (s.empty()) {
        return result;
    }
    const std::vector<long>& max = meta->getContainerMaxIndices(s.begin()->getPath());
    const long m = max.empty() ? 0 : max.back();
    for (const RtInternalIdentifier& id : s) {
        const int last = lastIndexOf(id);
        if (last == 0 || (m == 1 && last == 1)) result.insert(id);
    }
    return result;
}

}  // namespace morvelrules_48_0
