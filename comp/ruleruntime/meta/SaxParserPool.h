#ifndef MORVELRULES_META_SAXPARSERPOOL_H
#define MORVELRULES_META_SAXPARSERPOOL_H

#include <memory>
#include <mutex>
#include <vector>

#include <xercesc/util/XercesDefs.hpp>

#include "ruleruntime/meta/EXMLNutzdatenHandler.h"

XERCES_CPP_NAMESPACE_BEGIN
class SAX2XMLReader;
XERCES_CPP_NAMESPACE_END

namespace morvelrules_48_0 {

// SAX2 parsers for the payload reader, created with its features, each with
// a handler of the reader's settings, and handed out one per concurrent
// read, so that a reader needs no new parser and handler per payload and
// may still be used from several threads at once.
//
// Lifetime: readers are owned by meta models, and those by validators that
// plug-ins (and tests) keep in function-local statics. Such statics are
// destroyed after main, i.e. after the host or the test main has terminated
// the XML platform, and a parser deleted after the platform's teardown
// crashes. Each pooled parser
// therefore holds a reference on the platform
// (an Initialize of its own, undone by a Terminate after the parser is
// deleted). The platform counts its initialisations and tears itself down
// only at the last Terminate, so while any parser exists the platform is
// still up, and the parser deleted last ends it. A pool that never parsed
// holds no reference.
//
// A copy of a pool has the same settings and starts empty: parsers are
// never shared.
class SaxParserPool {
    struct Eintrag;

public:
    // One parser on loan; goes back to the pool when the loan ends, unless
    // it was discarded.
    class Leihgabe {
    public:
        ~Leihgabe();
        Leihgabe(const Leihgabe&) = delete;
        Leihgabe& operator=(const Leihgabe&) = delete;

        XERCES_CPP_NAMESPACE::SAX2XMLReader& parser() const;
        EXMLNutzdatenHandler& handler() const;
        // After a failed parse the parser is dropped when the loan ends
        // instead of reused, so that no state of the failure reaches the
        // next payload.
        void verwerfen() { behalten = false; }

    private:
        friend SaxParserPool;
        Leihgabe(SaxParserPool& pool, std::unique_ptr<Eintrag> eintrag);

        SaxParserPool& pool;
        std::unique_ptr<Eintrag> eintrag;
        bool behalten = true;
    };

    explicit SaxParserPool(const EXMLLeseEinstellungen& einstellungen);
    SaxParserPool(const SaxParserPool&);
    SaxParserPool& operator=(const SaxParserPool&);
    ~SaxParserPool();

    // A free parser, or a new one when all are on loan.
    Leihgabe leihen();
    // The number of parsers waiting for a loan.
    std::size_t freie() const;

private:
    void zurueck(std::unique_ptr<Eintrag> eintrag);

    mutable std::mutex mutex;
    EXMLLeseEinstellungen einstellungen;
    std::vector<std::unique_ptr<Eintrag>> frei;
};

}  // namespace morvelrules_48_0

#endif
