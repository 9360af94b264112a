#ifndef TAZU_INVSTG51FESTSTELLUNG_4_ANNOTATIONEN_H
#define TAZU_INVSTG51FESTSTELLUNG_4_ANNOTATIONEN_H

#include "ruleruntime/meta/MetaBeschreibung.h"

// The annotation lists of fields and containers, one per distinct list. A
// list is named after what it carries: the printed documents a field
// appears on (B notice, Z interim, V disposal and J year-end notification),
// R for a repetition the form need not fill completely, KSt<n> for the
// supplementary text "KSt-Kz." of the print listing, and Tb<n> and Tm<n> for
// alternative text n on the notice and on the notifications.
namespace tazu_invstg51feststellung_4 {

extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36500[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationJB[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36501[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36503[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJ[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVB[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb1_Tm1[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb2_Tm2[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb3_Tm3[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb4_Tm4[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb5_Tm5[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb7_Tm6[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb8_Tm8[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb9_Tm9[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb11_Tm10[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb12_Tm12[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb13_Tm13[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb14[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb15[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb16[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb17[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb18_Tm18[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb19_Tm19[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVJB_Tb20_Tm20[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb21[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb22[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36513[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36512[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZB[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36520_Tb23_Tm24[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36521[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36522[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36523[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36530_Tb23_Tm24[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36531[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36532[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36533[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_Tb23_Tm24[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36540_Tb23_Tm23[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36541_Tb25_Tm25[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36542_Tb26_Tm26[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36543_Tb27_Tm27[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_Tb28_Tm28[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36550[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36552[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVB_KSt36560[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVB_KSt36561[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVB_KSt36562[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVB_KSt36563[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVB_KSt36564[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVB_KSt36565[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVB_KSt36566[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVB_KSt36567[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationVB_KSt36568[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZVJB_KSt36553_Tb29_Tm29[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationZJB[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb30[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb31[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb23[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb32[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb33[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb34[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb35[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb36[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb37[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb38[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb39[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationBR_Tb40[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb41[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationBR_Tb42[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb43[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb44[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb45[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb46[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb47[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb48[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb49[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb50[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb51[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb52[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb53[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb54[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb55[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb56[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb57[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb58[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb59[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb60[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb61[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb62[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb63[];
extern const morvelrules_48_0::AnnotationsEintrag kAnnotationB_Tb64[];

// Containers whose form shows a minimum number of repetitions.
extern const morvelrules_48_0::AnnotationsEintrag kMindestWiederholungen3[];
extern const morvelrules_48_0::AnnotationsEintrag kMindestWiederholungen15[];

}  // namespace tazu_invstg51feststellung_4

#endif
