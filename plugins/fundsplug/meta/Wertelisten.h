#ifndef TAZU_INVSTG51FESTSTELLUNG_4_WERTELISTEN_H
#define TAZU_INVSTG51FESTSTELLUNG_4_WERTELISTEN_H

// The value lists of the enumeration formats: the values a payload carries
// and, in the same order, the texts shown for them. Each list ends with a
// null pointer.
namespace tazu_invstg51feststellung_4 {

extern const char* const kWerteErmittlungAbsetzungsbetraege[];
extern const char* const kAnzeigeErmittlungAbsetzungsbetraege[];
extern const char* const kWerteTeilaussArt[];
extern const char* const kAnzeigeTeilaussArt[];
extern const char* const kWerteAnlArt[];
extern const char* const kAnzeigeAnlArt[];
extern const char* const kWerteErtragsverwendung[];
extern const char* const kAnzeigeErtragsverwendung[];
extern const char* const kWerteErtragskategorie[];
extern const char* const kAnzeigeErtragskategorie[];
extern const char* const kWerteErtragskategorieAlsZahl[];
extern const char* const kAnzeigeErtragskategorieAlsZahl[];
extern const char* const kWerteUnterkategorie[];
extern const char* const kAnzeigeUnterkategorie[];
extern const char* const kWerteAnlegerart[];
extern const char* const kAnzeigeAnlegerart[];

}  // namespace tazu_invstg51feststellung_4

#endif
