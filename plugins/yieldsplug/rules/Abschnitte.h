#ifndef TAZU_KAPESTINVSTG_JAHRESVERS_2024_ABSCHNITTE_H
#define TAZU_KAPESTINVSTG_JAHRESVERS_2024_ABSCHNITTE_H

#include <string>

// The five income sections of the registration and the amount lines they
// hold. Each section has three lines (groups P50_Nr1, P50_Nr1_P33_1_3,
// P50_Nr1_P33_4) of four amounts; the unique name of an amount is the
// line's stem, the part and the section's suffix, so "P50Abs1S2Nr1St_3" is
// the tax of line P50_Nr1 of the first interim distribution. Veraeusserung
// has a fourth line P50_Nr2 whose names carry no suffix.
namespace tazu_kapestinvstg_jahresvers_2024 {

struct Abschnitt {
    const char* pfad;    // "/KapEStInvStG/KapEStAnm/Schlussausschuettung"
    const char* suffix;  // "_0"
};

constexpr Abschnitt kSchlussausschuettung{"/KapEStInvStG/KapEStAnm/Schlussausschuettung", "_0"};
constexpr Abschnitt kThesaurierung{"/KapEStInvStG/KapEStAnm/Thesaurierung", "_1"};
constexpr Abschnitt kVeraeusserung{"/KapEStInvStG/KapEStAnm/Veraeusserung", "_2"};
constexpr Abschnitt kZwischenausschuettung1{"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1", "_3"};
constexpr Abschnitt kZwischenausschuettung2{"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2", "_4"};

// The sections in the order the sums over all of them list their lines.
constexpr const Abschnitt* kAbschnitteSummenfolge[] = {&kSchlussausschuettung, &kZwischenausschuettung1,
                                                       &kZwischenausschuettung2, &kThesaurierung, &kVeraeusserung};

constexpr int kZeilen = 3;
constexpr const char* kGruppen[kZeilen] = {"P50_Nr1", "P50_Nr1_P33_1_3", "P50_Nr1_P33_4"};
constexpr const char* kStaemme[kZeilen] = {"P50Abs1S2Nr1", "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4",
                                           "P50Abs1S2Nr1iVmP33Abs4undP6Abs5"};

// The parts of a line: income before exemption, base after exemption,
// withholding tax, solidarity surcharge.
constexpr const char* kVorAbstandnahme = "_VorAbstandnahme";
constexpr const char* kBasis = "";
constexpr const char* kSteuer = "St";
constexpr const char* kZuschlag = "Sz";

inline std::string betrag(int zeile, const char* teil, const Abschnitt& abschnitt) {
    return std::string(kStaemme[zeile]) + teil + abschnitt.suffix;
}

inline std::string gruppenPfad(int zeile, const Abschnitt& abschnitt) {
    return std::string(abschnitt.pfad) + "/" + kGruppen[zeile];
}

}  // namespace tazu_kapestinvstg_jahresvers_2024

#endif
