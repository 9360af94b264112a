/*
 * Makes the format records visible to the field table, which refers to them by address, and to the
 * tests. Fields with the same format share one record, so identity of the pointer matters: a
 * second record with equal contents would count as another format. The extern declarations also
 * give the const definitions in Formate.cpp external linkage. The numbers behind the declarations
 * are checked by a test and add up to 324 fields.
 */
#ifndef TAZU_INVSTG51FESTSTELLUNG_4_FORMATE_H
#define TAZU_INVSTG51FESTSTELLUNG_4_FORMATE_H

#include "ruleruntime/formats/FormatParameter.h"

// The format parameter records of the fields, one per distinct format;
// the comment names how many fields share it.
namespace tazu_invstg51feststellung_4 {

extern const morvelrules_48_0::VordefiniertParameter kFormatSteuernummer;  // 6
extern const morvelrules_48_0::JaParameter kFormatJa;  // 6
extern const morvelrules_48_0::DatumParameter kFormatDatum;  // 16
extern const morvelrules_48_0::JaNeinParameter kFormatJaNein;  // 16
extern const morvelrules_48_0::StringParameter kFormatText;  // 26
extern const morvelrules_48_0::StringParameter kFormatISIN;  // 3
extern const morvelrules_48_0::EnumerationParameter kFormatErmittlungAbsetzungsbetraege;  // 1
extern const morvelrules_48_0::EnumerationParameter kFormatTeilaussArt;  // 1
// Refuses zero; otherwise equal to kFormatAnteileNullErlaubt.
extern const morvelrules_48_0::ZahlParameter kFormatAnteile;  // 5
extern const morvelrules_48_0::StringParameter kFormatOffenlegungsnummer;  // 1
extern const morvelrules_48_0::StringParameter kFormatRegistriernummer;  // 1
extern const morvelrules_48_0::StringParameter kFormatWIdNr;  // 1
extern const morvelrules_48_0::VordefiniertParameter kFormatIdNr;  // 1
extern const morvelrules_48_0::ZahlParameter kFormatGanzzahl;  // 1
extern const morvelrules_48_0::StringParameter kFormatPLZ;  // 1
extern const morvelrules_48_0::EnumerationParameter kFormatAnlArt;  // 1
extern const morvelrules_48_0::ZahlParameter kFormatBetrag;  // 193
// Allows 16 characters instead of the 15 of kFormatBetrag: 12 digits, point and 2 decimals, plus
// the minus sign.
extern const morvelrules_48_0::ZahlParameter kFormatBetragMitVorzeichen;  // 17
extern const morvelrules_48_0::ZahlParameter kFormatAnteileNullErlaubt;  // 4
// Has 17 characters at most, one more than kFormatAnteileNullErlaubt, for the minus sign.
extern const morvelrules_48_0::ZahlParameter kFormatBetragJeAnteil;  // 10
extern const morvelrules_48_0::EnumerationParameter kFormatErtragsverwendung;  // 1
extern const morvelrules_48_0::EnumerationParameter kFormatErtragskategorie;  // 1
extern const morvelrules_48_0::EnumerationParameter kFormatErtragskategorieAlsZahl;  // 1
extern const morvelrules_48_0::EnumerationParameter kFormatUnterkategorie;  // 1
extern const morvelrules_48_0::EnumerationParameter kFormatAnlegerart;  // 1
// Expects the words true and false, where kFormatJaNein expects 1 and 2.
extern const morvelrules_48_0::JaNeinParameter kFormatWahrFalsch;  // 1
extern const morvelrules_48_0::VordefiniertParameter kFormatEMail;  // 1
extern const morvelrules_48_0::StringParameter kFormatRohtext;  // 1
extern const morvelrules_48_0::StringParameter kFormatText200;  // 2
extern const morvelrules_48_0::ZahlParameter kFormatDateigroesse;  // 1
extern const morvelrules_48_0::StringParameter kFormatDateibezeichnung;  // 1
extern const morvelrules_48_0::StringParameter kFormatDateiinhalt;  // 1

}  // namespace tazu_invstg51feststellung_4

#endif
