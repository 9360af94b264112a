/*
 * Runs the rules from fixed tables of method pointers, in three ways: all mandatory-field rules in
 * a row, the rules on the whole payload, or just the rules selected by a set of fields. The first
 * two go through runTimed, which calls the rule and traces its time. The partial run turns field
 * paths into field numbers and hands them to checker objects, first the preliminary one and then
 * the one for the requested rule kind. The tables are constant and the check methods are const, so
 * results go through the controller passed in.
 */
#include "rules/R_tazu_tolkextdatenhaltungcheck_1.h"

#include <stdexcept>

#include "meta/Meta_tazu_tolkextdatenhaltungcheck_1.h"
#include "ruleruntime/core/MainValidatorController.h"
#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/ValidationResultType.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/ValidierungsModus.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using namespace morvelrules_48_0;

using R = R_tazu_tolkextdatenhaltungcheck_1;

// Takes pointer and name from one token, so the name in the time trace cannot drift from the
// method that is called.
#define REGEL(name) RegelEintrag{&R::name, #name}

// checkPreliminary goes by position and does not read the leading number, so the order of the rows
// is its run order and gaps such as the one from 5 to 8 do not matter to it.
const PflichtfeldEintrag kPflichtfeldRegeln[] = {
    {1, REGEL(mvk_vk_vkTolkId_req_1)},
    {2, REGEL(mvk_vk_vkReferenzId_req)},
    {4, REGEL(mvk_vk_vkStatus_req_1)},
    {5, REGEL(mvk_vk_vkAnfrageId_req)},
    {8, REGEL(mvk_vk_vkDateiId_req)},
    {10, REGEL(mvk_vk_vkDateityp_req)},
    {11, REGEL(mvk_vk_vkGroesse_req)},
    {12, REGEL(mvk_vk_vkHash_req)},
    {13, REGEL(mvk_vk_vkTolkId_req_0)},
    {14, REGEL(mvk_vk_vkStatus_req_0)},
    {16, REGEL(mvk_vk_vkLetzteAenderung_req)},
    {17, REGEL(mvk_vk_vkBaseUrl_req)},
    {18, REGEL(mvk_vk_vkApiKey_req)},
    {19, REGEL(mvk_vk_vkName_req)},
    {20, REGEL(mvk_vk_vkEMail_req)},
    {21, REGEL(mvk_vk_vkTelefon_req)},
    {22, REGEL(mvk_vk_vkSha256_req)},
    {23, REGEL(mvk_vk_vkDatum_req)},
    {24, REGEL(mvk_vk_vkAnfragen_req_1)},
    {25, REGEL(mvk_vk_vkAbholungen_req_1)},
    {26, REGEL(mvk_vk_vkQuittungen_req_1)},
    {27, REGEL(mvk_vk_vkAusgesteuert_req)},
    {28, REGEL(mvk_vk_vkAnfragen_req_0)},
    {29, REGEL(mvk_vk_vkAbholungen_req_0)},
    {30, REGEL(mvk_vk_vkQuittungen_req_0)},
};
const std::size_t kPflichtfeldRegelAnzahl = sizeof(kPflichtfeldRegeln) / sizeof(kPflichtfeldRegeln[0]);

// The order matters: kGlobal and kWurzelSchleife below pick their rules by position, so a row
// inserted at the front would change which rule runs globally.
const RegelEintrag kGesamtRegeln[] = {
    REGEL(mvk_KeineAngabenVorhanden),
    REGEL(mvk_TypDerAngabenNichtEindeutig),
    REGEL(mvk_AngabenNichtZulaessig),
};
const std::size_t kGesamtRegelAnzahl = sizeof(kGesamtRegeln) / sizeof(kGesamtRegeln[0]);

#undef REGEL

namespace {

const char* const kWurzel = "TolkExtDatenhaltungCheck";

// The global list runs once for the whole payload; the root loop once per
// instance of the root element (there is only one).
const RegelEintrag& kGlobal = kGesamtRegeln[0];
const RegelEintrag* const kWurzelSchleife[] = {&kGesamtRegeln[1], &kGesamtRegeln[2]};

// Being [[noreturn]], it lets checkPartial leave its switch only with a checker set.
[[noreturn]] void regelartNichtUnterstuetzt(int regelart)
{
    throw std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
}

}  // namespace

// checkFehler receives *this while the rule set is still under construction, so its constructor
// must not rely on a finished object.
R_tazu_tolkextdatenhaltungcheck_1::R_tazu_tolkextdatenhaltungcheck_1(const Meta_tazu_tolkextdatenhaltungcheck_1& meta)
    : checkFehler(*this), meta(meta)
{
}

void R_tazu_tolkextdatenhaltungcheck_1::runTimed(MainValidatorController& ctrl, Regel regel, const char* name,
                                                 const Indizes& indizes) const
{
    const auto start = ctrl.startRuleTimer();
    (this->*regel)(ctrl, indizes);
    // Traces the first index, or 0 for an empty list, since front() on an empty vector is
    // undefined. {1} is traced as 1. If the rule throws, this line is not reached and no time is
    // traced.
    ctrl.traceRuleTime(name, indizes.empty() ? 0 : indizes.front(), start);
}

void R_tazu_tolkextdatenhaltungcheck_1::checkPreliminary(MainValidatorController& ctrl) const
{
    const Indizes alle{0};
    for (std::size_t i = 0; i < kPflichtfeldRegelAnzahl; ++i) {
        runTimed(ctrl, kPflichtfeldRegeln[i].eintrag.regel, kPflichtfeldRegeln[i].eintrag.name, alle);
    }
}

// Does not run the mandatory-field rules itself; those are run by checkPreliminary. Kinds 0 and 3
// go on to the rules, 1 and 2 return before any rule, and other values throw.
void R_tazu_tolkextdatenhaltungcheck_1::checkAll(MainValidatorController& ctrl, const ValidierungsModus& modus) const
{
    switch (modus.regelart) {
    case 0:
    case 3:
        break;
    case 1:
    case 2:
        return;  // no hint or info rules
    default:
        regelartNichtUnterstuetzt(modus.regelart);
    }

    // Runs before the root element is looked for, so this rule gets its turn even when the root is
    // missing.
    runTimed(ctrl, kGlobal.regel, kGlobal.name, Indizes{0});

    // Only ResultFalse ends the run; any other result goes on to the loop.
    if (ctrl.elementExists(kWurzel, 0, 0) == ResultFalse) {
        return;
    }
    for (long i = 1; i <= 1; ++i) {
        if (ctrl.elementExists(kWurzel, static_cast<int>(i), 0) == ResultFalse) {
            continue;
        }
        for (const RegelEintrag* eintrag : kWurzelSchleife) {
            runTimed(ctrl, eintrag->regel, eintrag->name, Indizes{i});
        }
    }
}

// Selects by the path and indexes in the map's values; the keys are not read. An empty map runs no
// rule, but an unsupported rule kind still throws, because the switch comes first.
void R_tazu_tolkextdatenhaltungcheck_1::checkPartial(MainValidatorController& ctrl, const ValidierungsModus& modus,
                                                     const std::map<std::string, RtInternalIdentifier>& felder) const
{
    const ITeilValidierungChecker* checker = nullptr;
    switch (modus.regelart) {
    // Only the error kind has rules, so it is also all kinds together.
    case 0:
    case 3: checker = &checkFehler; break;
    case 1:
    case 2: checker = &checkOhneRegeln; break;
    default: regelartNichtUnterstuetzt(modus.regelart);
    }
    // Used for each supported kind, so a partial run of kind 1 or 2 still does the preliminary
    // checks, whereas checkAll returns at once for these kinds.
    const TVCheckPreliminary_tazu_tolkextdatenhaltungcheck_1 preliminary(*this);
    const IMetaDataValidierung& validierung = *meta.getMetaDataValidierung();

    // A partial validation may also name a container or a path the data
    // type does not know; such an entry selects no rule instead of ending
    // the whole run.
    std::vector<std::pair<int, std::vector<int>>> auswahl;
    for (const auto& eintrag : felder) {
        const std::string& pfad = eintrag.second.getPath();
        if (!validierung.hasFeld(pfad)) {
            continue;
        }
        // Path to unique name to field number. Two entries that lead to the same number, such as
        // two instances of a repeated field, both stay in the list with their own indexes.
        auswahl.emplace_back(validierung.getFeldnummer(validierung.getUniqueName(pfad)),
                             eintrag.second.getIndexes());
    }
    // A pass of its own, so the preliminary checks of all selected fields are done before the
    // first check of the rule kind. For fields A and B the order is A, B, then A, B again.
    for (const auto& [nummer, indizes] : auswahl) {
        preliminary.check(ctrl, nummer, indizes);
    }
    for (const auto& [nummer, indizes] : auswahl) {
        checker->check(ctrl, nummer, indizes);
    }
}

}  // namespace tazu_tolkextdatenhaltungcheck_1
