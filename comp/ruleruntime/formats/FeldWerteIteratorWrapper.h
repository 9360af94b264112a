#ifndef MORVELRULES_FORMATS_FELDWERTEITERATORWRAPPER_H
#define MORVELRULES_FORMATS_FELDWERTEITERATORWRAPPER_H

#include <memory>

#include "ruleruntime/meta/IDatenIterator.h"

namespace morvelrules_48_0 {

class IIdentifier;
class ILogger;

// Walks the field values of a payload and traces every step; whether the
// logger traces is asked once, as the walk starts.
class FeldWerteIteratorWrapper {
public:
    // Owns the iterator; the logger is borrowed and may be null.
    FeldWerteIteratorWrapper(const ILogger* logger, IDatenIterator* iterator);
    FeldWerteIteratorWrapper(const FeldWerteIteratorWrapper&) = delete;
    FeldWerteIteratorWrapper& operator=(const FeldWerteIteratorWrapper&) = delete;
    virtual ~FeldWerteIteratorWrapper() = default;

    bool isValid() const;
    // std::runtime_error when the iterator has no current element.
    const IIdentifier* current() const;
    // current(), for a caller that stands for two reads of it: the trace
    // line of an element it hands out is written twice (once when it
    // hands out none).
    const IIdentifier* currentReadTwice() const;
    void next();

private:
    const IIdentifier* currentTraced(bool twice) const;

    const ILogger* logger;
    std::unique_ptr<IDatenIterator> iterator;
    const bool traced;
};

}  // namespace morvelrules_48_0

#endif
