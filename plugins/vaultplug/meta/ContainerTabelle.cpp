#include "meta/MetaTabellen.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using morvelrules_48_0::ContainerBeschreibung;

// path, MaxIndex, index fields, MaxUSB, Usb index field, annotations
const ContainerBeschreibung kContainer[] = {
    {"/TolkExtDatenhaltungCheck", 1, "", -1, "", nullptr},
    {"/TolkExtDatenhaltungCheck/Testabruf", 1, "", -1, "", nullptr},
    {"/TolkExtDatenhaltungCheck/TestabrufAntwort", 1, "", -1, "", nullptr},
    {"/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten", 1, "", -1, "", nullptr},
    {"/TolkExtDatenhaltungCheck/TestabrufAntwort/Belegeinheiten/Belegeinheit", 20, "", -1, "", nullptr},
    {"/TolkExtDatenhaltungCheck/Statusinformation", 1, "", -1, "", nullptr},
    {"/TolkExtDatenhaltungCheck/StatusinformationAntwort", 1, "", -1, "", nullptr},
    {"/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration", 1, "", -1, "", nullptr},
    {"/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Ansprechpartner", 1, "", -1, "", nullptr},
    {"/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Fingerprints", 1, "", -1, "", nullptr},
    {"/TolkExtDatenhaltungCheck/StatusinformationAntwort/Konfiguration/Fingerprints/Fingerprint", 3, "", -1, "",
     nullptr},
    {"/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken", 1, "", -1, "", nullptr},
    {"/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag", 7, "", -1, "", nullptr},
    {"/TolkExtDatenhaltungCheck/StatusinformationAntwort/Statistiken/Tag/Fehlerzaehler", 1, "", -1, "", nullptr},
    {nullptr, 0, "", -1, "", nullptr},
};

}  // namespace tazu_tolkextdatenhaltungcheck_1
