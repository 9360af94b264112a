#ifndef MORVELRULES_FORMATS_IFORMATDEFINITION_H
#define MORVELRULES_FORMATS_IFORMATDEFINITION_H

#include <memory>
#include <string>

#include <boost/any.hpp>

#include "ruleruntime/formats/FeldWertPruefung.h"

namespace morvelrules_48_0 {

class DarstellungsEinstellungen;
class DarstellungsInformation;
class IDefdatenSteuernummer;
class IMetaDataValidierung;
class ITableCache;

// The format of one field: value syntax, formal check, parameters for the
// meta model, conversion between internal and display form, and order.
// Immutable after construction; every operation may run on any thread.
class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;
    // 0 valid; otherwise one finding is reported (unless ohneMeldung) and
    // the answer is 1, or 2 when the error key is "testIDNummer".
    virtual int check(const FeldWertPruefung& pruefung, const IMetaDataValidierung& meta) const = 0;
    // A parameter by meta key; an empty any for keys the format does not know.
    virtual const boost::any& getParameter(const std::string& key) const = 0;
    virtual std::string getDefaultValue(const IMetaDataValidierung& meta,
                                        const DarstellungsInformation& information) const;
    // 0 number, 1 string and enumerations, 2 date, 3 date range, 4 yes,
    // 5 yes/no, 6 predefined.
    virtual int getFeldtyp() const = 0;
    // zurAnzeige: internal form to display form; else the other way round.
    virtual std::string convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen,
                                bool zurAnzeige, const IDefdatenSteuernummer* defdaten) const;
    // -1, 0 or 1.
    virtual int compare(const std::string& a, const std::string& b) const = 0;

protected:
    IFormatDefinition() = default;
    IFormatDefinition(const IFormatDefinition&) = default;

    // Returned for every key a format does not answer.
    const boost::any keinWert;
};

// Builds the format of a type code (0 to 9) from its parameter record
// (FormatParameter.h); null for any other code. The table cache is read
// only for code 9, where null is refused with std::runtime_error. The
// caller owns the result. MetaDatenartVZApp.h has the overload that takes
// the data type and hands over its cache.
std::unique_ptr<IFormatDefinition> createFormatDefinition(unsigned int typeCode, const void* parameter,
                                                          const ITableCache* tabellen);

}  // namespace morvelrules_48_0

#endif
