// The two mandatory fields of every declaration: the tax number and the
// kind of declaration. Catalog rows run by the kit, before every full
// validation and, in a partial one, for their own field.
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using tazu::ixo2::MandatoryField;
using tazu::ixo2::RuleBinding;

namespace {

const MandatoryField kStNr{"StNr"};
const MandatoryField kBArt{"BArt"};

const RuleBinding kBindungen[] = {
    tazu::ixo2::mandatoryRule("mvk_vk_vkStNr_req", kStNr),
    tazu::ixo2::mandatoryRule("mvk_vk_vkBArt_req", kBArt),
};

}  // namespace

tazu::ixo2::TableSpan<RuleBinding> bindungenPflichtfelder() {
    return kBindungen;
}

}  // namespace tazu_kapestinvstg_jahresvers_2024
