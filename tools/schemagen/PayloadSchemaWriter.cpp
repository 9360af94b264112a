/*
 * Builds an XML Schema text from tables of field and group paths. writePayloadSchema sorts the
 * paths below root.prefix into a tree of Knoten, and a Schreiber walks that tree twice: typen
 * writes the named simple types, then gruppe writes the nested elements that refer to them. Both
 * walks share one map from restriction text to type name, which typen fills. writeFile stores a
 * finished text and reports failure on standard error.
 */
#include "PayloadSchemaWriter.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "ruleruntime/formats/FormatParameter.h"

namespace tazu::schemagen {

using namespace morvelrules_48_0;

namespace {

// One element of the schema tree. A node owns its children, and as each is allocated on its own, a
// pointer to one stays valid while siblings are added.
struct Knoten {
    std::string name;
    std::string pfad;
    const FeldBeschreibung* feld = nullptr;  // null: a group
    long maxOccurs = 1;
    std::vector<std::unique_ptr<Knoten>> kinder;

    // Finds the child or adds it, so paths with a common start share their nodes. Children keep
    // the order in which they first appear, and this becomes the order within xs:sequence.
    Knoten* kind(const std::string& n, const std::string& p)
    {
        for (const auto& k : kinder) {
            if (k->name == n) return k.get();
        }
        kinder.push_back(std::make_unique<Knoten>());
        kinder.back()->name = n;
        kinder.back()->pfad = p;
        return kinder.back().get();
    }
};

// Empty parts are dropped: "/A//B/" gives "A" and "B".
std::vector<std::string> teile(const std::string& pfad)
{
    std::vector<std::string> t;
    std::string teil;
    std::istringstream in(pfad);
    while (std::getline(in, teil, '/')) {
        if (!teil.empty()) t.push_back(teil);
    }
    return t;
}

// The added slash makes the test stop at whole steps: "/A/Bc" does not lie under "/A/B", but
// "/A/B/C" does. An empty oben holds every path.
bool liegtUnter(const std::string& pfad, const std::string& oben)
{
    return oben.empty() || pfad == oben || pfad.rfind(oben + "/", 0) == 0;
}

// The values go into attributes set in double quotes, so the quote has to be replaced along with
// the markup characters.
std::string maskiert(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// The restriction of one format, or empty for plain text.
std::string einschraenkung(const FeldBeschreibung& f)
{
    std::ostringstream out;
    // The list ends with a null pointer; a null list writes nothing.
    const auto werte = [&](TextListe liste) {
        for (TextListe w = liste; w != nullptr && *w != nullptr; ++w) {
            out << "      <xs:enumeration value=\"" << maskiert(*w) << "\"/>\n";
        }
    };
    // The code also settles which struct formatParameter points to, so a case and its cast belong
    // together. A code without a case, or a null parameter, yields an empty text, which typName
    // turns into xs:string.
    switch (f.formatCode) {
    case 1: {
        const auto* p = static_cast<const StringParameter*>(f.formatParameter);
        // A raw value (attachment content) is not measured in characters.
        if (p != nullptr && !p->rohwert && p->maxLaenge > 0 && p->maxLaenge < 99999) {
            // A maximum of 0 or less, or of 99999 and more, is taken as no limit and writes
            // nothing.
            out << "      <xs:maxLength value=\"" << p->maxLaenge << "\"/>\n";
        }
        break;
    }
    case 4: {
        const auto* p = static_cast<const JaParameter*>(f.formatParameter);
        if (p != nullptr && p->WertWahr != nullptr) out << "      <xs:enumeration value=\"" << maskiert(p->WertWahr) << "\"/>\n";
        break;
    }
    case 5: {
        const auto* p = static_cast<const JaNeinParameter*>(f.formatParameter);
        // Both values are needed: an enumeration with only one of them would refuse the other.
        if (p != nullptr && p->WertWahr != nullptr && p->WertFalsch != nullptr) {
            out << "      <xs:enumeration value=\"" << maskiert(p->WertWahr) << "\"/>\n";
            out << "      <xs:enumeration value=\"" << maskiert(p->WertFalsch) << "\"/>\n";
        }
        break;
    }
    case 7: {
        const auto* p = static_cast<const EnumerationParameter*>(f.formatParameter);
        if (p != nullptr) werte(p->werte);
        break;
    }
    default: break;
    }
    return out.str();
}

// Writes to a stream it does not own, so the stream has to outlive it. Fields with the same
// restriction text share one named type.
class Schreiber {
public:
    explicit Schreiber(std::ostringstream& out) : out(out) {}

    // Has to run before the root element is opened: feldTyp writes at the current end of the
    // stream, and a named simple type may stand only at the top level of a schema.
    void typen(const Knoten& k)
    {
        for (const auto& kind : k.kinder) {
            if (kind->feld != nullptr) {
                feldTyp(*kind->feld);
            } else {
                typen(*kind);
            }
        }
    }

    // tiefe counts steps of two blanks. From depth 3 the sequence stands at 6 blanks, its elements
    // at 8 and a complexType at 10, so the nested sequence goes to depth 6, which is 12 blanks. A
    // group without children gets an empty sequence.
    void gruppe(const Knoten& k, int tiefe)
    {
        const std::string einzug(static_cast<std::size_t>(tiefe) * 2, ' ');
        out << einzug << "<xs:sequence>\n";
        for (const auto& kind : k.kinder) {
            out << einzug << "  <xs:element name=\"" << kind->name << "\" minOccurs=\"0\"";
            if (kind->maxOccurs > 1) out << " maxOccurs=\"" << kind->maxOccurs << "\"";
            if (kind->feld != nullptr) {
                out << " type=\"" << typName(*kind->feld) << "\"/>\n";
            } else {
                out << ">\n" << einzug << "    <xs:complexType>\n";
                gruppe(*kind, tiefe + 3);
                out << einzug << "    </xs:complexType>\n" << einzug << "  </xs:element>\n";
            }
        }
        out << einzug << "</xs:sequence>\n";
    }

private:
    // The restriction text itself is the key. The first distinct one becomes Format1SType, the
    // next Format2SType, so the numbers follow the order of the fields in the tree.
    std::string typName(const FeldBeschreibung& f)
    {
        const std::string rest = einschraenkung(f);
        if (rest.empty()) return "xs:string";
        const auto it = namen.find(rest);
        if (it != namen.end()) return it->second;
        return namen.emplace(rest, "Format" + std::to_string(namen.size() + 1) + "SType").first->second;
    }

    void feldTyp(const FeldBeschreibung& f)
    {
        const std::string rest = einschraenkung(f);
        // The map is asked before typName is called, because typName enters the name; asked
        // afterwards, each type would seem to be written already.
        if (rest.empty() || namen.count(rest) != 0) return;
        const std::string name = typName(f);
        out << "  <xs:simpleType name=\"" << name << "\">\n    <xs:restriction base=\"xs:string\">\n"
            << rest << "    </xs:restriction>\n  </xs:simpleType>\n\n";
    }

    std::ostringstream& out;
    std::map<std::string, std::string> namen;
};

}  // namespace

std::string writePayloadSchema(const FeldBeschreibung* const* feldTabellen, const ContainerBeschreibung* container,
                               const SchemaRoot& root)
{
    std::map<std::string, long> maxima;
    // The table ends at the row with a null pfadName, and a null table counts as empty. If a path
    // occurs twice, the later row sets the maximum.
    for (const ContainerBeschreibung* c = container; c != nullptr && c->pfadName != nullptr; ++c) {
        maxima[c->pfadName] = c->maxIndex;
    }
    // The prefix itself is left out because it stands for the root element. A path in ausgenommen
    // takes everything below it along.
    const auto drin = [&](const std::string& pfad) {
        if (!liegtUnter(pfad, root.prefix) || pfad == root.prefix) return false;
        for (const std::string& a : root.ausgenommen) {
            if (liegtUnter(pfad, a)) return false;
        }
        return true;
    };
    // The number of leading steps that the root element replaces: with the prefix "/A/B", the path
    // "/A/B/C/D" adds only C and, below it, D.
    const std::size_t ab = teile(root.prefix).size();

    Knoten wurzel;
    const auto einsortieren = [&](const std::string& pfad, const FeldBeschreibung* feld) {
        const std::vector<std::string> t = teile(pfad);
        Knoten* k = &wurzel;
        // Grows by one step per level, so that each group on the way can be looked up: with the
        // prefix "/A", the path "/A/G/F" asks for "/A/G" and then "/A/G/F". The container paths
        // must be spelled the same way to match.
        std::string bisher = root.prefix;
        for (std::size_t i = ab; i < t.size(); ++i) {
            bisher += "/" + t[i];
            k = k->kind(t[i], bisher);
            const auto m = maxima.find(bisher);
            if (m != maxima.end() && m->second > 1) k->maxOccurs = m->second;
        }
        if (feld != nullptr) {
            k->feld = feld;
            // Set after the loop, so a field's own row count takes the place of a maximum found in
            // the container table.
            if (feld->maxZeile > 1) k->maxOccurs = feld->maxZeile;
        }
    };
    // The outer list ends with a null pointer, each table with a row whose pfadName is null.
    // Fields are sorted in before the bare groups, so their order leads among the elements.
    for (const FeldBeschreibung* const* t = feldTabellen; t != nullptr && *t != nullptr; ++t) {
        for (const FeldBeschreibung* f = *t; f->pfadName != nullptr; ++f) {
            if (drin(f->pfadName)) einsortieren(f->pfadName, f);
        }
    }
    // Groups without fields of their own still have their place.
    for (const ContainerBeschreibung* c = container; c != nullptr && c->pfadName != nullptr; ++c) {
        if (drin(c->pfadName)) einsortieren(c->pfadName, nullptr);
    }

    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--\n  " << root.kommentar
        << "\n  Erzeugt aus den Feld- und Gruppentabellen der Datenart.\n-->\n"
        << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"\n"
        << "           xmlns=\"" << root.targetNamespace << "\"\n"
        << "           targetNamespace=\"" << root.targetNamespace << "\"\n"
        << "           elementFormDefault=\"qualified\"\n"
        << "           attributeFormDefault=\"unqualified\"\n"
        << "           version=\"" << root.version << "\">\n\n";
    Schreiber schreiber(out);
    schreiber.typen(wurzel);
    out << "  <xs:element name=\"" << root.element << "\">\n    <xs:complexType>\n";
    schreiber.gruppe(wurzel, 3);
    // Required and fixed together mean that a valid document carries exactly this version.
    out << "      <xs:attribute name=\"version\" type=\"xs:string\" use=\"required\" fixed=\"" << root.version
        << "\"/>\n    </xs:complexType>\n  </xs:element>\n\n</xs:schema>\n";
    return out.str();
}

bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing writes out what is still buffered, so an error at that point, like a failed open,
    // shows in the test below.
    file.close();
    if (!file) {
        std::cerr << "schemagen: " << path << " cannot be written\n";
        return false;
    }
    return true;
}

}  // namespace tazu::schemagen
