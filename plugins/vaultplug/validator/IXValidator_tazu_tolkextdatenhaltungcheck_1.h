#ifndef TAZU_TOLKEXTDATENHALTUNGCHECK_1_IXVALIDATOR_H
#define TAZU_TOLKEXTDATENHALTUNGCHECK_1_IXVALIDATOR_H

#include <memory>

#include <boost/thread/once.hpp>

#include "ruleruntime/meta/IIXValidator.h"

namespace morvelrules_48_0 {
class IMetaDataValidierung;
}

namespace tazu_tolkextdatenhaltungcheck_1 {

class Meta_tazu_tolkextdatenhaltungcheck_1;
class R_tazu_tolkextdatenhaltungcheck_1;

// The exported validator of TolkExtDatenhaltungCheck version 1. The meta
// object and the rule set are bound on first use; afterwards the instance
// is read-only and may serve concurrent runs.
class IXValidator_tazu_tolkextdatenhaltungcheck_1 : public morvelrules_48_0::IIXValidator {
public:
    IXValidator_tazu_tolkextdatenhaltungcheck_1();
    ~IXValidator_tazu_tolkextdatenhaltungcheck_1() override;
    IXValidator_tazu_tolkextdatenhaltungcheck_1(const IXValidator_tazu_tolkextdatenhaltungcheck_1&) = delete;
    IXValidator_tazu_tolkextdatenhaltungcheck_1& operator=(const IXValidator_tazu_tolkextdatenhaltungcheck_1&) =
        delete;

    void checkAll(morvelrules_48_0::IDaten* daten, const morvelrules_48_0::ApplikationsBedingungen& bedingungen,
                  morvelrules_48_0::IErgebnis* ergebnis, morvelrules_48_0::ValidierungsModus* modus,
                  morvelrules_48_0::ILogger* logger) override;
    void check(morvelrules_48_0::IDaten* daten, const morvelrules_48_0::IdentifierSet& felder,
               const morvelrules_48_0::ApplikationsBedingungen& bedingungen, morvelrules_48_0::IErgebnis* ergebnis,
               morvelrules_48_0::ValidierungsModus* modus, morvelrules_48_0::ILogger* logger) override;
    const morvelrules_48_0::IMetaDatenartVZApp* getMetaDaten() const override;
    // The data type's fixed properties; works without initialisation.
    boost::any getWert(const std::string& key) const override;

    // Whether the rule set exists yet (it is created on first use).
    bool hatRegelwerk() const { return regelwerk != nullptr; }

private:
    void init() const;
    void initOnce() const;

    mutable boost::once_flag once = BOOST_ONCE_INIT;
    mutable const Meta_tazu_tolkextdatenhaltungcheck_1* meta = nullptr;
    mutable morvelrules_48_0::IMetaDataValidierung* validierung = nullptr;
    mutable std::unique_ptr<R_tazu_tolkextdatenhaltungcheck_1> regelwerk;
};

}  // namespace tazu_tolkextdatenhaltungcheck_1

#endif
