/*
 * Runs each runnable rule of a set by itself, once on an empty payload and once with every field
 * of the given tables filled, and compares its behaviour with catalogue and metadata. A pass looks
 * at exceptions, at the path and kind the rule gives itself, at the field references it used and
 * at the fields it reports on. Deviations are collected as texts instead of ending the check, so
 * one call shows those of all rules.
 */
#include "tazuixo2/ruleset/testing/RuleSelfCheck.h"

#include <exception>
#include <sstream>

#include "ruleruntime/core/ReferenceRecorder.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "tazuixo2/ruleset/testing/RuleHarness.h"

namespace tazu::ixo2::testing {

using namespace morvelrules_48_0;

namespace {

// Empty parts are dropped, so the leading slash adds no level: "/A/B" gives two parts and "/"
// none.
std::vector<std::string> pfadTeile(const std::string& pfad)
{
    std::vector<std::string> teile;
    std::string teil;
    std::istringstream in(pfad);
    while (std::getline(in, teil, '/')) {
        if (!teil.empty()) teile.push_back(teil);
    }
    return teile;
}

// A date in the pattern of the date formats, a digit everywhere else: the
// values need not pass the formal check, only reach every test of a rule.
std::string wertFuer(const FeldBeschreibung& f) { return f.formatCode == 2 ? "01.01.2024" : "1"; }

void volleNutzdaten(RuleHarness& harness, const FeldBeschreibung* const* tabellen)
{
    harness.leere();
    // The list of tables ends with a null pointer and each table with an entry that has no path
    // name. Without any list the payload stays empty.
    for (const FeldBeschreibung* const* t = tabellen; t != nullptr && *t != nullptr; ++t) {
        for (const FeldBeschreibung* f = *t; f->pfadName != nullptr; ++f) {
            const std::vector<std::string> teile = pfadTeile(f->pfadName);
            // Index 1 on every level puts all fields into the same first occurrence of their
            // groups; "/A/B" gets {1, 1}.
            harness.setze(f->pfadName, std::vector<int>(teile.size(), 1), wertFuer(*f));
        }
    }
}

// Answers an empty string when the reference is in order. A field's unique name is first resolved
// to its path, because the expected number of layers is the number of path parts.
std::string referenzProblem(const FieldReference& r, const IMetaDataValidierung& meta)
{
    const std::string& name = r.getPath();
    std::size_t tiefe = 0;
    // The field placeholders of a message text ("$Name@-2@1@1$") are read
    // into references that name the field by its unique name without the
    // relative mark; a name without a leading slash is a unique name.
    if (r.isRelative() || (!name.empty() && name.front() != '/')) {
        if (!meta.hasFeldEindeutig(name)) return "unbekanntes Feld " + name;
        tiefe = pfadTeile(meta.getPfadName(name)).size();
    } else {
        // An absolute path may name a group as well as a field.
        if (!meta.hasContainer(name) && !meta.hasFeld(name)) return "unbekannter Pfad " + name;
        tiefe = pfadTeile(name).size();
    }
    // "/A/B" used with 3 layers gives "/A/B mit 3 Ebenen statt 2".
    if (r.getLayers().size() != tiefe) {
        std::ostringstream out;
        out << name << " mit " << r.getLayers().size() << " Ebenen statt " << tiefe;
        return out.str();
    }
    return std::string();
}

}  // namespace

std::vector<RegelProblem> pruefeRegelwerk(const TableMeta& meta, const TableRuleSet& rules,
                                          const FeldBeschreibung* const* feldTabellen,
                                          const std::set<std::string>& mehrereTrefferfelder)
{
    std::vector<RegelProblem> probleme;
    const IMetaDataValidierung& validierung = *meta.getMetaDataValidierung();
    RuleHarness harness(meta, rules);

    for (const CompiledRule& rule : rules.rules()) {
        // The harness would throw for such a rule.
        if (!rule.isRunnable()) continue;
        const std::string name = rule.declaration->method;
        const auto problem = [&](const std::string& text) { probleme.push_back({name, text}); };
        // The binding names the hit field by its unique name, while reports carry paths.
        const std::string trefferPfad = validierung.getPfadName(rule.binding->hitField);

        for (const bool voll : {false, true}) {
            const char* lauf = voll ? " (volle Nutzdaten)" : " (leere Nutzdaten)";
            if (voll) {
                volleNutzdaten(harness, feldTabellen);
            } else {
                harness.leere();
            }
            // Made anew for each pass and before the rule starts, so it holds the references of
            // this pass alone.
            ReferenceRecorder recorder;
            Befunde befunde;
            try {
                befunde = harness.regel(name);
            } catch (const std::exception& e) {
                problem(std::string("Ausnahme") + lauf + ": " + e.what());
                // The harness still names the rule of an earlier call here, so comparing the name
                // would blame the wrong one.
                continue;
            }
            if (harness.aktuelleRegel().first != rule.declaration->path ||
                harness.aktuelleRegel().second != rule.declaration->kind) {
                problem("nennt sich " + harness.aktuelleRegel().first + " statt " + rule.declaration->path +
                        " oder hat eine andere Art als der Katalog");
            }
            for (const FieldReference& r : recorder.references()) {
                const std::string p = referenzProblem(r, validierung);
                if (!p.empty()) problem("Referenz " + p);
            }
            for (const Befund& b : befunde) {
                // Tested first, so an evaluation error counts even for rules with several hit
                // fields and is not also reported as a wrong field.
                if (b.istAuswertungsfehler()) {
                    problem(std::string("Auswertungsfehler") + lauf + ": " + b.text);
                } else if (b.pfad != trefferPfad && mehrereTrefferfelder.count(name) == 0) {
                    problem("meldet an " + b.pfad + " statt an " + trefferPfad);
                }
            }
        }
    }
    return probleme;
}

}  // namespace tazu::ixo2::testing
