#ifndef TAZU_TOLKEXTDATENHALTUNGCHECK_1_META_H
#define TAZU_TOLKEXTDATENHALTUNGCHECK_1_META_H

#include "ruleruntime/meta/IMetaDatenartVZApp.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"

namespace morvelrules_48_0 {
class IMetaDataValidierung;
}

namespace tazu_tolkextdatenhaltungcheck_1 {

// The meta object of TolkExtDatenhaltungCheck version 1: the runtime's meta
// model built from the static tables, with the payload reader and writer
// and the legal characters installed. One per process.
class Meta_tazu_tolkextdatenhaltungcheck_1 : public morvelrules_48_0::IMetaDatenartVZApp {
public:
    static const Meta_tazu_tolkextdatenhaltungcheck_1& getInstance();

    Meta_tazu_tolkextdatenhaltungcheck_1();
    Meta_tazu_tolkextdatenhaltungcheck_1(const Meta_tazu_tolkextdatenhaltungcheck_1&) = delete;
    Meta_tazu_tolkextdatenhaltungcheck_1& operator=(const Meta_tazu_tolkextdatenhaltungcheck_1&) = delete;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    boost::any getWertParams(const std::string& key, const morvelrules_48_0::MetaParameter& params) const override;

    // The validation part handed to every validation command; the runtime
    // asks it for formats and field numbers but does not change it.
    morvelrules_48_0::IMetaDataValidierung* getMetaDataValidierung() const;

private:
    // The runtime's interfaces take the validation part as non-const; the
    // meta object itself is read-only after construction.
    mutable morvelrules_48_0::MetaDatenartVZApp modell;
};

}  // namespace tazu_tolkextdatenhaltungcheck_1

#endif
