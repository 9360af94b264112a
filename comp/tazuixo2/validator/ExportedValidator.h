#ifndef TAZU_IXO2_VALIDATOR_EXPORTEDVALIDATOR_H
#define TAZU_IXO2_VALIDATOR_EXPORTEDVALIDATOR_H

#include "ruleruntime/meta/IErgebnis.h"
#include "ruleruntime/meta/IIXValidator.h"
#include "ruleruntime/meta/ILogger.h"
#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/IValidatorIntern.h"
#include "ruleruntime/meta/ValidationCommand.h"

#include <boost/thread/once.hpp>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace tazu::ixo2 {

// The shape every data type's exported validator shares. The meta object
// and the rule set are made on first use under a once-flag; a construction
// that throws leaves the flag unset, so the next caller tries again. Each
// run is one ValidationCommand on the stack; whatever leaves a run is
// logged through the runtime logger and rethrown unchanged (the validator
// step decides what it means). getWert stays the data type's.
class ExportedValidator : public morvelrules_48_0::IIXValidator {
public:
    using MetaFactory = std::function<const morvelrules_48_0::IMetaDatenartVZApp&()>;
    using ValidierungFactory =
        std::function<morvelrules_48_0::IMetaDataValidierung*(const morvelrules_48_0::IMetaDatenartVZApp&)>;
    using RulesFactory = std::function<std::unique_ptr<morvelrules_48_0::IValidatorIntern>(
        const morvelrules_48_0::IMetaDatenartVZApp&)>;

    // name: "Validator_<datatype>", as the log lines name the class.
    ExportedValidator(std::string name, MetaFactory meta, ValidierungFactory validierung, RulesFactory rules)
        : name(std::move(name)), metaFactory(std::move(meta)), validierungFactory(std::move(validierung)),
          rulesFactory(std::move(rules)) {}
    ~ExportedValidator() override = default;
    ExportedValidator(const ExportedValidator&) = delete;
    ExportedValidator& operator=(const ExportedValidator&) = delete;

    void checkAll(morvelrules_48_0::IDaten* daten, const morvelrules_48_0::ApplikationsBedingungen& bedingungen,
                  morvelrules_48_0::IErgebnis* ergebnis, morvelrules_48_0::ValidierungsModus* modus,
                  morvelrules_48_0::ILogger* logger) override {
        logged(logger, "checkAll", [&] {
            init();
            requireSinkAndMode(ergebnis, modus);
            morvelrules_48_0::ValidationCommand command(rules.get(), modus, validierung, logger);
            command.validate(daten, bedingungen, *ergebnis);
        });
    }

    void check(morvelrules_48_0::IDaten* daten, const morvelrules_48_0::IdentifierSet& felder,
               const morvelrules_48_0::ApplikationsBedingungen& bedingungen, morvelrules_48_0::IErgebnis* ergebnis,
               morvelrules_48_0::ValidierungsModus* modus, morvelrules_48_0::ILogger* logger) override {
        logged(logger, "check", [&] {
            init();
            requireSinkAndMode(ergebnis, modus);
            morvelrules_48_0::ValidationCommand command(rules.get(), modus, validierung, logger);
            command.validatePartial(daten, felder, bedingungen, *ergebnis);
        });
    }

    const morvelrules_48_0::IMetaDatenartVZApp* getMetaDaten() const override {
        init();
        return meta;
    }

protected:
    // Whether the rule set exists yet (getWert must not create it).
    bool isInitialised() const { return rules != nullptr; }

private:
    void init() const {
        boost::call_once(once, [this] {
            const morvelrules_48_0::IMetaDatenartVZApp& m = metaFactory();
            morvelrules_48_0::IMetaDataValidierung* v = validierungFactory(m);
            std::unique_ptr<morvelrules_48_0::IValidatorIntern> r = rulesFactory(m);
            meta = &m;
            validierung = v;
            rules = std::move(r);
        });
    }

    static void requireSinkAndMode(const morvelrules_48_0::IErgebnis* ergebnis,
                                   const morvelrules_48_0::ValidierungsModus* modus) {
        if (!ergebnis || !modus)
            throw std::invalid_argument("Ergebnis und Validierungsmodus muessen angegeben werden");
    }

    template <class Run>
    void logged(const morvelrules_48_0::ILogger* logger, const char* operation, Run&& run) {
        try {
            run();
        } catch (const std::exception& e) {
            if (logger && logger->isErrorEnabled())
                logger->error("Unerwarteter Fehler in " + name + "::" + operation + "(): " + e.what());
            throw;
        } catch (...) {
            if (logger && logger->isErrorEnabled())
                logger->error("Unbekannte exception in " + name + "::" + operation + "().");
            throw;
        }
    }

    const std::string name;
    const MetaFactory metaFactory;
    const ValidierungFactory validierungFactory;
    const RulesFactory rulesFactory;
    mutable boost::once_flag once = BOOST_ONCE_INIT;
    mutable const morvelrules_48_0::IMetaDatenartVZApp* meta = nullptr;
    mutable morvelrules_48_0::IMetaDataValidierung* validierung = nullptr;
    mutable std::unique_ptr<morvelrules_48_0::IValidatorIntern> rules;
};

} // namespace tazu::ixo2

#endif
