#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_AGEERMITTLUNG_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_HAUPTFORMULAR_AGEERMITTLUNG_H

#include <vector>

#include "ruleruntime/core/MainValidatorController.h"

// The determination of the deemed distributed income not yet distributed
// (/FB/GJF/Festst_NichtAusgAgE), made once for corporations and once each
// for natural persons with business and with private assets: the same
// questions of each kind's own fields. Each rule is one row; the tables
// stand in the sources of the rules.
namespace tazu_invstg51feststellung_4::hauptformular {

// The fields of one kind of investor.
struct AgeErmittlungsart {
    const char* gruppe;          // the determination's group
    const char* endbestand;      // stock at the end of the fiscal year
    const char* vorjahr;         // stock at the end of the previous year
    const char* geschaeftsjahr;  // deemed distributed income of the fiscal year
    const char* rueckgestellt;   // the taxes set aside
    const char* zuschlag;        // the surcharge taxes
    const char* ausgeschuettet;  // the amounts distributed
    const char* untergehend;     // the amounts gone under
    const char* agE;             // the Anlagen ATV's deemed distributed income of the year
    const char* agEderVJ;        // the Anlagen ATV's distributions of earlier years' income
};

enum class AgeFrage {
    Endbestand,            // the year-end stock is the previous one plus the year's, less the uses
    Geschaeftsjahr,        // the year's income is the sum over the Anlagen ATV
    GeschaeftsjahrFehlt,   // ... and must be given where the Anlagen ATV have such income
    GeschaeftsjahrZuviel,  // ... and must not be given where they have none
    RueckstellungZuHoch,   // the taxes set aside exceed the year's income
    VorjahrUeberschritten  // the Anlagen ATV distribute more of earlier years than the previous stock
};

struct AgeErmittlung {
    const char* pfad;
    AgeFrage frage;
    const AgeErmittlungsart* art;
    const char* id;
    const char* text;
};

extern const AgeErmittlungsart kAgeKoerperschaften;
extern const AgeErmittlungsart kAgeNatuerlichePersonenBV;
extern const AgeErmittlungsart kAgeNatuerlichePersonenPV;

// Runs one row as a rule.
void pruefeAgeErmittlung(morvelrules_48_0::MainValidatorController& ctrl, const std::vector<long>& indexes,
                         const AgeErmittlung& zeile);

}  // namespace tazu_invstg51feststellung_4::hauptformular

#endif
