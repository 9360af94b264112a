#ifndef TAZU_IXO2_MODEL_IXODATENWRAPPER_H
#define TAZU_IXO2_MODEL_IXODATENWRAPPER_H

#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "tazuixo2/model/IXODaten.h"
#include "tazuixo2/model/IXOErklDaten.h"

#include <memory>

namespace tazu::ixo2 {

// Read-only views of a block for the result adapter of a run with the
// empty-context check: every container path of the model reads "x",
// everything else is the wrapped block's. Storing a value throws. A view
// keeps the block's header and texts but no values of its own: it reads
// them from the block. The block and the meta object must outlive the view.
std::unique_ptr<IXODaten> makeIXODatenWrapper(const IXODaten& block, const morvelrules_48_0::IMetaDatenartVZApp& meta);
std::unique_ptr<IXOErklDaten> makeIXOErklDatenWrapper(const IXOErklDaten& block,
                                                      const morvelrules_48_0::IMetaDatenartVZApp& meta);

} // namespace tazu::ixo2

#endif
