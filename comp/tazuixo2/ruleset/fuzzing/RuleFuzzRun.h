#ifndef TAZU_IXO2_RULESET_FUZZING_RULEFUZZRUN_H
#define TAZU_IXO2_RULESET_FUZZING_RULEFUZZRUN_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ruleruntime/meta/MetaBeschreibung.h"
#include "tazuixo2/plugin/DataTypeDefinition.h"
#include "tazuixo2/ruleset/fuzzing/FuzzInput.h"
#include "tazuixo2/ruleset/fuzzing/PayloadModel.h"

// One fuzz case of a data type as a host runs it: the case's transfer
// document goes through the data type's data-processing service (load,
// process with the whole step list, the validation among it, then the
// write-back), with the case's options as host parameters and settings.
// Runs on the calling thread; one run at a time per process, since the
// host objects it works with are the process's.
namespace tazu::ixo2::fuzzing {

// What a data type's fuzz target names: its definition, its tables, and
// the recipient its blocks are addressed to (one its step list accepts).
struct RuleFuzzTarget {
    const DataTypeDefinition& definition;
    const morvelrules_48_0::DatenartBeschreibung& datenart;
    const morvelrules_48_0::FeldBeschreibung* const* feldTabellen;
    const morvelrules_48_0::ContainerBeschreibung* container;
    const char* empfaengerId;
    const char* empfaenger;
};

class RuleFuzzRun {
public:
    // The definition and tables the target names are borrowed.
    explicit RuleFuzzRun(const RuleFuzzTarget& target);

    // What the input shows to be wrong, one text each: a rule's
    // evaluation-error report, an exception that reached an operation's
    // guard, a service that could not be made. Empty when the run is clean.
    std::vector<std::string> run(const std::uint8_t* data, std::size_t size) const;
    std::vector<std::string> run(const FuzzCase& fall) const;

    // An input that begins with '<' is a transfer document: the structured
    // input of the values of its first data block as the data type reads
    // them (empty when it reads none). Any other input is already one.
    std::string structured(const std::uint8_t* data, std::size_t size) const;
    static bool isDocument(const std::uint8_t* data, std::size_t size);

    // The transfer document of a case.
    std::string transferDocument(const FuzzCase& fall) const;
    const PayloadModel& getModel() const { return model; }

private:
    const RuleFuzzTarget target;
    const PayloadModel model;
};

}  // namespace tazu::ixo2::fuzzing

#endif
