/*
 * Joins the bindings of the five groups of rule sources into one table and constructs the rule set
 * from it. The constructor does not ask for the bindings itself: it calls regelTabellen(), which
 * fetches them through regelBindungen() and adds the catalog and the run lists.
 */
#include "meta/Meta_tazu_invstg51feststellung_4.h"
#include "rules/R_tazu_invstg51feststellung_4.h"

namespace tazu_invstg51feststellung_4 {

// A new folder of rule sources needs its function entered in this array; until then its bindings
// do not reach the rule set.
tazu::ixo2::TableSpan<tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding>> regelBindungen()
{
    // Static, so that the array outlives the call and the span returned from it stays valid. It is
    // filled on the first call, and later calls return the same groups without asking the five
    // functions again.
    static const tazu::ixo2::TableSpan<tazu::ixo2::RuleBinding> gruppen[] = {
        bindungenHauptformular(),          bindungenAnlegerdaten(),      bindungenErmittlungen(),
        bindungenBesteuerungsgrundlagen(), bindungenErtraegeAnhaenge(),
    };
    return gruppen;
}

// The metadata pointer is dereferenced while the base class is being constructed, so meta must
// already be able to supply its validation metadata, and not as null. The rules themselves are
// const methods and the class declares no data of its own.
R_tazu_invstg51feststellung_4::R_tazu_invstg51feststellung_4(const Meta_tazu_invstg51feststellung_4& meta)
    : TableRuleSet(regelTabellen(), *meta.getMetaDataValidierung())
{
}

}  // namespace tazu_invstg51feststellung_4
