// Participations in partnerships and funds, cross-border tax arrangements,
// the supplementary information and the tax adviser on form InvSt 1.
#include "rules/gemeinsam/Regelquelle.h"
#include "rules/hauptformular/Beteiligungsregel.h"
#include "rules/hauptformular/Eindeutigkeit.h"

namespace tazu_invstg51feststellung_4 {

using namespace hauptformular;

namespace {

// The rows of the participations' rules, in the order of the bodies below.
const Beteiligungsregel kBeteiligungen[] = {
    {"/InvSt1/Weiteres/PersG/PG/Regel_55",
     kHinweisRegel,
     Beteiligungsfrage::Gemeinsam,
     nullptr,
     {"PG_Name", "PG_StNr", nullptr},
     "PG_StNr",
     "10055",
     "Die Bezeichnung und die Steuernummer der Beteiligung an der Personengesellschaft sind gemeinsam anzugeben."},
    {"/InvSt1/Weiteres/PersG/Regel_55a",
     kFehlerRegel,
     Beteiligungsfrage::Eindeutig,
     "/InvSt1/Weiteres/PersG",
     {"PG_StNr", nullptr, nullptr},
     "PG_StNr",
     "10055a",
     "Bei zwei oder mehr Beteiligungen an Personengesellschaften wurde dieselbe Steuernummer angeben ($#3$. "
     "Beteiligung)."},
    {"/InvSt1/Weiteres/Spezial/SPIF/Regel_56",
     kHinweisRegel,
     Beteiligungsfrage::Gemeinsam,
     nullptr,
     {"SPIF_Name", "SPIF_StNr", "SPIF_ISIN"},
     "SPIF_Name",
     "10056",
     "Die Bezeichnung, die ISIN und die Steuernummer der Beteiligung an dem Spezial-Investmentfonds oder dem "
     "Altersvorsorgevermögenfonds sind gemeinsam anzugeben."},
    {"/InvSt1/Weiteres/Spezial/Regel_56a",
     kFehlerRegel,
     Beteiligungsfrage::Eindeutig,
     "/InvSt1/Weiteres/Spezial",
     {"SPIF_ISIN", nullptr, nullptr},
     "SPIF_ISIN",
     "10056a",
     "Bei zwei oder mehr Beteiligungen an Spezial-Investmentfonds und Altersvorsorgevermögenfonds wurde dieselbe ISIN "
     "angeben ($#3$. Beteiligung)."},
    {"/InvSt1/Weiteres/Spezial/Regel_56b",
     kFehlerRegel,
     Beteiligungsfrage::Eindeutig,
     "/InvSt1/Weiteres/Spezial",
     {"SPIF_StNr", nullptr, nullptr},
     "SPIF_StNr",
     "10056b",
     "Bei zwei oder mehr Beteiligungen an Spezial-Investmentfonds und Altersvorsorgevermögenfonds wurde dieselbe "
     "Steuernummer angeben ($#3$. Beteiligung)."},
    {"/InvSt1/Weiteres/PersG/PG/Regel_701",
     kFehlerRegel,
     Beteiligungsfrage::Fehlt,
     nullptr,
     {"PG_StNr", "PG_Name", nullptr},
     "PG_Name",
     "10701",
     "Der Name der Beteiligung an der Personengesellschaft ist anzugeben."},
    {"/InvSt1/Weiteres/Spezial/SPIF/Regel_702",
     kFehlerRegel,
     Beteiligungsfrage::Fehlt,
     nullptr,
     {"SPIF_StNr", "SPIF_ISIN", nullptr},
     "SPIF_ISIN",
     "10702",
     "Der Name der Beteiligung an dem Spezial-Investmentfonds oder dem Altersvorsorgevermögenfonds ist anzugeben."},
};

// The rows of the rules on the tax arrangements, the supplementary information and the tax
// adviser that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/InvSt1/GrenzueberschrSteuergestaltung/StG/Regel_57", kFehlerRegel, Raum::steuergestaltungen, "RegNr", "10057",
     "Die Registriernummer und die Offenlegungsnummer sind stets gemeinsam anzugeben ($#2$. "
     "Steuergestaltung).",
     {{Test::teilweise, {"RegNr", "Offenlegungsnummer"}}}},
    {"/InvSt1/GrenzueberschrSteuergestaltung/StG/Regel_58", kFehlerRegel, Raum::steuergestaltungen, "NochNichtVorliegen", "10058",
     "Die Angabe, dass noch keine Registriernummer und Offenlegungsnummer vorliegen, und die "
     "Bezeichnung der Steuergestaltung sind stets gemeinsam anzugeben ($#2$. Steuergestaltung).",
     {{Test::teilweise, {"NochNichtVorliegen", "Beschreibung"}}}},
    {"/InvSt1/GrenzueberschrSteuergestaltung/StG/Regel_59", kFehlerRegel, Raum::steuergestaltungen, "NochNichtVorliegen", "10059",
     "Wenn eine Registriernummer und/oder Offenlegungsnummer angegeben wurde, darf nicht die "
     "Aussage getroffen werden, dass noch keine dieser Nummer vorliegt ($#2$. Steuergestaltung).",
     {{Test::einesGegeben, {"RegNr", "Offenlegungsnummer"}},
      {Test::gegeben, {"NochNichtVorliegen"}}}},
    {"/InvSt1/Qualifiz/Regel_60", kHinweisRegel, Raum::formular, "ErgaenzendeAngaben", "10060",
     "Sie haben ergänzende Angaben eingetragen, die das Finanzamt prüfen wird. Diese Eintragung "
     "ist nur zu machen, wenn über die Angaben im Formular hinaus weitere oder abweichende Angaben "
     "oder Sachverhalte berücksichtigt werden sollen.",
     {{Test::gegeben, {"ErgaenzendeAngaben", "ErgaenzendeAngabenText"}}}},
    {"/InvSt1/Schluss/Steuerberater/Regel_61", kFehlerRegel, Raum::steuerberater, "StB_Namenzeile1", "10061",
     "Der Name des steuerlichen Beraters sowie dessen Straße, Hausnummer, PLZ und Ort sind stets "
     "gemeinsam anzugeben.",
     {{Test::gegeben, {"/InvSt1/Schluss/Steuerberater"}},
      {Test::einesFehlt, {"StB_Namenzeile1", "Strasse_1", "PLZOrt"}}}},
    {"/InvSt1/Qualifiz/Regel_672", kFehlerRegel, Raum::formular, "ErgaenzendeAngaben", "10672",
     "Die Angabe, dass über die Angaben in der Feststellungserklärung hinaus weitere oder "
     "abweichende Angaben oder Sachverhalte zu berücksichtigen sind, und die ergänzenden Angaben "
     "zur Feststellungserklärung sind stets gemeinsam anzugeben.",
     {{Test::teilweise, {"ErgaenzendeAngaben", "ErgaenzendeAngabenText"}}}},
};
// clang-format on

// A number of a cross-border tax arrangement that no two arrangements may
// share.
struct Steuergestaltungsnummer {
    // Path of the rule itself, handed to the RuleFrame. The group whose arrangements are compared
    // is the same in both rows and stands in pruefeSteuergestaltungsnummer instead.
    const char* pfad;
    // Serves twice: its values are compared between the arrangements, and it is the field the
    // report points at. It has to be a field of a single arrangement, since the reference built
    // from it carries kCur in the layer that repeats.
    const char* feld;
    // In both rows the digits 10 followed by the rule's number, so 10703 belongs to Regel_703.
    const char* id;
    // The placeholder $#2$ stands for the position of the arrangement. Its digit has to match the
    // layer that pruefeSteuergestaltungsnummer caps with cappedCount(2, 99); the participations
    // lie one layer deeper and use $#3$.
    const char* text;
};

// The bodies at the end pick these rows by fixed index, 0 for Regel_703 and 1 for Regel_704. A row
// put in between would silently make a body run the wrong rule, so a new one belongs at the end.
const Steuergestaltungsnummer kSteuergestaltungsnummern[] = {
    {"/InvSt1/GrenzueberschrSteuergestaltung/Regel_703", "Offenlegungsnummer", "10703",
     "Bei zwei oder mehr grenzüberschreitenden Steuergestaltungen wurde dieselbe Offenlegungsnummer angeben ($#2$. "
     "Steuergestaltung)."},
    {"/InvSt1/GrenzueberschrSteuergestaltung/Regel_704", "RegNr", "10704",
     "Bei zwei oder mehr grenzüberschreitenden Steuergestaltungen wurde dieselbe Registriernummer angeben ($#2$. "
     "Steuergestaltung)."},
};

// Runs one row as an error rule; the row has no RuleKind because both numbers are checked as
// kFehlerRegel. The function sets up the positions, names the group and the field in it, and
// leaves the comparison and the report to meldeWiederholteWerte, which the participations'
// uniqueness rules use as well.
void pruefeSteuergestaltungsnummer(MainValidatorController& ctrl, const std::vector<long>& indexes,
                                   const Steuergestaltungsnummer& zeile) {
    // The frame comes first because the cap on the number of arrangements in the next statement is
    // asked from it.
    RuleFrame frame(ctrl, zeile.pfad, kFehlerRegel);
    // Lower and upper bounds of the positions, layer by layer. After the leading kAlle they follow
    // the references {1, 1, kCur, 1}: just the third of those layers runs, from 1 to the number of
    // arrangements, at most 99. With 4 arrangements the upper bound is {kAlle, 1, 1, 4, 1}. If
    // restrictTo answers false for the indexes asked for, the rule ends here without a report.
    if (!frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, 99), 1}).restrictTo(indexes))
        return;
    // Absolute and without kCur, so the group stays the same whichever arrangement is being
    // visited. It has to span all arrangements, or there would be nothing to compare a number
    // with.
    const ReferenceList gruppeListe{absoluteRef("/InvSt1/GrenzueberschrSteuergestaltung", {1, 1})};
    // kCur stands in the third layer, the one that repeats, and so ties the field to the
    // arrangement being visited.
    const ReferenceList feldListe{relativeRef(zeile.feld, {1, 1, kCur, 1})};
    // The 3 is the place of kCur in {1, 1, kCur, 1} counted from one, while cappedCount and the
    // placeholder $#2$ count the same layer from zero. If the form gains or loses a layer, all
    // three have to move together.
    meldeWiederholteWerte(frame, &gruppeListe, true, feldListe, 3, zeile.feld, zeile.id, zeile.text);
}

}  // namespace

// A hint when just one of name and tax number is given. It is reported on PG_StNr even if the name
// is the one missing. A tax number without a name also raises the error of Regel_701; a name
// without a tax number raises this hint alone.
void R_tazu_invstg51feststellung_4::mvk_Regel_55(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBeteiligung(ctrl, indexes, kBeteiligungen[0]);
}

// Compares tax numbers within the partnerships alone. The row names one group and one field, so a
// number that also occurs among the special investment funds is not noticed here.
void R_tazu_invstg51feststellung_4::mvk_Regel_55a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBeteiligung(ctrl, indexes, kBeteiligungen[1]);
}

// The row with three fields: one or two of them given raise the hint, none or all three do not.
// With name and ISIN given and the tax number missing, the report still points at SPIF_Name.
void R_tazu_invstg51feststellung_4::mvk_Regel_56(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBeteiligung(ctrl, indexes, kBeteiligungen[2]);
}

// Shares its group with Regel_56b but compares the ISIN. Two funds with the same ISIN and
// different tax numbers are reported here and not there.
void R_tazu_invstg51feststellung_4::mvk_Regel_56a(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBeteiligung(ctrl, indexes, kBeteiligungen[3]);
}

// Same list as Regel_56a, compared by tax number. The two rules are separate rows because an
// Eindeutig row compares felder[0] alone, not a combination of fields.
void R_tazu_invstg51feststellung_4::mvk_Regel_56b(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBeteiligung(ctrl, indexes, kBeteiligungen[4]);
}

// Stands at index 5, behind the rows of Regel_56a and Regel_56b, since the table follows the order
// of these bodies. The order of its two fields matters: the tax number is the one that must be
// given, the name the one that must be absent.
void R_tazu_invstg51feststellung_4::mvk_Regel_701(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBeteiligung(ctrl, indexes, kBeteiligungen[5]);
}

void R_tazu_invstg51feststellung_4::mvk_Regel_702(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeBeteiligung(ctrl, indexes, kBeteiligungen[6]);
}

// The tests of a row describe the faulty state, not the allowed one. Here it is one of RegNr and
// Offenlegungsnummer without the other; an arrangement with both or with neither passes.
void R_tazu_invstg51feststellung_4::mvk_Regel_57(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Couples the statement that no numbers exist yet with the description, again in both directions:
// either one alone is an error.
void R_tazu_invstg51feststellung_4::mvk_Regel_58(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// Two tests joined: at least one number is given, and so is the statement that none exists. An
// arrangement with RegNr, NochNichtVorliegen and Beschreibung but no Offenlegungsnummer fails here
// and in Regel_57, while Regel_58 stays quiet.
void R_tazu_invstg51feststellung_4::mvk_Regel_59(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// A hint for a complete entry: the mark and its text are both given. Regel_672 reads the same two
// fields and raises an error when just one is given, so the two rules do not report together, and
// with both fields empty neither does.
void R_tazu_invstg51feststellung_4::mvk_Regel_60(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// The first test asks for the adviser's block as a whole. Without it a form with no adviser would
// be reported, since all three fields are missing there too. Once the block is given, one missing
// field among name, street and town is enough, and the report goes to the name field whichever is
// missing.
void R_tazu_invstg51feststellung_4::mvk_Regel_61(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// Index 5 although the rule number is far from that of Regel_61 before it: the index follows the
// table, not the number. This is the error that goes with the hint of Regel_60.
void R_tazu_invstg51feststellung_4::mvk_Regel_672(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

// Row 0, the disclosure numbers. Two arrangements that share both of their numbers fail here and
// in Regel_704, because each number is compared by itself.
void R_tazu_invstg51feststellung_4::mvk_Regel_703(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeSteuergestaltungsnummer(ctrl, indexes, kSteuergestaltungsnummern[0]);
}

// Row 1, the registration numbers. Whether RegNr comes with its Offenlegungsnummer is the matter
// of Regel_57, not of this comparison.
void R_tazu_invstg51feststellung_4::mvk_Regel_704(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeSteuergestaltungsnummer(ctrl, indexes, kSteuergestaltungsnummern[1]);
}

}  // namespace tazu_invstg51feststellung_4
