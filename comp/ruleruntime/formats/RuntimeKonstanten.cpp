/*
 * Holds the definitions of shared text constants. They are initialised at run time, so static
 * initialisers in other translation units must not rely on them being ready.
 */
#include "ruleruntime/formats/RuntimeKonstanten.h"

namespace morvelrules_48_0 {

const std::string RuntimeKonstanten::Pfeil = "->";
const std::string RuntimeKonstanten::PunktWert = ".Wert";
const std::string RuntimeKonstanten::IndexAuf = "index(";
const std::string RuntimeKonstanten::FeldWertPlatzhalter = "$<fieldName>.Value$";
// The doubled backslashes are C++ escapes; the expression matches texts such as "#12-1", with a
// digit needed on both sides of the sign.
const std::string RuntimeKonstanten::RelativerIndex = "#\\d+[+-]\\d+";
const std::string RuntimeKonstanten::PersonA = "steuerpflichtige Person/Ehemann/Person A";
const std::string RuntimeKonstanten::PersonB = "Ehefrau/Person B";
const std::string RuntimeKonstanten::Rohwert = "X";
const std::string RuntimeKonstanten::Jahresmuster = "yyyy";
const std::string RuntimeKonstanten::KeinUsb = std::to_string(-2);
const std::string RuntimeKonstanten::SemantischerIndex = std::to_string(-4);
const std::string RuntimeKonstanten::Schluesselebene = std::to_string(-6);

}  // namespace morvelrules_48_0
