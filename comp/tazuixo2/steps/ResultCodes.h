#ifndef TAZU_IXO2_STEPS_RESULTCODES_H
#define TAZU_IXO2_STEPS_RESULTCODES_H

namespace tazu::ixo2 {

// Result codes of the frame. 0, HINWEISE and FEHLER let a step list go on;
// every other code is fatal.
namespace rc {
constexpr int OK = 0;
constexpr int LAUFZEITFEHLER = 610001001;   // reading a payload, printing
constexpr int FEHLER = 610001002;           // check errors found
constexpr int HINWEISE = 610001003;         // only hints found
constexpr int KEINE_AUSWAHLLISTE = 610001008;
constexpr int VERZEICHNIS = 610001014;
constexpr int INKONSISTENT = 610001017;
constexpr int TESTDATUM_ECHTFALL = 610001019;
constexpr int DATENTEIL_ZU_GROSS = 610001026;
constexpr int INTERN = 610001032;
constexpr int EMPFAENGER_BUFA = 610001038;
constexpr int VERSION_UNPASSEND = 610001044;
constexpr int DATEIPFAD = 610001053;
constexpr int EMPFAENGER_LAND = 610001528;
constexpr int TESTDATUM_UNLESBAR = 610001861;
constexpr int NICHT_ANGEBOTEN = 610001863;
constexpr int TICKET_MEHRFACH = 610001865;
constexpr int EMPFAENGER = 610001869;
constexpr int KEIN_READER = 610301001;
constexpr int UNLESBAR = 610301006;
constexpr int EINGEFUEGT = 610301106;
constexpr int MEHRERE_NUTZDATEN = 610301109;
constexpr int NUR_EIN_BLOCK = 610301110;
constexpr int ZU_VIELE_BLOECKE = 610301115;
constexpr int TOLK_NICHT_ZUGELASSEN = 610301170;
constexpr int TOLK_KEINE_TOLKID = 610301171;
constexpr int TOLK_TOLKID = 610301172;
constexpr int TOLK_VERIFIKATIONSID = 610301173;
constexpr int TOLK_REFERENZID = 610301174;
constexpr int TOLK_REFERENZID_VERBOTEN = 610301175;
constexpr int TOLK_REFERENZID_MEHRFACH = 610301176;
constexpr int ANHAENGE_ZUSATZINFO = 610301200;
constexpr int KEIN_DATENTEIL = 610301252;
constexpr int PDF_NICHT_SCHREIBBAR = 610501004;
} // namespace rc

// True exactly for 0, 610001003 and 610001002.
bool isContinuableResult(int code);

// Combines by severity 0 < 610001003 < 610001002 < fatal; the first fatal
// code is never replaced.
int combineResults(int accumulated, int next);

} // namespace tazu::ixo2

#endif
