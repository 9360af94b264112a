#include "meta/Meta_tazu_tolkextdatenhaltungcheck_1.h"

#include "meta/MetaTabellen.h"
#include "tazuixo2/plugin/LegaleZeichen.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

const Meta_tazu_tolkextdatenhaltungcheck_1& Meta_tazu_tolkextdatenhaltungcheck_1::getInstance()
{
    static const Meta_tazu_tolkextdatenhaltungcheck_1 instance;
    return instance;
}

// The Nutzdaten text is read as it comes, with TolkExtDatenhaltungCheck as
// its document element and as the first step of every field path.
Meta_tazu_tolkextdatenhaltungcheck_1::Meta_tazu_tolkextdatenhaltungcheck_1()
    : TableMeta({kDatenart, kFeldTabellen, kContainer, nullptr, tazu::ixo2::kLegaleZeichen,
                 tazu::ixo2::kLegaleZeichenAnzahl})
{
}

}  // namespace tazu_tolkextdatenhaltungcheck_1
