#ifndef MORVELRULES_FORMATS_DATUMBEREICH_H
#define MORVELRULES_FORMATS_DATUMBEREICH_H

#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

namespace morvelrules_48_0 {

class ILogger;

// A span of two date-times of the rule API.
class DatumBereich {
public:
    // std::runtime_error when either date-time is a special value. The
    // logger is borrowed and may be null.
    DatumBereich(const boost::posix_time::ptime& beginn, const boost::posix_time::ptime& ende, const ILogger* logger);

    const boost::posix_time::ptime& getBeginn() const { return beginn; }
    const boost::posix_time::ptime& getEnde() const { return ende; }
    bool isValid() const;
    // Touching spans overlap.
    bool overlaps(const DatumBereich& other) const;
    bool overlapsAny(const std::vector<DatumBereich>& others) const;

private:
    boost::posix_time::ptime beginn;
    boost::posix_time::ptime ende;
    // Held for the span's traces; nothing traces yet.
    [[maybe_unused]] const ILogger* logger;
};

}  // namespace morvelrules_48_0

#endif
