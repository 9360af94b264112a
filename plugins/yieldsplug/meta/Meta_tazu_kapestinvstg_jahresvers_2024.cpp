#include "meta/Meta_tazu_kapestinvstg_jahresvers_2024.h"

#include <memory>

#include "meta/MetaTabellen.h"
#include "ruleruntime/meta/EXMLReader.h"
#include "tazuixo2/plugin/LegaleZeichen.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

namespace {

// The payload's document element KapEStInvStG is the first step of every
// field path; the data type's name is the reader's default kind.
std::unique_ptr<morvelrules_48_0::IXMLReader> erzeugeLeser(const morvelrules_48_0::MetaDatenartVZApp&) {
    return std::make_unique<morvelrules_48_0::EXMLReader>("KapEStInvStG_Jahresvers", "", true, "KapEStInvStG", false,
                                                          false);
}

}  // namespace

const Meta_tazu_kapestinvstg_jahresvers_2024& Meta_tazu_kapestinvstg_jahresvers_2024::getInstance() {
    static const Meta_tazu_kapestinvstg_jahresvers_2024 instance;
    return instance;
}

Meta_tazu_kapestinvstg_jahresvers_2024::Meta_tazu_kapestinvstg_jahresvers_2024()
    : TableMeta({kDatenart, kFeldTabellen, kContainer, nullptr, tazu::ixo2::kLegaleZeichen,
                 tazu::ixo2::kLegaleZeichenAnzahl, erzeugeLeser}) {}

}  // namespace tazu_kapestinvstg_jahresvers_2024
