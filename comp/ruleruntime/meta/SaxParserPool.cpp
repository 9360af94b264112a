#include "ruleruntime/meta/SaxParserPool.h"

#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace morvelrules_48_0 {

namespace xc = XERCES_CPP_NAMESPACE;

namespace {

// The platform's count of initialisations is not synchronised. References
// are taken and dropped under this lock, so that pools on several threads
// do not race each other; the host's own Initialize and Terminate happen at
// start and end, while no payload is read.
std::mutex& plattformMutex() {
    static std::mutex mutex;
    return mutex;
}

// One initialisation of the XML platform, undone when it goes.
class PlattformReferenz {
public:
    PlattformReferenz() {
        const std::lock_guard<std::mutex> lock(plattformMutex());
        xc::XMLPlatformUtils::Initialize();
    }
    ~PlattformReferenz() {
        const std::lock_guard<std::mutex> lock(plattformMutex());
        xc::XMLPlatformUtils::Terminate();
    }
    PlattformReferenz(const PlattformReferenz&) = delete;
    PlattformReferenz& operator=(const PlattformReferenz&) = delete;
};

std::unique_ptr<xc::SAX2XMLReader> createParser() {
    std::unique_ptr<xc::SAX2XMLReader> parser(
        xc::XMLReaderFactory::createXMLReader(xc::XMLPlatformUtils::fgMemoryManager, nullptr));
    parser->setFeature(xc::XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(xc::XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(xc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    parser->setFeature(xc::XMLUni::fgXercesLoadExternalDTD, false);
    // A schema location in the payload is a hint for validators; nothing of
    // it is ever fetched here.
    parser->setFeature(xc::XMLUni::fgXercesLoadSchema, false);
    return parser;
}

}  // namespace

// The members go in reverse order: handler and parser before the platform
// reference.
struct SaxParserPool::Eintrag {
    explicit Eintrag(const EXMLLeseEinstellungen& einstellungen) : handler(einstellungen) {}

    PlattformReferenz referenz;
    std::unique_ptr<xc::SAX2XMLReader> parser = createParser();
    EXMLNutzdatenHandler handler;
};

SaxParserPool::Leihgabe::Leihgabe(SaxParserPool& pool, std::unique_ptr<Eintrag> eintrag)
    : pool(pool), eintrag(std::move(eintrag)) {}

SaxParserPool::Leihgabe::~Leihgabe() {
    if (behalten) pool.zurueck(std::move(eintrag));
}

xc::SAX2XMLReader& SaxParserPool::Leihgabe::parser() const { return *eintrag->parser; }

EXMLNutzdatenHandler& SaxParserPool::Leihgabe::handler() const { return eintrag->handler; }

SaxParserPool::SaxParserPool(const EXMLLeseEinstellungen& einstellungen)
    : einstellungen(einstellungen) {}

SaxParserPool::SaxParserPool(const SaxParserPool& other) : SaxParserPool(other.einstellungen) {}

// The handlers kept are of the old settings and go.
SaxParserPool& SaxParserPool::operator=(const SaxParserPool& other) {
    if (this != &other) {
        std::vector<std::unique_ptr<Eintrag>> alte;
        const std::lock_guard<std::mutex> lock(mutex);
        einstellungen = other.einstellungen;
        alte.swap(frei);
    }
    return *this;
}

SaxParserPool::~SaxParserPool() = default;

SaxParserPool::Leihgabe SaxParserPool::leihen() {
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!frei.empty()) {
            std::unique_ptr<Eintrag> eintrag = std::move(frei.back());
            frei.pop_back();
            return Leihgabe(*this, std::move(eintrag));
        }
    }
    // Made outside the lock: other reads need not wait for it. The settings
    // only change when the reader is assigned, never during a read.
    return Leihgabe(*this, std::make_unique<Eintrag>(einstellungen));
}

std::size_t SaxParserPool::freie() const {
    const std::lock_guard<std::mutex> lock(mutex);
    return frei.size();
}

void SaxParserPool::zurueck(std::unique_ptr<Eintrag> eintrag) {
    const std::lock_guard<std::mutex> lock(mutex);
    // Runs when a loan ends: a parser that cannot be kept for lack of
    // memory stays with the entry and is dropped.
    try {
        frei.push_back(std::move(eintrag));
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace morvelrules_48_0
