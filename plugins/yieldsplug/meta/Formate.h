/*
 * Declares the format records that are defined once in Formate.cpp and shared by the fields, so
 * changing one record changes the format of each field that uses it. The counts beside the names
 * add up to 123, which agrees with the 123 fields of kFelder; moving a field to another record
 * therefore changes two counts.
 */
#ifndef TAZU_KAPESTINVSTG_JAHRESVERS_2024_FORMATE_H
#define TAZU_KAPESTINVSTG_JAHRESVERS_2024_FORMATE_H

#include "ruleruntime/formats/FormatParameter.h"

// The format parameter records of the fields, one per distinct format;
// the comment names how many fields share it.
namespace tazu_kapestinvstg_jahresvers_2024 {

extern const morvelrules_48_0::JaParameter kFormatJa;                       // 5
extern const morvelrules_48_0::StringParameter kFormatWID;                  // 1
extern const morvelrules_48_0::VordefiniertParameter kFormatSteuernummer;   // 2
extern const morvelrules_48_0::EnumerationParameter kFormatBArt;            // 1
extern const morvelrules_48_0::StringParameter kFormatText72;               // 3
extern const morvelrules_48_0::StringParameter kFormatISIN;                 // 1
extern const morvelrules_48_0::StringParameter kFormatTelefon;              // 2
extern const morvelrules_48_0::VordefiniertParameter kFormatEMail;          // 2
extern const morvelrules_48_0::StringParameter kFormatBaFinID;              // 1
extern const morvelrules_48_0::DatumParameter kFormatJahr;                  // 1
extern const morvelrules_48_0::EnumerationParameter kFormatMonat;           // 1
extern const morvelrules_48_0::StringParameter kFormatGeschaeftsjahr;       // 2
extern const morvelrules_48_0::DatumParameter kFormatDatum;                 // 11
// One minus sign and 12 digits give the maximum length of 13.
extern const morvelrules_48_0::ZahlParameter kFormatBetragOhneCent;         // 39
// Twelve digits, the separator and two decimals make 15 characters, and a minus sign makes 16. The
// minimum of 4 is the length of 0.00.
extern const morvelrules_48_0::ZahlParameter kFormatBetragMitCent;          // 14
extern const morvelrules_48_0::DatumBereichParameter kFormatZeitraum;       // 2
extern const morvelrules_48_0::ZahlParameter kFormatAnzahl;                 // 1
extern const morvelrules_48_0::ZahlParameter kFormatBetragOhneCentPositiv;  // 11
extern const morvelrules_48_0::ZahlParameter kFormatBetragMitCentPositiv;   // 3
// The total is held to 15 although a minus sign is allowed, so a negative amount has room for 11
// digits before the separator: -12345678901.23 is 1 + 11 + 1 + 2 = 15 characters.
extern const morvelrules_48_0::ZahlParameter kFormatZerlegungsbetrag;       // 18
extern const morvelrules_48_0::StringParameter kFormatText256;              // 1
extern const morvelrules_48_0::StringParameter kFormatText50;               // 1

}  // namespace tazu_kapestinvstg_jahresvers_2024

#endif
