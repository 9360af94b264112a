#ifndef TAZU_IXO2_PLUGIN_TABLEVALIDATOR_H
#define TAZU_IXO2_PLUGIN_TABLEVALIDATOR_H

#include <memory>
#include <string>

#include "tazuixo2/validator/ExportedValidator.h"
#include "tazuixo2/plugin/TableMeta.h"

namespace tazu::ixo2 {

// The exported validator of a data type: meta object and rule set from
// their factories (both are made once, on first use), meta values answered
// from the data-type record, so that a host registering the plug-in does not
// build its meta model.
class TableValidator : public ExportedValidator {
public:
    using MetaInstance = const TableMeta& (*)();
    using RuleSetFactory = std::unique_ptr<morvelrules_48_0::IValidatorIntern> (*)(const TableMeta& meta);

    // name: "Validator_<datatype>"; datenart: the record the meta object is
    // built from, static.
    TableValidator(std::string name, const morvelrules_48_0::DatenartBeschreibung& datenart, MetaInstance meta,
                   RuleSetFactory rules);

    // "Datenart", "AppVersion", "Version", "Anwendung", "BranchUrsprung"
    // (texts), "Dezimaltrenner" (char), "VZbasiert", "A12DV" (bool), "VZ"
    // (the year as text, empty for a data type without one); any other key
    // raises std::runtime_error.
    boost::any getWert(const std::string& key) const override;

    // Whether the rule set has been made; it is on first use.
    bool hatRegelwerk() const { return isInitialised(); }

private:
    const morvelrules_48_0::DatenartBeschreibung& datenart;
};

}  // namespace tazu::ixo2

#endif
