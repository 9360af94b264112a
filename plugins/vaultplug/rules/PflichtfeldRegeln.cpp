// The mandatory-field rules: where a group is present, each of its
// explicitly mandatory fields must be given. The method suffixes _1/_0
// follow document order of equal element names; the unique names keep the
// suffixes of the meta model.
#include "rules/R_tazu_tolkextdatenhaltungcheck_1.h"
#include "ruleruntime/core/RuleFrame.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using namespace morvelrules_48_0;

// Each level from the root down to the field has the bounds 1 to 1, so indexes is not consulted.
// The frame takes the rule path, the space and the references are set up next, and the decision is
// left to the predicate given to reportFieldErrorWhere.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkTolkId_req_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    // The path ends without the _1 of the method name. The parent Testabruf sets it apart from
    // mvk_vk_vkTolkId_req_0, whose path runs through Statusinformation.
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/Testabruf/vk_vkTolkId_req", kFehlerRegel);
    // Lower bounds first, then upper bounds. After the leading -2 there is one entry per path
    // level: root, Testabruf, field. The list lengths belong together: a group path of 2 elements
    // takes 2 indexes, its field 3 and the space 4, and a deeper group lengthens all of them by
    // one per level.
    frame.plainSpace({-2, 1, 1, 1}, {-2, 1, 1, 1});
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/Testabruf", {1, 1})};
    const ReferenceList field{relativeRef("TolkId_1", {1, 1, 1})};
    // The unique name given here says where the error is reported, the one in field says what is
    // tested. They must change together, or the report would name a field that was not checked.
    frame.reportFieldErrorWhere("TolkId_1", "mandatoryField", 83, [&](const IterationState& s) {
        // With Testabruf given and TolkId_1 absent both tests hold and the error is reported. With
        // Testabruf missing the first test fails, && skips the second, and the absent field is no
        // error. The lambda captures group and field by reference, so it is usable only while this
        // method runs.
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Differs from mvk_vk_vkTolkId_req_1 only in rule path and field name. A Testabruf that lacks both
// fields meets the condition of both rules.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkReferenzId_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/Testabruf/vk_vkReferenzId_req", kFehlerRegel);
    frame.plainSpace({-2, 1, 1, 1}, {-2, 1, 1, 1});
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/Testabruf", {1, 1})};
    const ReferenceList field{relativeRef("ReferenzId", {1, 1, 1})};
    frame.reportFieldErrorWhere("ReferenzId", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// If the payload carries a Testabruf but no TestabrufAntwort, the group test fails and the absent
// Status_1 is not reported.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkStatus_req_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/TestabrufAntwort/vk_vkStatus_req", kFehlerRegel);
    frame.plainSpace({-2, 1, 1, 1}, {-2, 1, 1, 1});
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/TestabrufAntwort", {1, 1})};
    const ReferenceList field{relativeRef("Status_1", {1, 1, 1})};
    frame.reportFieldErrorWhere("Status_1", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Judged apart from mvk_vk_vkStatus_req_1, though the group is the same: a given Status_1 does not
// excuse an absent AnfrageId.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkAnfrageId_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/TestabrufAntwort/vk_vkAnfrageId_req", kFehlerRegel);
    frame.plainSpace({-2, 1, 1, 1}, {-2, 1, 1, 1});
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/TestabrufAntwort", {1, 1})};
    const ReferenceList field{relativeRef("AnfrageId", {1, 1, 1})};
    frame.reportFieldErrorWhere("AnfrageId", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Belegeinheit can occur several times, so the condition is evaluated per instance. Unlike the
// rules above, this one narrows the instances by indexes and may end before it builds a reference.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkDateiId_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/vk_vkDateiId_req", kFehlerRegel);
    // The lists differ only in entry 4, counted from 0, which belongs to Belegeinheit. If
    // cappedCount came out as 2, positions 1 and 2 would be covered, with the other levels fixed
    // at 1. restrictTo then applies the caller's indexes; on a false result the method returns
    // before any test and reports nothing.
    if (!frame.instanceSpace({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, frame.cappedCount(3, 20), 1}).restrictTo(indexes)) {
        return;
    }
    // -1 takes the place of the index of Belegeinheit, the fourth path element. The field
    // reference has it at the same position; if the two differed, the presence test and the
    // absence test would no longer concern the same Belegeinheit.
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit", {1, 1, 1, -1})};
    const ReferenceList field{relativeRef("DateiId", {1, 1, 1, -1, 1})};
    frame.reportFieldErrorWhere("DateiId", "mandatoryField", 83, [&](const IterationState& s) {
        // Take two Belegeinheiten, the first with a DateiId and the second without: the first
        // gives true && false, the second true && true, so only the second leads to an error.
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Nothing local is carried over from mvk_vk_vkDateiId_req: frame, space and restriction are built
// anew, so this rule can be run by itself.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkDateityp_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/vk_vkDateityp_req", kFehlerRegel);
    // Keep this space equal to that of the other Belegeinheit rules. A smaller bound would leave
    // later instances unchecked for Dateityp while their DateiId is still checked.
    if (!frame.instanceSpace({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, frame.cappedCount(3, 20), 1}).restrictTo(indexes)) {
        return;
    }
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit", {1, 1, 1, -1})};
    const ReferenceList field{relativeRef("Dateityp", {1, 1, 1, -1, 1})};
    frame.reportFieldErrorWhere("Dateityp", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Only the presence of Groesse is asked. Its value is not compared with anything, so an
// implausible size does not trigger this rule.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkGroesse_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/vk_vkGroesse_req", kFehlerRegel);
    if (!frame.instanceSpace({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, frame.cappedCount(3, 20), 1}).restrictTo(indexes)) {
        return;
    }
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit", {1, 1, 1, -1})};
    const ReferenceList field{relativeRef("Groesse", {1, 1, 1, -1, 1})};
    frame.reportFieldErrorWhere("Groesse", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// With the three rules above this makes four separate conditions per Belegeinheit. An entry that
// is given but has none of the four fields meets each of them.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkHash_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit/vk_vkHash_req", kFehlerRegel);
    if (!frame.instanceSpace({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, frame.cappedCount(3, 20), 1}).restrictTo(indexes)) {
        return;
    }
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit", {1, 1, 1, -1})};
    const ReferenceList field{relativeRef("Hash", {1, 1, 1, -1, 1})};
    frame.reportFieldErrorWhere("Hash", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Counterpart of mvk_vk_vkTolkId_req_1 for Statusinformation. The tests are alike but the unique
// names are not: TolkId_0 here, TolkId_1 there. A mixed-up suffix would test the field of the
// other group.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkTolkId_req_0(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/Statusinformation/vk_vkTolkId_req", kFehlerRegel);
    frame.plainSpace({-2, 1, 1, 1}, {-2, 1, 1, 1});
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/Statusinformation", {1, 1})};
    const ReferenceList field{relativeRef("TolkId_0", {1, 1, 1})};
    frame.reportFieldErrorWhere("TolkId_0", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// For Status the suffixes of method and field agree. That does not hold for Anfragen and
// Abholungen further down.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkStatus_req_0(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/vk_vkStatus_req", kFehlerRegel);
    frame.plainSpace({-2, 1, 1, 1}, {-2, 1, 1, 1});
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort", {1, 1})};
    const ReferenceList field{relativeRef("Status_0", {1, 1, 1})};
    frame.reportFieldErrorWhere("Status_0", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Konfiguration is a group of its own. When a StatusinformationAntwort comes without it, neither
// this rule nor those for BaseUrl and ApiKey report, although all three fields are absent.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkLetzteAenderung_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/vk_vkLetzteAenderung_req", kFehlerRegel);
    // One entry more than for a field directly under StatusinformationAntwort, because of the
    // extra level Konfiguration.
    frame.plainSpace({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1});
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration", {1, 1, 1})};
    const ReferenceList field{relativeRef("LetzteAenderung", {1, 1, 1, 1})};
    frame.reportFieldErrorWhere("LetzteAenderung", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// The condition reads nothing but Konfiguration and BaseUrl, so the value of Status_0 does not
// change whether BaseUrl is required.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkBaseUrl_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/vk_vkBaseUrl_req", kFehlerRegel);
    frame.plainSpace({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1});
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration", {1, 1, 1})};
    const ReferenceList field{relativeRef("BaseUrl", {1, 1, 1, 1})};
    frame.reportFieldErrorWhere("BaseUrl", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkApiKey_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/vk_vkApiKey_req", kFehlerRegel);
    frame.plainSpace({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1});
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration", {1, 1, 1})};
    const ReferenceList field{relativeRef("ApiKey", {1, 1, 1, 1})};
    frame.reportFieldErrorWhere("ApiKey", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// A missing Ansprechpartner is no error under this rule or the two that follow. If it is given
// with EMail and Telefon only, this is the one of the three whose condition holds.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkName_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner/vk_vkName_req", kFehlerRegel);
    // As long as the space for Belegeinheit, but with all levels fixed at 1. No level repeats,
    // hence no restriction and no early return.
    frame.plainSpace({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, 1, 1});
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner", {1, 1, 1, 1})};
    const ReferenceList field{relativeRef("Name", {1, 1, 1, 1, 1})};
    frame.reportFieldErrorWhere("Name", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// A given Telefon does not make up for an absent EMail: the contact rules test one field each, and
// there is no either-or between them.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkEMail_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner/vk_vkEMail_req", kFehlerRegel);
    frame.plainSpace({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, 1, 1});
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner", {1, 1, 1, 1})};
    const ReferenceList field{relativeRef("EMail", {1, 1, 1, 1, 1})};
    frame.reportFieldErrorWhere("EMail", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// An Ansprechpartner that holds only a Name meets this condition and the one for EMail, which
// makes two findings.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkTelefon_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner/vk_vkTelefon_req", kFehlerRegel);
    frame.plainSpace({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, 1, 1});
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner", {1, 1, 1, 1})};
    const ReferenceList field{relativeRef("Telefon", {1, 1, 1, 1, 1})};
    frame.reportFieldErrorWhere("Telefon", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// The one rule here that combines plainSpace with restrictTo: the upper bound for Fingerprint is
// written out instead of coming from cappedCount.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkSha256_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Fingerprints/Fingerprint/vk_vkSha256_req", kFehlerRegel);
    // Entry 5, counted from 0, belongs to Fingerprint and runs from 1 to 3. With two Fingerprints
    // given, the group test fails at position 3, which keeps the unused position from being
    // reported as lacking its Sha256.
    if (!frame.plainSpace({-2, 1, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, 1, 3, 1}).restrictTo(indexes)) {
        return;
    }
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Fingerprints/Fingerprint", {1, 1, 1, 1, -1})};
    const ReferenceList field{relativeRef("Sha256", {1, 1, 1, 1, -1, 1})};
    frame.reportFieldErrorWhere("Sha256", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Datum is one of five fields required directly under Tag. The five rules are evaluated per Tag,
// so a complete first Tag does not cover an incomplete second one.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkDatum_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkDatum_req", kFehlerRegel);
    // Same shape as for Belegeinheit, with Tag at entry 4 and 7 instead of 20 as the second
    // argument of cappedCount.
    if (!frame.instanceSpace({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, frame.cappedCount(3, 7), 1}).restrictTo(indexes)) {
        return;
    }
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag", {1, 1, 1, -1})};
    const ReferenceList field{relativeRef("Datum", {1, 1, 1, -1, 1})};
    frame.reportFieldErrorWhere("Datum", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Method and field suffix run opposite ways: this method ends in _1 but tests Anfragen_0, the one
// directly under Tag. Under Fehlerzaehler it is the reverse, method _0 and field Anfragen_1.
// Deriving the field from the method name would check the wrong one.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkAnfragen_req_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkAnfragen_req", kFehlerRegel);
    if (!frame.instanceSpace({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, frame.cappedCount(3, 7), 1}).restrictTo(indexes)) {
        return;
    }
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag", {1, 1, 1, -1})};
    const ReferenceList field{relativeRef("Anfragen_0", {1, 1, 1, -1, 1})};
    frame.reportFieldErrorWhere("Anfragen_0", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Crossed in the same way as Anfragen: the method ends in _1, the field under Tag is Abholungen_0.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkAbholungen_req_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkAbholungen_req", kFehlerRegel);
    if (!frame.instanceSpace({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, frame.cappedCount(3, 7), 1}).restrictTo(indexes)) {
        return;
    }
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag", {1, 1, 1, -1})};
    const ReferenceList field{relativeRef("Abholungen_0", {1, 1, 1, -1, 1})};
    frame.reportFieldErrorWhere("Abholungen_0", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Breaks the pattern of the two rules above: here method _1 does go with field Quittungen_1. The
// suffix has to be looked up per field.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkQuittungen_req_1(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkQuittungen_req", kFehlerRegel);
    if (!frame.instanceSpace({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, frame.cappedCount(3, 7), 1}).restrictTo(indexes)) {
        return;
    }
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag", {1, 1, 1, -1})};
    const ReferenceList field{relativeRef("Quittungen_1", {1, 1, 1, -1, 1})};
    frame.reportFieldErrorWhere("Quittungen_1", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Ausgesteuert has no counterpart among the Fehlerzaehler rules, so neither the method nor the
// field needs a suffix.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkAusgesteuert_req(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/vk_vkAusgesteuert_req", kFehlerRegel);
    if (!frame.instanceSpace({-2, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, frame.cappedCount(3, 7), 1}).restrictTo(indexes)) {
        return;
    }
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag", {1, 1, 1, -1})};
    const ReferenceList field{relativeRef("Ausgesteuert", {1, 1, 1, -1, 1})};
    frame.reportFieldErrorWhere("Ausgesteuert", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// Fehlerzaehler is a group nested in Tag. A Tag without it passes this rule, while its own
// Anfragen_0 is still required by mvk_vk_vkAnfragen_req_1.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkAnfragen_req_0(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler/vk_vkAnfragen_req", kFehlerRegel);
    // Two fixed entries follow the repeating Tag, one for Fehlerzaehler and one for the field. A
    // count of 2 therefore gives two combinations, one Fehlerzaehler per Tag.
    if (!frame.instanceSpace({-2, 1, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, frame.cappedCount(3, 7), 1, 1}).restrictTo(indexes)) {
        return;
    }
    // -1 stays at the fourth place, for Tag, although the group path ends one level lower. Moved
    // to the end, it would tie the repetition to Fehlerzaehler.
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler", {1, 1, 1, -1, 1})};
    const ReferenceList field{relativeRef("Anfragen_1", {1, 1, 1, -1, 1, 1})};
    frame.reportFieldErrorWhere("Anfragen_1", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// An Abholungen_0 given in the Tag does not satisfy this rule; what counts is Abholungen_1 in the
// Fehlerzaehler of that Tag.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkAbholungen_req_0(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler/vk_vkAbholungen_req", kFehlerRegel);
    if (!frame.instanceSpace({-2, 1, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, frame.cappedCount(3, 7), 1, 1}).restrictTo(indexes)) {
        return;
    }
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler", {1, 1, 1, -1, 1})};
    const ReferenceList field{relativeRef("Abholungen_1", {1, 1, 1, -1, 1, 1})};
    frame.reportFieldErrorWhere("Abholungen_1", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

// If a Fehlerzaehler holds Anfragen_1 and Abholungen_1 but no Quittungen_0, this is the only one
// of its three rules whose condition holds.
void R_tazu_tolkextdatenhaltungcheck_1::mvk_vk_vkQuittungen_req_0(MainValidatorController& ctrl, const Indizes& indexes) const
{
    RuleFrame frame(ctrl, "/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler/vk_vkQuittungen_req", kFehlerRegel);
    if (!frame.instanceSpace({-2, 1, 1, 1, 1, 1, 1}, {-2, 1, 1, 1, frame.cappedCount(3, 7), 1, 1}).restrictTo(indexes)) {
        return;
    }
    const ReferenceList group{absoluteRef("/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler", {1, 1, 1, -1, 1})};
    const ReferenceList field{relativeRef("Quittungen_0", {1, 1, 1, -1, 1, 1})};
    frame.reportFieldErrorWhere("Quittungen_0", "mandatoryField", 83, [&](const IterationState& s) {
        return holds(ctrl.allGiven(s, group)) && holds(ctrl.allAbsent(s, field));
    });
}

}  // namespace tazu_tolkextdatenhaltungcheck_1
