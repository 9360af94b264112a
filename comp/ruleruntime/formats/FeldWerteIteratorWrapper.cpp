/*
 * Wraps an iterator over field values and writes a trace line as it is created, read and advanced.
 * Both reading methods go through currentTraced, which refuses to read without a current element,
 * so callers test isValid before each read and call next afterwards.
 */
#include "ruleruntime/formats/FeldWerteIteratorWrapper.h"

#include <locale>
#include <sstream>
#include <stdexcept>

#include "ruleruntime/meta/ILogger.h"

namespace morvelrules_48_0 {

namespace {

std::string adresse(const void* p) {
    std::ostringstream out;
    // Keeps the global locale from influencing the text of the address.
    out.imbue(std::locale::classic());
    out << p;
    return out.str();
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(const ILogger* l, IDatenIterator* it)
    : logger(l), iterator(it), traced(logger != nullptr && logger->isTraceEnabled()) {
    if (traced) {
        logger->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse(iterator.get()));
    }
}

// A null iterator behaves like an exhausted one.
bool FeldWerteIteratorWrapper::isValid() const { return iterator != nullptr && iterator->hasNext(); }

const IIdentifier* FeldWerteIteratorWrapper::current() const { return currentTraced(false); }

const IIdentifier* FeldWerteIteratorWrapper::currentReadTwice() const { return currentTraced(true); }

const IIdentifier* FeldWerteIteratorWrapper::currentTraced(bool twice) const {
    if (!isValid()) {
        const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                 adresse(iterator.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
        // Asked anew for each error, unlike the trace switch.
        if (logger != nullptr && logger->isErrorEnabled()) logger->error(text);
        throw std::runtime_error(text);
    }
    const IIdentifier* id = iterator->getIdentifier();
    if (traced) {
        const std::string line =
            "Aktuelles Element des FeldWerteIterators @" + adresse(iterator.get()) + " liefert <" + adresse(id) + ">.";
        logger->trace(line);
        // A null element is traced once even for a double read.
        if (twice && id != nullptr) logger->trace(line);
    }
    return id;
}

void FeldWerteIteratorWrapper::next() {
    if (traced) {
        logger->trace("FeldWerteIterator @" + adresse(iterator.get()) + " wird weitergeschaltet.");
    }
    // Without an iterator this does nothing, though the trace line is still written.
    if (iterator != nullptr) iterator->next();
}

}  // namespace morvelrules_48_0
