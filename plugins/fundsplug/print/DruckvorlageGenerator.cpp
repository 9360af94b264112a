// Writes the print template of InvStG51Feststellung version 4 from the
// data type's own tables:
//   fundsplug_druckvorlagegen <output file>
//
// Every container of the tables becomes a part of the printout: the form
// InvSt 1, one Anlage FB per investor with its Anlagen ATV and income rows,
// and the attachments. A section is a form, a repeated container or a
// direct part of either; it prints one table with the fields of its
// non-repeated containers in the tables' order (the order of the form
// lines), each with its form line, its label and its value. Repeated
// containers below a section are sections of their own, one per
// repetition. Parts without values are left out at print time.
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "meta/Formate.h"
#include "meta/MetaTabellen.h"
#include "tazuixo2/print/templates/TemplateFieldAttributes.h"

namespace {

using morvelrules_48_0::ContainerBeschreibung;
using morvelrules_48_0::FeldBeschreibung;
using namespace tazu_invstg51feststellung_4;
using tazu::ixo2::xmlAttributeValue;

// "/FB/AT/EK" gives "EK". Without a slash rfind returns npos, npos + 1 wraps to 0, and the whole
// string comes back.
std::string lastStep(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// "/FB/AT" gives "/FB", while "/FB" gives the empty string because its only slash is at position
// 0. The empty result marks a root for the constructor and ends the upward loop in numbering().
std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// "ErmittlungAbsetzungsbetraege" -> "Ermittlung Absetzungsbetraege",
// "KapE_P43u36a" -> "KapE P43u36a": a name of the tables made readable
// where no printed text is given.
std::string readable(const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '_') {
            out += ' ';
            continue;
        }
        const bool upper = c >= 'A' && c <= 'Z';
        // Looks at the input, not at out, so a capital after an underscore does not get a second
        // space. Runs of capitals stay together: "GJF" is unchanged.
        const bool afterLower = i > 0 && name[i - 1] >= 'a' && name[i - 1] <= 'z';
        if (upper && afterLower) {
            out += ' ';
        }
        out += c;
    }
    return out;
}

// Walks the field's annotation list up to the entry with a null name. The result is null when the
// field has no list or no entry of that name; otherwise it points into the tables and is not a
// copy.
const char* annotation(const FeldBeschreibung& f, const char* name) {
    for (const auto* a = f.annotationen; a != nullptr && a->name != nullptr; ++a) {
        if (std::strcmp(a->name, name) == 0) {
            return a->wert;
        }
    }
    return nullptr;
}

// The printed text of the notice where the tables give one (without its
// "(Zeile n)", which the line column shows), else the field's name.
std::string labelOf(const FeldBeschreibung& f) {
    std::string label;
    if (const char* text = annotation(f, "_A12_print_listing_alternativtext_Bescheid")) {
        label = text;
        // "Ertrag (Zeile 12)" becomes "Ertrag". The last match is taken, so an earlier mention of
        // a line stays in the label. label.back() is evaluated only after a match, when the label
        // cannot be empty.
        const std::size_t tail = label.rfind(" (Zeile ");
        if (tail != std::string::npos && label.back() == ')') {
            label.erase(tail);
        }
    } else {
        label = readable(lastStep(f.pfadName));
    }
    // Appended after the line suffix has been cut; done earlier, the closing bracket added here
    // could be mistaken for the end of that suffix. An empty annotation adds no brackets.
    if (const char* kst = annotation(f, "_A12_print_listing_ergaenzungstext_KSt")) {
        if (*kst != '\0') {
            label += std::string(" (") + kst + ")";
        }
    }
    return label;
}

// Compares the address of the format object, not its contents. A new numeric format has to be
// added to this list, or writeTable() leaves its values without right alignment.
bool isNumber(const FeldBeschreibung& f) {
    const void* p = f.formatParameter;
    return p == &kFormatBetrag || p == &kFormatBetragMitVorzeichen || p == &kFormatBetragJeAnteil ||
           p == &kFormatAnteile || p == &kFormatAnteileNullErlaubt || p == &kFormatGanzzahl ||
           p == &kFormatDateigroesse;
}

// The attachment's content is its bytes in Base64: nothing to read on paper.
bool isPrinted(const FeldBeschreibung& f) {
    return f.formatParameter != &kFormatDateiinhalt;
}

// Titles of the forms and of the parts whose table names say too little.
const std::map<std::string, std::string>& titles() {
    // Keyed by the full path because the last step alone is ambiguous: "/Anhaenge" and
    // "/Anhaenge/Anhaenge" print different titles. A key must match the table's pfadName exactly,
    // or titleOf() falls back to the readable form of the name.
    static const std::map<std::string, std::string> t = {
        {"/InvSt1",
         "Erklärung zur gesonderten und einheitlichen Feststellung der Besteuerungsgrundlagen nach § 51 "
         "InvStG (InvSt 1)"},
        {"/InvSt1/Allgemeines", "Allgemeine Angaben"},
        {"/InvSt1/Ertragsverw", "Ertragsverwendung"},
        {"/InvSt1/Ertragsverw/Zwischen", "Zwischenausschüttung"},
        {"/InvSt1/Weiteres", "Weitere Angaben"},
        {"/InvSt1/Weiteres/PersG/PG", "Beteiligung an einer Personengesellschaft"},
        {"/InvSt1/Weiteres/Spezial/SPIF", "Beteiligung an einem Spezial-Investmentfonds"},
        {"/InvSt1/GrenzueberschrSteuergestaltung", "Grenzüberschreitende Steuergestaltungen"},
        {"/InvSt1/GrenzueberschrSteuergestaltung/StG", "Steuergestaltung"},
        {"/InvSt1/Qualifiz", "Qualifikation"},
        {"/InvSt1/Schluss", "Abschließende Angaben"},
        {"/FB", "Anlage FB"},
        {"/FB/Allgemein", "Angaben zum Anleger"},
        {"/FB/GJF", "Feststellungen für das Geschäftsjahr"},
        {"/FB/Teilwert", "Teilwert"},
        {"/FB/Teilwert/BS", "Bilanzstichtag"},
        {"/FB/ATV", "Anlagen ATV"},
        {"/FB/AT", "Anlage ATV"},
        {"/FB/AT/Allgemeines", "Allgemeine Angaben"},
        {"/FB/AT/Feststellungen", "Feststellungen"},
        {"/FB/AT/NachrichtlicheAngaben", "Nachrichtliche Angaben"},
        {"/FB/AT/BGrl", "Besteuerungsgrundlagen"},
        {"/FB/AT/WAGE", "Anlage WAGE"},
        {"/FB/AT/EK", "Erträge"},
        {"/FB/AT/EK/Eintragung", "Ertragszeile"},
        {"/FB/AT/EK/Eintragung/Aufteilung/Eintrag", "Aufteilung"},
        {"/Anhaenge", "Anhänge"},
        {"/Anhaenge/Anhaenge", "Beigefügte Unterlagen"},
        {"/Anhaenge/Anhaenge/Rueckmeldung", "Rückmeldung"},
        {"/Anhaenge/Anhaenge/Anhang", "Anhang"},
    };
    return t;
}

std::string titleOf(const std::string& path) {
    const auto it = titles().find(path);
    return it != titles().end() ? it->second : readable(lastStep(path));
}

// One node of the container tree. Both pointer lists are non-owning: fields point into the tables,
// children into the containers_ map of the TemplateWriter.
struct Container {
    std::string path;
    bool repeated = false;
    std::vector<const FeldBeschreibung*> fields;
    std::vector<Container*> children;
};

// The constructor links the flat tables into a tree, and write() then walks that tree once, with
// each helper appending to out_. Call write() once per object, since a second call would append
// another document to the first. order_, roots_ and the children lists point into containers_, so
// a copied writer would still refer to the nodes of its source.
class TemplateWriter {
public:
    TemplateWriter() {
        for (const ContainerBeschreibung* c = kContainer; c->pfadName != nullptr; ++c) {
            // Creates the node on first access. std::map keeps its elements in place when more are
            // inserted, so the pointers collected in order_ stay valid.
            Container& node = containers_[c->pfadName];
            node.path = c->pfadName;
            node.repeated = c->maxIndex > 1;
            order_.push_back(&node);
        }
        // A second pass, run once all nodes exist, so that a container may stand before its parent
        // in the table.
        for (Container* node : order_) {
            const std::string parent = parentOf(node->path);
            // The count check keeps operator[] from creating an empty node for a path the table
            // lacks. A container whose parent is not listed becomes a root and thus a form of its
            // own.
            if (!parent.empty() && containers_.count(parent) != 0) {
                containers_[parent].children.push_back(node);
            } else {
                roots_.push_back(node);
            }
        }
        // Two nested lists: the outer ends with a null table pointer, each inner one with a null
        // pfadName. Going through them in sequence gives every container its fields in table
        // order.
        for (const FeldBeschreibung* const* table = kFeldTabellen; *table != nullptr; ++table) {
            for (const FeldBeschreibung* f = *table; f->pfadName != nullptr; ++f) {
                // The field belongs to the container one step above it. A field whose parent is
                // not a listed container is left out of the template.
                const auto it = containers_.find(parentOf(f->pfadName));
                if (it != containers_.end() && isPrinted(*f)) {
                    it->second.fields.push_back(f);
                }
            }
        }
    }

    std::string write() {
        out_
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!-- Written by fundsplug_druckvorlagegen from the field and container tables. -->\n"
               "<tazuprint template=\"4_invstg51feststellung.xml\" version=\"1.4\" ix-datenart=\"InvStG51Feststellung\""
               " ix-label=\"1.4\">\n";
        writeHead();
        out_ << "  <laufdaten>\n";
        for (const Container* root : roots_) {
            writeForm(*root);
        }
        out_ << "  </laufdaten>\n";
        writeTemplates();
        out_ << "</tazuprint>\n";
        return out_.str();
    }

private:
    // Two spaces per level, so depth 3 gives six.
    void indent(int depth) { out_ << std::string(static_cast<std::size_t>(depth) * 2, ' '); }

    // Written verbatim: each ${...} stays in the template as a placeholder. The klassenname of the
    // fixierungsklasse must equal the name used in registriereDruckklassen(), and the k_ variables
    // for the notices are used by the text in writeTemplates().
    void writeHead() {
        out_ << R"(  <registrierklasse klassenname="FormatTemplateRendererIndexed" elementname="vordruck"/>
  <konfigurationen>
    <konfiguration name="swhersteller" typ="pdf" klienten="swhersteller,server">
      <komponente name="FormatTemplateRenderer" klassenname="FormatTemplateRendererIndexed">
        <variable varname="benutzeKomponenten" varstringwert="PropertyPublisherAttendant,MainIteratorAttendant,BlockVariableAttendant"/>
      </komponente>
      <komponente name="PropertyPublisherAttendant" klassenname="PropertyPublisherAttendant">
        <variable varname="exportModus" varstringwert="MAPPING"/>
      </komponente>
      <komponente name="MainIteratorAttendant" klassenname="BasicIteratorAttendant"/>
      <komponente name="BlockVariableAttendant" klassenname="BlockVariableAttendant"/>
    </konfiguration>
  </konfigurationen>
  <fixierungen typ="PDF">
    <fixierungsklasse klassenname="InvStG51FeststellungVorbereitung" exportvariablen="export.meta.finanzamtname,export.geschaeftsjahr,export.steuernummer,export.steuernamen,export.meta.unterfallart">
      <variable varname="absender.berater.ueberschrift" varstringwert="Berater:"/>
      <variable varname="absender.vertreter.ueberschrift" varstringwert="Übermittelt von:"/>
      <variable varname="geschaeftsjahr.separator" varstringwert=" – "/>
      <variable varname="prefix.steuernummer" varstringwert="Steuernummer "/>
      <variable varname="prefix.feldvariablen" varstringwert="export.feld."/>
      <variable varname="absender.prefix.telefonnr" varstringwert="Tel.: "/>
      <variable varname="absender.prefix.email" varstringwert="E-Mail: "/>
    </fixierungsklasse>
    <globalevariablen>
      <variable varname="k_true_drucktext" varstringwert="Ja"/>
      <variable varname="k_false_drucktext" varstringwert="Nein"/>
      <variable varname="k_nichtFA_hinweis" varstringwert="Nicht für das Finanzamt bestimmt – für Ihre Unterlagen"/>
      <variable varname="k_vorschau_hinweis" varstringwert="Vorschau – diese Erklärung ist noch nicht übermittelt"/>
    </globalevariablen>
  </fixierungen>
  <seitenrahmen kopfLinks="${export.steuernamen}" kopfRechts="${export.steuernummer}" fussLinks="${export.meta.programmversion} ${export.druckmodus.hinweis}" fussRechts="Seite ${seite} von ${seiten}" wasserzeichen="${export.druckmodus.hinweis}"/>
)";
    }

    // The names "kopf" and "absender" are the targets of the ref attributes that writeForm() and
    // writeSection() write, and "hinweise" is used by "kopf" itself. Renaming one means changing
    // its references too.
    void writeTemplates() {
        out_ << R"(  <formatvorlagen typ="PDF">
    <vorlage name="kopf">
      <vorlage ref="hinweise"/>
      <tabelle>
        <spalte breite="36"/>
        <spalte/>
        <reihe>Spezial-Investmentfonds | ${export.steuernamen}</reihe>
        <reihe nurMitText="ja">Steuernummer | ${export.steuernummer.landesformat}</reihe>
        <reihe>Geschäftsjahr | ${export.geschaeftsjahr}</reihe>
        <reihe nurMitText="ja">Finanzamt | ${export.meta.finanzamtname}</reihe>
      </tabelle>
    </vorlage>
    <vorlage name="absender">
      <zeile stil="ueberschrift" nurMitText="ja">${export.absender.1.ueberschrift}</zeile>
      <zeile nurMitText="ja">${export.absender.1.name}</zeile>
      <zeile nurMitText="ja">${export.absender.1.strasseMitHausNr}</zeile>
      <zeile nurMitText="ja">${export.absender.1.plzort}</zeile>
      <zeile nurMitText="ja">${export.absender.1.telefonnr}</zeile>
    </vorlage>
    <bedingtevorlage name="hinweise">
      <bedingung auswerten="Bedingung_istVorschau"><zeile stil="hinweis">${k_vorschau_hinweis}</zeile></bedingung>
      <bedingung auswerten="Bedingung_nichtFuerFABestimmt"><zeile stil="hinweis">${k_nichtFA_hinweis}</zeile></bedingung>
      <bedingung auswerten="immer"/>
    </bedingtevorlage>
  </formatvorlagen>
)";
    }

    void writeForm(const Container& root) {
        // The sender block goes only on the first root in table order. front() is valid here
        // because write() calls this method only while looping over roots_. A repeated root
        // returns before the sender is written, even when it comes first.
        const bool first = root.path == roots_.front()->path;
        if (root.repeated) {
            // One form per repetition, each on its own sheet with the head.
            out_ << "    <vordruck name=\"" << xmlAttributeValue(titleOf(root.path)) << "\" kontext=\"" << root.path
                 << "\" nurMitWerten=\"ja\">\n";
            // The block inside carries title and head for every repetition, so the vordruck
            // element of a repeated root has neither a titel attribute nor a head of its own.
            writeSection(root, 3, true);
            out_ << "    </vordruck>\n";
            return;
        }
        out_ << "    <vordruck name=\"" << xmlAttributeValue(titleOf(root.path)) << "\" kontext=\"" << root.path
             << "\" nurMitWerten=\"ja\" titel=\"" << xmlAttributeValue(titleOf(root.path)) << "\">\n";
        out_ << "      <vorlage ref=\"kopf\"/>\n";
        if (first) {
            out_ << "      <vorlage ref=\"absender\"/>\n";
        }
        writeSectionBody(root, 3, true);
        out_ << "    </vordruck>\n";
    }

    // The numbers of the enclosing repetitions, for a heading.
    std::string numbering(const std::string& path) const {
        std::vector<std::string> parts;
        // Climbs from the container to its root and inserts at the front, so the outermost number
        // comes first. If "/FB" and "/FB/AT" are both repeated, "/FB/AT" gives
        // "${wiederholung./FB}.${wiederholung./FB/AT}". Containers that do not repeat add nothing,
        // and with no repetition on the way the result is empty.
        for (std::string p = path; !p.empty(); p = parentOf(p)) {
            const auto it = containers_.find(p);
            if (it != containers_.end() && it->second.repeated) {
                parts.insert(parts.begin(), "${wiederholung." + p + "}");
            }
        }
        std::string out;
        for (const std::string& p : parts) {
            out += (out.empty() ? "" : ".") + p;
        }
        return out;
    }

    // Writes one block with its heading and contents. ownSheet is set only for a repeated root; it
    // selects the title line with head and is also passed on as the form flag, so that the direct
    // children of such a root become sections as they do in any other form.
    void writeSection(const Container& c, int depth, bool ownSheet) {
        indent(depth);
        out_ << "<block kontext=\"" << c.path << "\" nurMitWerten=\"ja\" einruecken=\"nein\""
             << (c.repeated ? " wiederholt=\"ja\"" : "") << (ownSheet ? " neueSeite=\"ja\"" : "") << ">\n";
        if (ownSheet) {
            indent(depth + 1);
            out_ << "<zeile stil=\"titel\">" << xmlAttributeValue(titleOf(c.path)) << " – Anleger " << numbering(c.path)
                 << "</zeile>\n";
            indent(depth + 1);
            out_ << "<vorlage ref=\"kopf\"/>\n";
        } else {
            indent(depth + 1);
            // Only a repeated section gets a number. numbering() would also return the numbers of
            // enclosing repetitions for a plain section, which would then look like a count of its
            // own.
            out_ << "<zeile stil=\"ueberschrift\">" << xmlAttributeValue(titleOf(c.path))
                 << (c.repeated ? " " + numbering(c.path) : "") << "</zeile>\n";
        }
        writeSectionBody(c, depth + 1, ownSheet);
        indent(depth);
        out_ << "</block>\n";
    }

    // The section's own table, then its parts: the direct children of a
    // form each make a section; below that, only repeated containers do.
    void writeSectionBody(const Container& c, int depth, bool form) {
        std::vector<const FeldBeschreibung*> fields;
        std::vector<const Container*> sections;
        // In a form even children that do not repeat get a heading and a table of their own. In
        // any other section collect() folds them into the section's table, so a plain container
        // two levels below a form loses its heading and keeps only its fields.
        if (form) {
            fields = c.fields;
            for (const Container* child : c.children) {
                sections.push_back(child);
            }
        } else {
            collect(c, fields, sections);
        }
        // A container that only holds other containers has no fields; the check avoids a table
        // consisting of column headings alone.
        if (!fields.empty()) {
            writeTable(fields, depth);
        }
        // Sections follow the table, so a repeated part prints after all plain fields of its
        // parent, even if the tables list it between them. The false stops the form rule after one
        // level.
        for (const Container* s : sections) {
            writeSection(*s, depth, false);
        }
    }

    // Appends to both lists without clearing them: first the container's own fields, then, depth
    // first, those of its plain children. It stops at a repeated child, whose fields and
    // descendants are gathered when writeSection() reaches that child. Going further would mix
    // fields of a repetition into the parent's single table.
    void collect(const Container& c, std::vector<const FeldBeschreibung*>& fields,
                 std::vector<const Container*>& sections) const {
        fields.insert(fields.end(), c.fields.begin(), c.fields.end());
        for (const Container* child : c.children) {
            if (child->repeated) {
                sections.push_back(child);
            } else {
                collect(*child, fields, sections);
            }
        }
    }

    void writeTable(const std::vector<const FeldBeschreibung*>& fields, int depth) {
        indent(depth);
        out_ << "<tabelle>\n";
        indent(depth + 1);
        out_ << "<spalte breite=\"9\" titel=\"Zeile\"/><spalte titel=\"Bezeichnung\"/>"
                "<spalte breite=\"33\" titel=\"Angabe\"/>\n";
        for (const FeldBeschreibung* f : fields) {
            indent(depth + 1);
            // A null pointer or "0" means that the field has no form line. The zeile attribute is
            // still written, but empty.
            const std::string line =
                f->vordruckZeilennummer == nullptr || std::strcmp(f->vordruckZeilennummer, "0") == 0
                    ? std::string()
                    : f->vordruckZeilennummer;
            out_ << "<feld id=\"" << f->pfadName << "\" bezeichnung=\"" << xmlAttributeValue(labelOf(*f)) << "\" zeile=\"" << line
                 << "\"";
            if (isNumber(*f)) {
                out_ << " ausrichtung=\"rechts\"";
            }
            // Yes/no answers and coded answers print as the format reads them.
            out_ << tazu::ixo2::attributeText(tazu::ixo2::templateFieldAttributes(*f));
            out_ << "/>\n";
        }
        indent(depth);
        out_ << "</tabelle>\n";
    }

    // Owns all nodes, keyed by path; the other containers hold pointers into it.
    std::map<std::string, Container> containers_;
    // Keeps the table order, which the map loses because it sorts by path.
    std::vector<Container*> order_;
    // The order here is the order of the forms in the printout.
    std::vector<Container*> roots_;
    // Shared by all write methods, so the order of their calls is the order of the document.
    std::ostringstream out_;
};

}  // namespace

// Returns 64 for a wrong number of arguments, 1 if the file cannot be written and 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fundsplug_druckvorlagegen OUTPUT_FILE\n";
        return 64;
    }
    // The text is complete before the file is opened, so an exception while building it leaves an
    // existing output file untouched.
    const std::string text = TemplateWriter().write();
    // Binary mode keeps the line ends as "\n" on every platform.
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test because buffered data may reach the disk only now. A failed open
    // shows up in the same test, as the stream stays in its failed state.
    out.close();
    if (!out) {
        std::cerr << "fundsplug_druckvorlagegen: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
