// The order of an investor's Anlagen ATV and the amounts carried over from
// the annexes that precede an Anlage ATV.
#include "ruleruntime/core/ValueLists.h"
#include "rules/R_tazu_invstg51feststellung_4.h"
#include "rules/hauptformular/Vergleiche.h"

namespace tazu_invstg51feststellung_4 {

using namespace morvelrules_48_0;

namespace {

// A date of an Anlage ATV that may not be earlier than the latest
// allocation or (fictitious) sale date of the investor's earlier Anlagen
// ATV. The allocation date stands one layer higher than the sale dates.
struct Reihenfolge {
    // The rule's path, handed to the RuleFrame.
    const char* pfad;
    const char* feld;    // the date, also the reported field
    // Also decides the number of layers: six indexes in the space and five in the reference for a
    // sale date, five and four for the allocation date.
    bool veraeusserung;  // true: a sale date (/FB/AT/Feststellungen/Feststellung)
    const char* id;
    const char* text;
};

// The methods below pick these rows by position, so the order must stay 685, 685a, 685b.
const Reihenfolge kReihenfolgen[] = {
    {"/FB/Regel_685", "Zurechnungszeitpunkt", false, "10685",
     "Die Anlage ATV ist aufsteigend nach dem Zurechnungszeitpunt einzugeben ($#0$. Anleger, $#1$. Anlage ATV)."},
    {"/FB/Regel_685a", "Datum_VG", true, "10685a",
     "Die Anlage ATV ist aufsteigend nach dem Zurechnungszeitpunt gemäß dem Datum in Zeile 104 und/oder Zeile 137 "
     "oder 138 einzugeben ($#0$. Anleger, $#1$. Anlage ATV)."},
    {"/FB/Regel_685b", "Datum_fikVG", true, "10685b",
     "Die Anlage ATV ist aufsteigend nach dem Zurechnungszeitpunt einzugeben ($#0$. Anleger, $#1$. Anlage ATV)."},
};

// Reports an annex whose date lies before a date of an annex entered earlier. With allocation
// dates on days 10, 40 and 30, the second annex passes (10 is not after 40) and the third is
// reported (40 is after 30). Equal dates pass, because the comparison is a strict Greater.
void pruefeReihenfolge(MainValidatorController& ctrl, const std::vector<long>& indexes, const Reihenfolge& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    if (frame.isPartialValidation()) return;
    // The space has to be as deep as the layer on which the tested date stands, hence the extra
    // trailing 1 for sale dates. Both forms visit the same investors and annexes.
    const bool raumGesetzt =
        zeile.veraeusserung ? frame
                                  .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                                                 {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
                                  .restrictTo(indexes)
                            : frame
                                  .instanceSpace({kAlle, 1, 1, 1, 1},
                                                 {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1})
                                  .restrictTo(indexes);
    if (!raumGesetzt) return;
    const FieldReference atGruppe = absoluteRef("/FB/AT", {kCur, kCur});
    const FieldReference atGruppeAussen = absoluteRef("/FB/AT", {kCur, kCur}, nullptr, true);
    // "Earlier" means the position of the annex in the input, not its date: only annexes of
    // smaller position than the one under test pass. Filtering by date here would defeat the
    // check, which is about whether positions and dates agree.
    const DataFilter FP_filterCond0(ctrl, {comparePositions(atGruppe, Less, atGruppeAussen)});
    const DataFilter FP_filterCond1(ctrl, {comparePositions(atGruppe, Less, atGruppeAussen)});
    const DataFilter FP_filterCond2(ctrl, {comparePositions(atGruppe, Less, atGruppeAussen)});
    // Must make the same choice as the space above, or the indexes would not fit the field's
    // layer.
    const FieldReference datum = zeile.veraeusserung ? relativeRef(zeile.feld, {kCur, kCur, 1, 1, 1})
                                                     : relativeRef(zeile.feld, {kCur, kCur, 1, 1});
    // The range covers the annexes of the same investor, and the filter then cuts it down to those
    // before the current one. The two references below do the same for the sale dates.
    const FieldReference zurechnungszeitpunktFilter0 =
        relativeRef("Zurechnungszeitpunkt", {kCur, {1, 366}, 1, 1}, &FP_filterCond0);
    const FieldReference datumVGFilter1 = relativeRef("Datum_VG", {kCur, {1, 366}, 1, 1, 1}, &FP_filterCond1);
    const FieldReference datumFikVGFilter2 = relativeRef("Datum_fikVG", {kCur, {1, 366}, 1, 1, 1}, &FP_filterCond2);
    const ReferenceList datumListe{datum};
    const ReferenceList zurechnungszeitpunktFilter0Liste{zurechnungszeitpunktFilter0};
    const ReferenceList datumVGFilter1Liste{datumVGFilter1};
    const ReferenceList datumFikVGFilter2Liste{datumFikVGFilter2};
    frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
        // An empty date is not checked. The three maxima are compared one by one and a single
        // later one suffices, so a Datum_VG on day 50 is also reported when an earlier annex has a
        // Zurechnungszeitpunkt on day 60.
        return holds(ctrl.allGiven(s, datumListe)) &&
               (holds(vergleicheDaten(ctrl, Greater,
                                      {ctrl.maxDatum(s, zurechnungszeitpunktFilter0Liste), ctrl.getDate(s, datum)})) ||
                holds(
                    vergleicheDaten(ctrl, Greater, {ctrl.maxDatum(s, datumVGFilter1Liste), ctrl.getDate(s, datum)})) ||
                holds(vergleicheDaten(ctrl, Greater,
                                      {ctrl.maxDatum(s, datumFikVGFilter2Liste), ctrl.getDate(s, datum)})));
    });
}

// Every income row of every Anlage ATV of every investor.
bool einkunftszeilen(RuleFrame& frame, const std::vector<long>& indexes) {
    // As in rule 685, a partial validation checks nothing, because these rules depend on the
    // investor's other annexes too.
    if (frame.isPartialValidation()) return false;
    // By its caps the space can reach 150 x 366 x 180 = 9,882,000 rows, and the rules below may
    // look through 366 x 180 = 65,880 rows for one of them. Cheap tests therefore belong before
    // sums in the conditions.
    return frame
        .instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1,
                                                   frame.cappedCount(3, 180), 1, 1})
        .restrictTo(indexes);
}

// The income category, subcategory and investor kind of the row under
// test and of the rule's row; a row of the investor's Anlagen ATV counts
// only where all three agree.
struct Zeilenart {
    // Each field comes in two forms. In a filter, the plain one reads the row being filtered and
    // the one ending in Aussen the row under test. Outside a filter, as in the condition of
    // pruefeUebertrag, the plain one reads the row under test.
    FieldReference ertragskategorie = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1});
    FieldReference ertragskategorieAussen = relativeRef("Ertragskategorie", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    FieldReference unterkategorie = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1});
    FieldReference unterkategorieAussen = relativeRef("Unterkategorie", {kCur, kCur, 1, kCur, 1}, nullptr, true);
    FieldReference anlegerart = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1});
    FieldReference anlegerartAussen = relativeRef("Anlegerart", {kCur, kCur, 1, kCur, 1}, nullptr, true);

    // Returns a new chain on each call, which the caller may extend: pruefeUebertrag adds further
    // conditions, rule 698b takes it as it is. Rows of the same category and subcategory but
    // another Anlegerart do not match.
    FilterChain gleich() const {
        return {compareStrings(ertragskategorie, Equal, ertragskategorieAussen),
                compareStrings(unterkategorie, Equal, unterkategorieAussen),
                compareStrings(anlegerart, Equal, anlegerartAussen)};
    }
};

// The categories that may be retained tax-free (8 to 14).
enum class Kategorien { alle, ohneSteuerfreie, nurSteuerfreie };

// Which dates of the earlier Anlage ATV make it precede the rule's one:
// its allocation date or its sale date before one of the rule's dates.
enum class Vorangehend { zurechnungOderVeraeusserung, veraeusserung, zurechnung };

// An amount carried over from the preceding Anlagen ATV (/FB/AT/EK/
// Eintragung/Vorangehend) that must equal the sum of an amount of the
// income rows of the same kind in the Anlagen ATV before it with the use
// of income given.
struct Uebertrag {
    const char* pfad;
    const char* feld;  // the carried-over amount, also the reported field
    // The amount added up over the preceding annexes.
    const char* summand;
    bool summandTief;  // true: the summed amount stands one layer deeper (Verwendung/EK, Verwendung/STK)
    // Tested on the annexes that are summed, not on the one under test.
    const char* ertragsverwendung;
    // Applied twice: to the rows that are summed and to the row under test.
    Kategorien kategorien;
    Vorangehend vorangehend;
    const char* id;
    const char* text;
};

// Rules 694 and 697 check the same field, VoranPositivWeg, against different amounts and share the
// rows by category. The lists hold whole category names, so "8" goes to rule 697 while "8a" goes
// to rule 694, as the messages say. The methods below pick the rows by position.
const Uebertrag kUebertraege[] = {
    {"/FB/Regel_694", "VoranPositivWeg", "VeraeusserungZufluss", true, "2", Kategorien::ohneSteuerfreie,
     Vorangehend::zurechnungOderVeraeusserung, "10694",
     "Die Zeile 311 wurde fehlerhaft berechnet, wenn der Zurechnungszeitpunkt oder das (fiktive) Veräußerungsdatum "
     "eindeutig ist (bei ausschüttungsgleichen Ertragskategorien). Die Zeile 311 muss dem kumulierten Wert aller "
     "zeitlich vorangehenden Anlagen ATV mit den Zeilen 317 mit Art der Ertragsverwendung Zuflussfiktion aufgrund "
     "Veräußerung und den Ertragskategorien 1 bis 7, 8a, 9a, 10a oder 15 bis 19 entsprechen ($#0$. Anleger)."},
    {"/FB/Regel_695", "VoranNegativWeg", "VeraeusserungUntergangNegativ", false, "2", Kategorien::alle,
     Vorangehend::veraeusserung, "10695",
     "Die Zeile 312 wurde fehlerhaft berechnet, wenn der Zurechnungszeitpunkt oder das (fiktive) Veräußerungsdatum "
     "eindeutig ist. Die Zeile 312 muss dem kumulierten Wert aller zeitlich vorangehenden Anlagen ATV mit den Zeilen "
     "316 mit Art der Ertragsverwendung Zuflussfiktion aufgrund Veräußerung entsprechen ($#0$. Anleger)."},
    {"/FB/Regel_696", "VoranAusgeschuettet", "AusgeschuettetErtrag", false, "1", Kategorien::alle,
     Vorangehend::zurechnung, "10696",
     "Die Zeile 310 wurde fehlerhaft berechnet, wenn der Zurechnungszeitpunkt oder das (fiktive) Veräußerungsdatum "
     "eindeutig ist. Die Zeile 310 muss dem kumulierten Wert aller zeitlich vorangehenden Anlagen ATV mit den Zeilen "
     "315 mit Art der Ertragsverwendung Zwischenausschüttung entsprechen ($#0$. Anleger)."},
    {"/FB/Regel_697", "VoranPositivWeg", "VeraeusserungUntergangPositiv", true, "2", Kategorien::nurSteuerfreie,
     Vorangehend::zurechnungOderVeraeusserung, "10697",
     "Die Zeile 311 wurde fehlerhaft berechnet, wenn der Zurechnungszeitpunkt oder das (fiktive) Veräußerungsdatum "
     "eindeutig ist (bei steuerfrei thesaurierbaren Ertragskategorien). Die Zeile 311 muss dem kumulierten Wert aller "
     "zeitlich vorangehenden Anlagen ATV mit den Zeilen 319 mit Art der Ertragsverwendung Zuflussfiktion aufgrund "
     "Veräußerung und den Ertragskategorien 8, 9, 10 oder 11 bis 14 entsprechen ($#0$. Anleger)."},
};

// Compares a carried-over amount with the sum it should repeat. If the preceding annexes have 100
// and 200 in rows of the same kind, 300 passes and 250 is reported. The frame is opened with
// kHinweisRegel, whereas the other rules here use kFehlerRegel.
void pruefeUebertrag(MainValidatorController& ctrl, const std::vector<long>& indexes, const Uebertrag& zeile) {
    RuleFrame frame(ctrl, zeile.pfad, kHinweisRegel);
    if (!einkunftszeilen(frame, indexes)) return;
    const Zeilenart art;
    const FieldReference ertragsverwendung = relativeRef("Ertragsverwendung", {kCur, kCur, 1, 1});
    const FieldReference zurechnungszeitpunkt = relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1});
    const FieldReference zurechnungszeitpunktAussen =
        relativeRef("Zurechnungszeitpunkt", {kCur, kCur, 1, 1}, nullptr, true);
    const FieldReference datumVG = relativeRef("Datum_VG", {kCur, kCur, 1, 1, 1});
    const FieldReference datumVGAussen = relativeRef("Datum_VG", {kCur, kCur, 1, 1, 1}, nullptr, true);
    const FieldReference datumFikVGAussen = relativeRef("Datum_fikVG", {kCur, kCur, 1, 1, 1}, nullptr, true);
    // The chain starts with the match of the row's kind, and each condition pushed onto it narrows
    // the sum further. Kategorien::alle adds nothing.
    FilterChain bedingung = art.gleich();
    bedingung.push_back(strIs(ertragsverwendung, zeile.ertragsverwendung));
    if (zeile.kategorien == Kategorien::ohneSteuerfreie) {
        bedingung.push_back(notInList(art.ertragskategorie, {"8", "9", "10", "11", "12", "13", "14"}));
    } else if (zeile.kategorien == Kategorien::nurSteuerfreie) {
        bedingung.push_back(inList(art.ertragskategorie, {"8", "9", "10", "11", "12", "13", "14"}));
    }
    // Here an annex precedes another by its dates, not by its position as in pruefeReihenfolge.
    // There is no default case: a new value of Vorangehend without a case of its own would add no
    // date condition, and annexes of any date would be summed.
    switch (zeile.vorangehend) {
        case Vorangehend::zurechnungOderVeraeusserung:
            // One of the four comparisons is enough. For an annex under test with
            // Zurechnungszeitpunkt on day 30, an annex allocated on day 40 but sold on day 25
            // still precedes it through the second one.
            bedingung.push_back(either({{compareDates(zurechnungszeitpunkt, Less, zurechnungszeitpunktAussen)},
                                        {compareDates(datumVG, Less, zurechnungszeitpunktAussen)},
                                        {compareDates(datumVG, Less, datumVGAussen)},
                                        {compareDates(datumVG, Less, datumFikVGAussen)}}));
            break;
        case Vorangehend::veraeusserung:
            // Leaves out the allocation date of the other annex: only its Datum_VG can make it
            // precede.
            bedingung.push_back(either({{compareDates(datumVG, Less, zurechnungszeitpunktAussen)},
                                        {compareDates(datumVG, Less, datumVGAussen)},
                                        {compareDates(datumVG, Less, datumFikVGAussen)}}));
            break;
        case Vorangehend::zurechnung:
            // The reverse: the other annex precedes by its Zurechnungszeitpunkt alone, held
            // against each of the three dates of the annex under test.
            bedingung.push_back(either({{compareDates(zurechnungszeitpunkt, Less, zurechnungszeitpunktAussen)},
                                        {compareDates(zurechnungszeitpunkt, Less, datumVGAussen)},
                                        {compareDates(zurechnungszeitpunkt, Less, datumFikVGAussen)}}));
            break;
    }
    // The chain is moved into the filter, so any further condition has to be pushed before this
    // line.
    const DataFilter FP_filterCond0(ctrl, std::move(bedingung));
    const FieldReference uebertrag = relativeRef(zeile.feld, {kCur, kCur, 1, kCur, 1, 1});
    // Runs over all annexes and income rows of the investor, and the filter picks the ones to add.
    // An amount one layer deeper needs a seventh index.
    const FieldReference summandFilter0 =
        zeile.summandTief ? relativeRef(zeile.summand, {kCur, {1, 366}, 1, {1, 180}, 1, 1, 1}, &FP_filterCond0)
                          : relativeRef(zeile.summand, {kCur, {1, 366}, 1, {1, 180}, 1, 1}, &FP_filterCond0);
    const ReferenceList uebertragListe{uebertrag};
    const ReferenceList ertragskategorieListe{art.ertragskategorie};
    const ReferenceList summandFilter0Liste{summandFilter0};
    frame.reportWhere(zeile.feld, zeile.id, zeile.text, [&](const IterationState& s) {
        // An empty carried-over amount is not reported, even where preceding annexes would give a
        // sum; a row without a category is skipped as well.
        if (!holds(ctrl.allGiven(s, uebertragListe)) || !holds(ctrl.allGiven(s, ertragskategorieListe))) return false;
        // The filter alone would not do. For a row of category "9" under rule 694 it wants the
        // same category and one outside the list, which no row can meet, so a correct amount would
        // be held against an empty sum. Such rows have to leave here.
        if (zeile.kategorien == Kategorien::ohneSteuerfreie &&
            !holds(isNotInList(ctrl, s, art.ertragskategorie, "8", "9", "10", "11", "12", "13", "14")))
            return false;
        if (zeile.kategorien == Kategorien::nurSteuerfreie &&
            !holds(isInList(ctrl, s, art.ertragskategorie, "8", "9", "10", "11", "12", "13", "14")))
            return false;
        // Reached only by rows within the rule's categories. Amounts that are too high and too low
        // are both reported.
        return holds(
            vergleicheZahlen(ctrl, NotEqual, {ctrl.getNumber(s, uebertrag), ctrl.summe(s, summandFilter0Liste)}));
    });
}

}  // namespace

void R_tazu_invstg51feststellung_4::mvk_Regel_685(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeReihenfolge(ctrl, indexes, kReihenfolgen[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_685a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeReihenfolge(ctrl, indexes, kReihenfolgen[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_685b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeReihenfolge(ctrl, indexes, kReihenfolgen[2]);
}

// This and the next three methods differ only in their row of kUebertraege; the logic is in
// pruefeUebertrag.
void R_tazu_invstg51feststellung_4::mvk_Regel_694(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeUebertrag(ctrl, indexes, kUebertraege[0]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_695(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeUebertrag(ctrl, indexes, kUebertraege[1]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_696(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeUebertrag(ctrl, indexes, kUebertraege[2]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_697(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeUebertrag(ctrl, indexes, kUebertraege[3]);
}

// Counts the different VoranSchlussa amounts among the investor's rows of the same kind. The
// amounts 500, 500 and 500 give one and pass; 500, 500 and 450 give two, and the condition then
// holds for all three rows, since each sees the same set.
void R_tazu_invstg51feststellung_4::mvk_Regel_698b(MainValidatorController& ctrl, const Indizes& indexes) const {
    RuleFrame frame(ctrl, "/FB/Regel_698b", kFehlerRegel);
    if (!einkunftszeilen(frame, indexes)) return;
    const Zeilenart art;
    // No use of income and no date is added to the chain: the amount must agree across all
    // annexes, whichever comes first.
    const DataFilter FP_filterCond0(ctrl, art.gleich());
    const FieldReference voranSchlussa = relativeRef("VoranSchlussa", {kCur, kCur, 1, kCur, 1, 1});
    const FieldReference voranSchlussaFilter0 =
        relativeRef("VoranSchlussa", {kCur, {1, 366}, 1, {1, 180}, 1, 1}, &FP_filterCond0);
    const ReferenceList voranSchlussaListe{voranSchlussa};
    const ReferenceList voranSchlussaFilter0Liste{voranSchlussaFilter0};
    frame.reportWhere(
        "VoranSchlussa", "10698b",
        "Die für die Ausschüttung für das vorangegangene Geschäftsjahr verwendeten Einkünfte (Zeile 313) müssen in "
        "allen Anlagen WAGE derselben Ertragskategorie, Unterkategorie und Anlegerart gleich sein ($#0$. Anleger).",
        [&](const IterationState& s) {
            // Only rows that have the amount themselves are tested, so their own value is among
            // those counted and a second different one is enough to report.
            return holds(ctrl.allGiven(s, voranSchlussaListe)) &&
                   holds(ctrl.compareNumbers(Greater, ctrl.numberOfDifferentNumbers(s, voranSchlussaFilter0Liste),
                                             IXORationalNumber("1")));
        });
}

}  // namespace tazu_invstg51feststellung_4
