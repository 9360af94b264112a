/*
 * Ties one table's metadata singleton and its rules class to the generic TableValidator, which
 * receives both as callbacks instead of finished objects.
 */
#include "validator/IXValidator_tazu_kapestinvstg_jahresvers_2024.h"

#include <memory>

#include "meta/MetaTabellen.h"
#include "meta/Meta_tazu_kapestinvstg_jahresvers_2024.h"
#include "rules/R_tazu_kapestinvstg_jahresvers_2024.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

IXValidator_tazu_kapestinvstg_jahresvers_2024::IXValidator_tazu_kapestinvstg_jahresvers_2024()
    : TableValidator(
          "Validator_tazu_kapestinvstg_jahresvers_2024", kDatenart,
          []() -> const tazu::ixo2::TableMeta& { return Meta_tazu_kapestinvstg_jahresvers_2024::getInstance(); },
          [](const tazu::ixo2::TableMeta& meta) -> std::unique_ptr<morvelrules_48_0::IValidatorIntern> {
              // The cast is unchecked: it holds only while the meta passed in is the object the
              // first callback returns.
              return std::make_unique<R_tazu_kapestinvstg_jahresvers_2024>(
                  static_cast<const Meta_tazu_kapestinvstg_jahresvers_2024&>(meta));
          }) {}

}  // namespace tazu_kapestinvstg_jahresvers_2024
