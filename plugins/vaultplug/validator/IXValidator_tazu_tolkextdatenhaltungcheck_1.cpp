/*
 * Ties the data type's meta tables and rule set to the general TableValidator, which receives a
 * name, the data type and two factories: one answers the shared meta object, the other builds the
 * rules on it.
 */
#include "validator/IXValidator_tazu_tolkextdatenhaltungcheck_1.h"

#include <memory>

#include "meta/MetaTabellen.h"
#include "meta/Meta_tazu_tolkextdatenhaltungcheck_1.h"
#include "rules/R_tazu_tolkextdatenhaltungcheck_1.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

IXValidator_tazu_tolkextdatenhaltungcheck_1::IXValidator_tazu_tolkextdatenhaltungcheck_1()
    : TableValidator(
          "Validator_tazu_tolkextdatenhaltungcheck_1", kDatenart,
          []() -> const tazu::ixo2::TableMeta& { return Meta_tazu_tolkextdatenhaltungcheck_1::getInstance(); },
          [](const tazu::ixo2::TableMeta& meta) -> std::unique_ptr<morvelrules_48_0::IValidatorIntern> {
              // The downcast is valid only for the meta object the first factory answers.
              return std::make_unique<R_tazu_tolkextdatenhaltungcheck_1>(
                  static_cast<const Meta_tazu_tolkextdatenhaltungcheck_1&>(meta));
          })
{
}

}  // namespace tazu_tolkextdatenhaltungcheck_1
