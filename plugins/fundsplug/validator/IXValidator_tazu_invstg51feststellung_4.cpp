/*
 * Joins the data type's metadata and its rules into one validator by handing the base class a
 * function for each; the rules are built on the metadata passed to them.
 */
#include "validator/IXValidator_tazu_invstg51feststellung_4.h"

#include <memory>

#include "meta/MetaTabellen.h"
#include "meta/Meta_tazu_invstg51feststellung_4.h"
#include "rules/R_tazu_invstg51feststellung_4.h"

namespace tazu_invstg51feststellung_4 {

IXValidator_tazu_invstg51feststellung_4::IXValidator_tazu_invstg51feststellung_4()
    : TableValidator(
          "Validator_tazu_invstg51feststellung_4", kDatenart,
          []() -> const tazu::ixo2::TableMeta& { return Meta_tazu_invstg51feststellung_4::getInstance(); },
          [](const tazu::ixo2::TableMeta& meta) -> std::unique_ptr<morvelrules_48_0::IValidatorIntern> {
              // The downcast is valid only for the type the getter above returns.
              return std::make_unique<R_tazu_invstg51feststellung_4>(
                  static_cast<const Meta_tazu_invstg51feststellung_4&>(meta));
          })
{
}

}  // namespace tazu_invstg51feststellung_4
