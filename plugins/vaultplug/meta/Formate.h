/*
 * Makes the format records visible to the field table, where several rows may name the same one.
 * Changing a record therefore changes the check of every field that uses it: kFormatAnzahl alone
 * serves eight rows.
 */
#ifndef TAZU_TOLKEXTDATENHALTUNGCHECK_1_FORMATE_H
#define TAZU_TOLKEXTDATENHALTUNGCHECK_1_FORMATE_H

#include "ruleruntime/formats/FormatParameter.h"

// The format parameter records of the fields, one per distinct format.
namespace tazu_tolkextdatenhaltungcheck_1 {

extern const morvelrules_48_0::StringParameter kFormatFehlerGesamt;   // root "Fehler"
extern const morvelrules_48_0::StringParameter kFormatText255Umbruch;
extern const morvelrules_48_0::StringParameter kFormatText1000Umbruch;
extern const morvelrules_48_0::StringParameter kFormatText255;
// Exactly 32 digits or lower-case letters, with "l" left out of the alphabet.
extern const morvelrules_48_0::StringParameter kFormatTolkId;
extern const morvelrules_48_0::StringParameter kFormatUuid;
extern const morvelrules_48_0::StringParameter kFormatDruckbar250;
extern const morvelrules_48_0::StringParameter kFormatDruckbar64;
extern const morvelrules_48_0::StringParameter kFormatHex64;
extern const morvelrules_48_0::StringParameter kFormatHttpsUrl;
extern const morvelrules_48_0::StringParameter kFormatEMail;
// Length 3 to 18: "0" plus two digits at the least, "+49" plus 15 digits at the most.
extern const morvelrules_48_0::StringParameter kFormatTelefon;
// 31 pairs with a colon and one without: 31 * 3 + 2 = 95 characters.
extern const morvelrules_48_0::StringParameter kFormatFingerprint;
extern const morvelrules_48_0::EnumerationParameter kFormatStatus;
extern const morvelrules_48_0::EnumerationParameter kFormatDateityp;
extern const morvelrules_48_0::ZahlParameter kFormatAnzahl;
extern const morvelrules_48_0::DatumParameter kFormatDatum;
extern const morvelrules_48_0::DatumParameter kFormatDatumZeit;

}  // namespace tazu_tolkextdatenhaltungcheck_1

#endif
