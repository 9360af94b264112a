#include "ProbeDatenart.h"

#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/meta/EXMLReader.h"
#include "ruleruntime/meta/EXMLWriter.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"

namespace tazu_probe_1 {

using namespace morvelrules_48_0;

namespace {

const AnnotationsEintrag kDatenartAnnotationen[] = {{"TOLK_DV", "1"}, {nullptr, nullptr}};
const AnnotationsEintrag kKeineTolkFelder[] = {{"KEINE_TOLK_NUTZDATEN_FELDER", "1"}, {nullptr, nullptr}};

const DatenartBeschreibung kDatenart = {
    "48.0.0", '.', "Probe", 0, 2000, "1", "tazu", "1.0", "", false, true, "Probe", "2.0",
    "http://tazu.example/probe/v1", "2", "http://tazu.example/anhaenge/v2", true, kDatenartAnnotationen};

const StringParameter kText = {1, 255, 1, 255, nullptr, nullptr, false, false};
const StringParameter kLang = {0, 100000000, 0, 100000000, nullptr, nullptr, true, false};
const char* const kRechtsformen[] = {"GmbH", "", "AG", nullptr};
const OffeneEnumerationParameter kRechtsform = {20, kRechtsformen};

FeldBeschreibung feld(std::int32_t nr, const char* unique, const char* pfad, const void* format,
                      const char* eingefuegt, bool ersteSeite, const char* zeile, bool pflicht,
                      const AnnotationsEintrag* annotationen = nullptr, std::uint32_t formatCode = 1) {
    return FeldBeschreibung{nr,      unique, pfad,    1,     formatCode, format,  "",      "",   eingefuegt,
                            ersteSeite, zeile, false, pflicht, nullptr, false, -1,    0,    nullptr,
                            0,       nullptr, annotationen};
}

const FeldBeschreibung kFelder[] = {
    feld(1, "Name_1", "/Probe/Allgemein/Name", &kText, "", true, "3", true),
    feld(2, "Bemerkung_2", "/Probe/Allgemein/Bemerkung", &kText, "", false, "0", false),
    feld(3, "Intern_3", "/Probe/Allgemein/Intern", &kText, "J", false, "", false),
    feld(4, "AnlegerNr_4", "/Probe/Anleger/Nr", &kText, "", false, "", false),
    feld(5, "AnlegerName_5", "/Probe/Anleger/Name", &kText, "", false, "12", false),
    feld(6, "Dateiinhalt_6", "/Probe/Anhang/Dateiinhalt", &kLang, "", false, "", false),
    feld(7, "Dateigroesse_7", "/Probe/Anhang/Dateigroesse", &kText, "", false, "", false),
    feld(8, "Geheim_8", "/Probe/Allgemein/Geheim", &kText, "", false, "", false, kKeineTolkFelder),
    feld(9, "Rechtsform_9", "/Probe/Anleger/Rechtsform", &kRechtsform, "", false, "", false, nullptr, 8),
    feld(10, "Abrede_10", "/Probe/Allgemein/Abrede", &kRechtsform, "", false, "", false, nullptr, 8),
    FeldBeschreibung{0, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, false, nullptr, false, false,
                     nullptr, false, 0, 0, nullptr, 0, nullptr, nullptr},
};
const FeldBeschreibung* const kFeldTabellen[] = {kFelder, nullptr};

const ContainerBeschreibung kContainer[] = {
    {"/Probe", 1, "", -1, "", nullptr},
    {"/Probe/Allgemein", 1, "", -1, "", nullptr},
    {"/Probe/Anleger", 5, "Nr", -1, "", nullptr},
    {"/Probe/Anhang", 3, "", -1, "", nullptr},
    {"/Probe/Leer", 1, "", -1, "", nullptr},
    {nullptr, 0, "", -1, "", nullptr},
};

LegalCharSet legaleZeichen() {
    LegalCharSet zeichen{10, 13};
    for (char16_t c = 32; c < 127; ++c)
        zeichen.insert(c);
    for (char16_t c = 0xC0; c <= 0xFF; ++c)
        zeichen.insert(c);
    return zeichen;
}

class ProbeMeta {
public:
    ProbeMeta() : modell(kDatenart, kFeldTabellen, kContainer, nullptr) {
        modell.setXMLWriter(std::make_unique<EXMLWriter>(modell));
        modell.setXMLReader(std::make_unique<EXMLReader>("Probe", "", true, "Probe", false, true));
        modell.getMetaDataValidierung()->setLegalChars(legaleZeichen());
    }
    MetaDatenartVZApp modell;
};

} // namespace

const IMetaDatenartVZApp& probeMeta() {
    static const ProbeMeta meta;
    return meta.modell;
}

} // namespace tazu_probe_1
