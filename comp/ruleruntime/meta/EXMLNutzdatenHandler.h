#ifndef MORVELRULES_META_EXMLNUTZDATENHANDLER_H
#define MORVELRULES_META_EXMLNUTZDATENHANDLER_H

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <boost/optional.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "ruleruntime/meta/EXMLIdentifierImpl.h"
#include "ruleruntime/meta/LeseMeldung.h"
#include "ruleruntime/meta/LeseZiel.h"

namespace morvelrules_48_0 {

class ILogger;

// The reader's settings, copied into each handler.
struct EXMLLeseEinstellungen {
    std::string defaultArt;
    std::string alternativeName;
    bool rootInPath = false;
    std::string rootPathName;
    bool wrapInNutzdaten = false;
    bool readTolkAttributes = false;
};

// Turns the SAX events of one payload into values: each leaf element gives
// one value under its element path and one repetition index per level.
// A handler serves one read at a time and may serve many in turn: what it
// keeps from one read for the next (the tree of element paths, its
// buffers) holds no value and no counter of that read. Within one read the
// local names must stay in place, unchanged, as those of one Xerces parse
// do (see IEventFedRead::events).
class EXMLNutzdatenHandler final : public XERCES_CPP_NAMESPACE::DefaultHandler {
public:
    // Payloads of the data types nest a handful of levels; anything far
    // deeper is refused instead of growing paths without bound.
    static constexpr std::size_t kMaxTiefe = 512;

    // Ends the parse with a reason of the reader's own (a refused DOCTYPE,
    // a nesting too deep); the reader reports it like a parse error.
    class Abbruch : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // More element paths than payloads of the data types ever use; a tree
    // grown beyond is dropped after the read, so that payloads with ever
    // new names do not make a kept handler grow without bound.
    static constexpr std::size_t kMaxKnoten = 4096;

    explicit EXMLNutzdatenHandler(const EXMLLeseEinstellungen& einstellungen);
    // A handler for one read, begun at once.
    EXMLNutzdatenHandler(const LeseZiel& ziel, const EXMLLeseEinstellungen& einstellungen,
                         const ILogger* logger, std::vector<LeseMeldung>* meldungen);

    // Starts a read into the target; the counters of all paths start over.
    void beginne(const LeseZiel& ziel, const ILogger* logger, std::vector<LeseMeldung>* meldungen);
    // Ends the read: the handler lets go of the target, and of the path
    // tree when it has grown beyond kMaxKnoten.
    void beende();

    void startElement(const XMLCh* const uri, const XMLCh* const localname,
                      const XMLCh* const qname,
                      const XERCES_CPP_NAMESPACE::Attributes& attrs) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname,
                    const XMLCh* const qname) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;

    // A document type declaration is refused before anything of it is read:
    // no entity of the payload is ever declared, expanded or fetched.
    void startDTD(const XMLCh* const name, const XMLCh* const publicId,
                  const XMLCh* const systemId) override;

    void warning(const XERCES_CPP_NAMESPACE::SAXParseException& exc) override;
    void error(const XERCES_CPP_NAMESPACE::SAXParseException& exc) override;
    void fatalError(const XERCES_CPP_NAMESPACE::SAXParseException& exc) override;

private:
    // One element path seen in the payload. Its children are the element
    // names that have appeared directly below it; the tree is built as the
    // payload is read, so that each path text is joined and each name is
    // transcoded once per read, not once per element.
    struct Knoten {
        std::u16string name16;  // the local name as the parser gives it
        // Where the parser's text of the name lay when it was last met in
        // this read: a parse keeps each element name in one place.
        const XMLCh* parserName = nullptr;
        std::string path;       // the joined path ("/" + name per level)
        bool anhaenge = false;  // the name is "Anhaenge"
        int counter = 0;        // repetition counter of this path
        std::vector<std::unique_ptr<Knoten>> kinder;  // in order of first appearance
        std::unordered_map<std::u16string_view, Knoten*> kindNachName;
        std::size_t pos = 0;    // its place among its parent's children
        Knoten* zuletzt = nullptr;  // the child opened last, tried first
    };

    void startRoot(const XMLCh* localname, const XERCES_CPP_NAMESPACE::Attributes& attrs);
    void readAttributes(const XMLCh* localname, const XERCES_CPP_NAMESPACE::Attributes& attrs,
                        XMLSize_t attributeCount);
    bool rootSteps(const std::string& name, const XERCES_CPP_NAMESPACE::Attributes& attrs);
    void openElement(Knoten& knoten);
    Knoten& kindNachUtf8(const std::string& name);
    Knoten& kindOben(const XMLCh* localname);
    Knoten& kindNachXml(const XMLCh* localname);
    // The child of the name among all of the parent's, made when new.
    Knoten& kindGesucht(Knoten& parent, const XMLCh* localname);
    // Tells the debug log of the value about to be added.
    void meldeWert(const std::string& path, const std::vector<int>& indizes) const;
    static bool heisst(Knoten& kind, const XMLCh* localname);
    Knoten& neuesKind(Knoten& parent, std::string name);
    void melde(const std::string& text, const std::string& schluessel);
    std::string attribute(const XERCES_CPP_NAMESPACE::Attributes& attrs, const XMLCh* name,
                          bool& present) const;
    void refuse(const std::string& text) const;
    void refuseDepth() const;
    static void zuruecksetzen(Knoten& knoten);

    bool firstElement = true;
    bool leafOpen = false;
    // Above the payload's top-level elements; never opened or closed.
    Knoten wurzel;
    std::size_t knotenZahl = 0;
    // The open elements that belong to paths, outermost first, and the
    // counter of each when it was opened, which is its index in the
    // identifiers of the values below it: a path's counter moves only
    // while no element of that path is open.
    std::vector<Knoten*> elementStack;
    std::vector<int> offeneZaehler;
    // The indexes of a value whose indexes differ from the open counters;
    // reused, so that it allocates nothing once it has grown. The
    // identifier refers to the indexes and to the path of the value.
    std::vector<int> indexes;
    EXMLIdentifierImpl identifier;
    boost::optional<std::string> aliasValue;
    boost::optional<std::string> referenzIdValue;
    IDaten* daten = nullptr;
    ISteuerungsInformation* steuerung = nullptr;
    IDaten* aliasDaten = nullptr;
    ITolkDaten* tolkDaten = nullptr;
    std::string textBuffer;
    // The path of a value whose path differs from its element's.
    std::string textPfad;
    const ILogger* logger = nullptr;
    std::vector<LeseMeldung>* meldungen = nullptr;
    const EXMLLeseEinstellungen einstellungen;
};

}  // namespace morvelrules_48_0

#endif
