#include "meta/MetaTabellen.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

using morvelrules_48_0::ContainerBeschreibung;

// Nothing repeats: every group occurs at most once. In the order in which
// the rule groups run.
// path, MaxIndex, index fields, MaxUSB, Usb index field, annotations
const ContainerBeschreibung kContainer[] = {
    {"/KapEStInvStG", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/Allg_Ang", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/Allg_Ang/Investmentfonds", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/Allg_Ang/Vertreter", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Schlussausschuettung", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Schlussausschuettung/P50_Nr1", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Schlussausschuettung/P50_Nr1_P33_1_3", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Schlussausschuettung/P50_Nr1_P33_4", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/P50_Nr1", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/P50_Nr1_P33_1_3", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_1/P50_Nr1_P33_4", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/P50_Nr1", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/P50_Nr1_P33_1_3", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Zwischenausschuettung_2/P50_Nr1_P33_4", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Thesaurierung", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Thesaurierung/P50_Nr1", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Thesaurierung/P50_Nr1_P33_1_3", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Thesaurierung/P50_Nr1_P33_4", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Veraeusserung", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Veraeusserung/P50_Nr1", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Veraeusserung/P50_Nr1_P33_1_3", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Veraeusserung/P50_Nr1_P33_4", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/Veraeusserung/P50_Nr2", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/KapEStAnm/AbzufuehrendeAbzugsbetraege", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/Anm_Zahlung_P31_3", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/Anm_Zahlung_P31_3/P31_3", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/Zerlegungsdaten", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/Zerlegungsdaten/Einzel", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/Zerlegungsdaten/Sum", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/Erg_Ang", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/Schlusserklaerung", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/Schlusserklaerung/Berater", 1, "", -1, "", nullptr},
    {"/KapEStInvStG/Schlusserklaerung/Berater/Mitwirkung", 1, "", -1, "", nullptr},
    {nullptr, 0, "", -1, "", nullptr},
};

}  // namespace tazu_kapestinvstg_jahresvers_2024
