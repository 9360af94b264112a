#include "meta/Meta_tazu_invstg51feststellung_4.h"

#include <memory>

#include "meta/MetaTabellen.h"
#include "ruleruntime/meta/EXMLReader.h"
#include "tazuixo2/plugin/LegaleZeichen.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The payload arrives as the content of the document element
// InvStG51Feststellung, which the reader supplies around it; the field
// paths start below it (/InvSt1, /FB, /Anhaenge).
std::unique_ptr<morvelrules_48_0::IXMLReader> erzeugeLeser(const morvelrules_48_0::MetaDatenartVZApp&)
{
    return std::make_unique<morvelrules_48_0::EXMLReader>("InvStG51Feststellung", "", false, "", true, false);
}

}  // namespace

const Meta_tazu_invstg51feststellung_4& Meta_tazu_invstg51feststellung_4::getInstance()
{
    static const Meta_tazu_invstg51feststellung_4 instance;
    return instance;
}

Meta_tazu_invstg51feststellung_4::Meta_tazu_invstg51feststellung_4()
    : TableMeta({kDatenart, kFeldTabellen, kContainer, nullptr, tazu::ixo2::kLegaleZeichen,
                 tazu::ixo2::kLegaleZeichenAnzahl, erzeugeLeser})
{
}

}  // namespace tazu_invstg51feststellung_4
