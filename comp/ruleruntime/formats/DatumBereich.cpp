#include "ruleruntime/formats/DatumBereich.h"

#include <stdexcept>

namespace morvelrules_48_0 {

DatumBereich::DatumBereich(const boost::posix_time::ptime& b, const boost::posix_time::ptime& e, const ILogger* l)
    : beginn(b), ende(e), logger(l) {
    if (beginn.is_special() || ende.is_special()) {
        throw std::runtime_error("Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

// The constructor admits no special value, so the plain order of the
// date-times is the whole comparison.
bool DatumBereich::isValid() const { return !(ende < beginn); }

bool DatumBereich::overlaps(const DatumBereich& other) const {
    return isValid() && other.isValid() && !(ende < other.beginn) && !(other.ende < beginn);
}

bool DatumBereich::overlapsAny(const std::vector<DatumBereich>& others) const {
    for (const DatumBereich& o : others) {
        if (overlaps(o)) return true;
    }
    return false;
}

}  // namespace morvelrules_48_0
