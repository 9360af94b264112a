#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_GEMEINSAM_POSITIONEN_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_GEMEINSAM_POSITIONEN_H

#include <vector>

#include "ruleruntime/core/RuleFrame.h"

// The shapes of positions the chain rows visit (Kettenregel.h, Raum): form
// InvSt 1 and its repeated groups, the investors, their Anlagen ATV, the
// income entries and the attachments. Each sets the frame's space;
// those restricted by the outer index vector answer false when the vector
// lies outside the data, and the rule then does nothing.
namespace tazu_invstg51feststellung_4::gemeinsam {

// Each existing Anlage WAGE entry (/FB/AT/EK/Eintragung) of the Anleger the
// outer vector names, or of every Anleger for {0}. einzelneSchichten is the
// number of single layers below the entry layer down to the field's own:
// 1 for a field of the entry, 2 for a field one group below, 3 for two.
bool eintraege(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& outer, int einzelneSchichten);

// Each existing row /FB/AT/EK/Eintragung/Aufteilung/Eintrag (at most 15 per
// entry) of each existing entry.
bool aufteilungsZeilen(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& outer);

// The one position of form InvSt 1 (1, ..., 1), einzelneSchichten single
// layers below the root, visited without an existence check and without
// restriction.
void formular(morvelrules_48_0::RuleFrame& frame, int einzelneSchichten);

// Each existing interim distribution of form InvSt 1 (at most 25).
bool zwischenausschuettungen(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& outer);

// Each existing cross-border tax arrangement of form InvSt 1 (at most 99).
bool steuergestaltungen(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& outer);

// Each existing investor (/FB); einzelneSchichten is the number of single
// layers below the investor layer down to the field's own: 2 for a field of
// the general part, 3 for a field of one of its groups, 4 and 5 deeper.
bool anleger(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& outer, int einzelneSchichten);

// Each existing Anlage ATV (/FB/AT), for a field of one of its groups.
bool anlagenGruppe(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& outer);

// Each existing Anlage ATV (/FB/AT), for a field two groups below it.
bool anlagenATV(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& outer);

// Each balance-sheet date (/FB/Teilwert/BS, at most five) of each existing
// investor, for a field of it.
bool bilanzstichtage(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& outer);

// Each existing attachment /Anhaenge/Anhaenge/Anhang (at most 20).
bool einzelneAnhaenge(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& outer);

// The attachments as a whole: the one position (1, 1, 1, 1), visited
// without an existence check and without restriction.
void anhaengeGesamt(morvelrules_48_0::RuleFrame& frame);

}  // namespace tazu_invstg51feststellung_4::gemeinsam

#endif
