#include "ruleruntime/formats/DatumBereich.h"

#include <stdexcept>

#include "ruleruntime/core/Comparisons.h"

namespace morvelrules_48_0 {

namespace {
const int kKleinerGleich = 5;
const int kGroesserGleich = 4;
}  // namespace

DatumBereich::DatumBereich(const boost::posix_time::ptime& b, const boost::posix_time::ptime& e, const ILogger* l)
    : beginn(b), ende(e), logger(l) {
    if (beginn.is_special() || ende.is_special()) {
        throw std::runtime_error("Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::isValid() const { return compareDateValues(kKleinerGleich, beginn, ende); }

bool DatumBereich::overlaps(const DatumBereich& other) const {
    return isValid() && other.isValid() && compareDateValues(kGroesserGleich, ende, other.beginn) &&
           compareDateValues(kGroesserGleich, other.ende, beginn);
}

bool DatumBereich::overlapsAny(const std::vector<DatumBereich>& others) const {
    for (const DatumBereich& o : others) {
        if (overlaps(o)) return true;
    }
    return false;
}

}  // namespace morvelrules_48_0
