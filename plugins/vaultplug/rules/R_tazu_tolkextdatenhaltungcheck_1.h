#ifndef TAZU_TOLKEXTDATENHALTUNGCHECK_1_R_H
#define TAZU_TOLKEXTDATENHALTUNGCHECK_1_R_H

#include <map>
#include <string>
#include <vector>

#include "ruleruntime/meta/IValidatorIntern.h"
#include "rules/TVCheck_tazu_tolkextdatenhaltungcheck_1.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

class Meta_tazu_tolkextdatenhaltungcheck_1;

// The rule set of TolkExtDatenhaltungCheck version 1: three rules on the
// payload as a whole and one mandatory-field rule per explicitly mandatory
// field, all of them error rules.
class R_tazu_tolkextdatenhaltungcheck_1 : public morvelrules_48_0::IValidatorIntern {
public:
    using Indizes = std::vector<long>;
    using Regel = void (R_tazu_tolkextdatenhaltungcheck_1::*)(morvelrules_48_0::MainValidatorController&,
                                                               const Indizes&) const;

    explicit R_tazu_tolkextdatenhaltungcheck_1(const Meta_tazu_tolkextdatenhaltungcheck_1& meta);
    R_tazu_tolkextdatenhaltungcheck_1(const R_tazu_tolkextdatenhaltungcheck_1&) = delete;
    R_tazu_tolkextdatenhaltungcheck_1& operator=(const R_tazu_tolkextdatenhaltungcheck_1&) = delete;

    void checkPreliminary(morvelrules_48_0::MainValidatorController& ctrl) const override;
    void checkAll(morvelrules_48_0::MainValidatorController& ctrl,
                  const morvelrules_48_0::ValidierungsModus& modus) const override;
    void checkPartial(morvelrules_48_0::MainValidatorController& ctrl,
                      const morvelrules_48_0::ValidierungsModus& modus,
                      const std::map<std::string, morvelrules_48_0::RtInternalIdentifier>& felder) const override;

    // Runs one rule between the controller's rule timer calls.
    void runTimed(morvelrules_48_0::MainValidatorController& ctrl, Regel regel, const char* name,
                  const Indizes& indizes) const;

    // Rules on the payload as a whole (rules/GesamtRegeln.cpp).
    void mvk_KeineAngabenVorhanden(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_TypDerAngabenNichtEindeutig(morvelrules_48_0::MainValidatorController& ctrl,
                                         const Indizes& indizes) const;
    void mvk_AngabenNichtZulaessig(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;

    // Mandatory-field rules (rules/PflichtfeldRegeln.cpp), in the order of
    // the preliminary run list.
    void mvk_vk_vkTolkId_req_1(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkReferenzId_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkStatus_req_1(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkAnfrageId_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkDateiId_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkDateityp_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkGroesse_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkHash_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkTolkId_req_0(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkStatus_req_0(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkLetzteAenderung_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkBaseUrl_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkApiKey_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkName_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkEMail_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkTelefon_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkSha256_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkDatum_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkAnfragen_req_1(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkAbholungen_req_1(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkQuittungen_req_1(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkAusgesteuert_req(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkAnfragen_req_0(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkAbholungen_req_0(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;
    void mvk_vk_vkQuittungen_req_0(morvelrules_48_0::MainValidatorController& ctrl, const Indizes& indizes) const;

private:
    TVCheckFehler_tazu_tolkextdatenhaltungcheck_1 checkFehler;
    TVCheckLeer_tazu_tolkextdatenhaltungcheck_1 checkOhneRegeln;
    const Meta_tazu_tolkextdatenhaltungcheck_1& meta;
};

// One entry of a run list: the rule and the name its timing trace carries.
struct RegelEintrag {
    R_tazu_tolkextdatenhaltungcheck_1::Regel regel;
    const char* name;
};

// A mandatory-field rule with the internal number of the field it checks.
struct PflichtfeldEintrag {
    int feldnummer;
    RegelEintrag eintrag;
};

// The 25 mandatory-field rules in the order of the preliminary run.
extern const PflichtfeldEintrag kPflichtfeldRegeln[];
extern const std::size_t kPflichtfeldRegelAnzahl;
// The three rules on the payload as a whole, which the field number 0
// (the root field "Fehler") selects in a partial validation.
extern const RegelEintrag kGesamtRegeln[];
extern const std::size_t kGesamtRegelAnzahl;

}  // namespace tazu_tolkextdatenhaltungcheck_1

#endif
