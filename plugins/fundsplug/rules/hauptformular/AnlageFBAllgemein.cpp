// The general part of Anlage FB: tax numbers, identifiers, entry and exit.
#include "rules/gemeinsam/Regelquelle.h"

namespace tazu_invstg51feststellung_4 {

namespace {

// The rows of this file's rules that test single statements.
// clang-format off
const Kettenregel kKettenregeln[] = {
    {"/FB/Allgemein/Regel_62", kFehlerRegel, Raum::anlegerAllgemein, "Steuernummer_0", "10062",
     "Die Steuernummer des Anlegers muss angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::fehlt, {"PLZOrtAusland"}},
      {Test::gegeben, {"AnlArt"}},
      {Test::text, {"AnlArt"}, {"4"}, {}, NotEqual},
      {Test::fehlt, {"Steuernummer_0"}}}},
    {"/FB/Allgemein/Regel_63", kFehlerRegel, Raum::anlegerAllgemein, "AnlArt", "10063",
     "Die Art des Anlegers muss angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::fehlt, {"AnlArt"}}}},
    {"/FB/Allgemein/Regel_64", kFehlerRegel, Raum::anlegerAllgemein, "IdNr", "10064",
     "Die Identifikationsnummer ist anzugeben, da es sich um eine natürliche Person handelt ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::fehlt, {"IdNr"}},
      {Test::gegeben, {"AnlArt"}},
      {Test::text, {"AnlArt"}, {"3"}}}},
    {"/FB/Allgemein/Regel_65", kFehlerRegel, Raum::anlegerAllgemein, "Namenszeile1", "10065",
     "Der Name des Anlegers muss angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::fehlt, {"Namenszeile1"}}}},
    {"/FB/Allgemein/Regel_66", kFehlerRegel, Raum::anlegerAllgemein, "Strasse_0", "10066",
     "Die Straße ist anzugeben ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::fehlt, {"Strasse_0"}}}},
    {"/FB/Allgemein/Regel_67", kFehlerRegel, Raum::anlegerAllgemein, "PLZ", "10067",
     "Es muss entweder die inländische Postleitzahl und der inländische Ort oder die ausländische "
     "Postleitzahl, der ausländische Ort und der ausländische Staat angegeben werden ($#0$. "
     "Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::fehlt, {"PLZ", "Ort", "PLZOrtAusland", "Staat"}}}},
    {"/FB/Allgemein/Regel_68", kFehlerRegel, Raum::anlegerAllgemein, "PLZ", "10068",
     "Die inländische Postleitzahl und der inländische Ort müssen stets gemeinsam angegeben werden "
     "($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::teilweise, {"PLZ", "Ort"}}}},
    {"/FB/Allgemein/Regel_69", kFehlerRegel, Raum::anlegerAllgemein, "PLZOrtAusland", "10069",
     "Die ausländische Postleitzahl, der ausländische Ort und der ausländische Staat müssen stets "
     "gemeinsam angegeben werden ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::teilweise, {"PLZOrtAusland", "Staat"}}}},
    {"/FB/Allgemein/Regel_674", kFehlerRegel, Raum::anlegerAllgemein, "IdNr", "10674",
     "Die Identifikationsnummer darf nicht angegeben werden, da es sich bei dem Anleger nicht um "
     "eine natürliche Person handelt ($#0$. Anleger).",
     {{Test::gegeben, {"IdNr"}},
      {Test::gegeben, {"AnlArt"}},
      {Test::text, {"AnlArt"}, {"3"}, {}, NotEqual}}},
    {"/FB/Allgemein/Regel_223", kFehlerRegel, Raum::anlegerAllgemein, "Steuernummer_0", "10223",
     "Die Steuernummer muss eindeutig sein ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::einesGegeben, {"Steuernummer_0"}},
      {Test::doppelt, {"Steuernummer_0", "Steuernummer_1"}}}},
    {"/FB/Allgemein/Regel_421", kFehlerRegel, Raum::anlegerAllgemein, "ISIN_0", "10421",
     "Die ISIN muss eindeutig sein ($#0$. Anleger).",
     {{Test::gegeben, {"/FB/Allgemein"}},
      {Test::einesGegeben, {"ISIN_0"}},
      {Test::doppelt, {"ISIN_0", "ISIN_1"}}}},
    {"/FB/Allgemein/Regel_425", kFehlerRegel, Raum::anlegerAllgemein, "SteuernummerAlt", "10425",
     "Die bisherige Steuernummer darf nicht der Steuernummer des Anlegers entsprechen ($#0$. Anleger).",
     {{Test::einesGegeben, {"SteuernummerAlt"}},
      {Test::einesGegeben, {"Steuernummer_0"}},
      {Test::doppelt, {"Steuernummer_0", "SteuernummerAlt"}}}},
    {"/FB/Allgemein/ErstmaligEintruendgAustr/Regel_699", kFehlerRegel, Raum::anleger, "Austritt", "10699",
     "Es wurde ein Austritt angegeben, jedoch wurde in Zeile 25 erklärt, dass im Geschäftsjahr "
     "Anleger keine Spezial-Investmentanteile veräußert haben ($#0$. Anleger).",
     {{Test::gegeben, {"Austritt"}},
      {Test::gegebenText, {"Rueckgabe"}, {"2"}},
      {Test::oder, {}, {},
       {{Test::fehlt, {"Verschmelzung"}},
        {Test::gegebenText, {"Verschmelzung"}, {"2"}}}}}},
};
// clang-format on

}  // namespace

// Steuernummer_0 is mandatory only for an investor without PLZOrtAusland whose AnlArt is given and
// differs from "4". AnlArt "3" without a tax number is reported, "4" is not. An empty AnlArt
// leaves this rule silent, since Regel_63 already reports it. As in the bodies below, the table
// position selects the rule, so rows and bodies must be moved together.
void R_tazu_invstg51feststellung_4::mvk_Regel_62(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[0]);
}

// Closes the gap that Regel_62 and Regel_64 leave open: both need AnlArt to decide, and stay
// silent without it.
void R_tazu_invstg51feststellung_4::mvk_Regel_63(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[1]);
}

// AnlArt "3" makes IdNr mandatory; Regel_674 forbids it for the other values. An investor with an
// AnlArt therefore gets at most one of the two messages.
void R_tazu_invstg51feststellung_4::mvk_Regel_64(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[2]);
}

// A plain presence test. The group test in front keeps an investor whose general part is not
// filled in from being reported for the name.
void R_tazu_invstg51feststellung_4::mvk_Regel_65(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[3]);
}

// Applies to domestic and foreign addresses alike, because neither PLZ nor PLZOrtAusland is
// consulted.
void R_tazu_invstg51feststellung_4::mvk_Regel_66(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[4]);
}

// Reports only when all four address fields are empty. PLZ alone already silences it, and the
// half-filled pair then falls to Regel_68.
void R_tazu_invstg51feststellung_4::mvk_Regel_67(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[5]);
}

// PLZ and Ort may be both given or both empty; only the mixed state is reported. The empty case
// belongs to Regel_67, which also accepts a foreign address in their place.
void R_tazu_invstg51feststellung_4::mvk_Regel_68(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[6]);
}

// The same pair test as Regel_68 for PLZOrtAusland and Staat. Postal code and town abroad share
// one field, so the three items named in the message are two fields here.
void R_tazu_invstg51feststellung_4::mvk_Regel_69(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[7]);
}

// The counterpart of Regel_64: an IdNr beside an AnlArt other than "3" is an error. It starts from
// the IdNr itself and not from the group, and without an AnlArt it makes no statement.
void R_tazu_invstg51feststellung_4::mvk_Regel_674(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[8]);
}

// Looks for the same number twice among the tax number fields of one investor, Steuernummer_0 and
// Steuernummer_1. The comparison with other investors is done by Regel_418.
void R_tazu_invstg51feststellung_4::mvk_Regel_223(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[9]);
}

// The check of Regel_223 applied to ISIN_0 and ISIN_1. It starts only when ISIN_0 is given;
// Regel_420 compares ISIN_0 between investors.
void R_tazu_invstg51feststellung_4::mvk_Regel_421(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[10]);
}

// Both numbers have to be given before they are compared, so an investor with only one of them is
// not reported. The message stands at SteuernummerAlt, the field that should differ from the
// current number.
void R_tazu_invstg51feststellung_4::mvk_Regel_425(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[11]);
}

// Runs over the investors with Raum::anleger, unlike the rows above it. An Austritt is reported
// when Rueckgabe is "2" and Verschmelzung is either empty or "2"; a Verschmelzung of "1" explains
// the exit and silences the rule.
void R_tazu_invstg51feststellung_4::mvk_Regel_699(MainValidatorController& ctrl, const Indizes& indexes) const {
    pruefeKette(ctrl, indexes, kKettenregeln[12]);
}

}  // namespace tazu_invstg51feststellung_4
