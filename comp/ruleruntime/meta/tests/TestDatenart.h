/*
 * Describes a small data type in constant tables and builds a working model from them. The field
 * rows point to parameter blocks and annotation lists, the container rows give the limits of each
 * group, and TestartMeta hands these tables to the model, then adds the writer, the reader and the
 * legal characters. The tables carry no length and end with a null entry, which must stay last
 * when rows are added. The validation tests rely on the limits set here.
 */
#ifndef MORVELRULES_META_TESTS_TESTDATENART_H
#define MORVELRULES_META_TESTS_TESTDATENART_H

// A small data type described the way the generated code describes one:
// a header group, a repeating person group with a nested repeating account
// group, and fields of several formats.
//
//   /Kopf            (1)   Name: string 1..10, Datum: date
//   /Person          (3)   Betrag: money, Art: enumeration A/B, IdNr,
//                          Notiz: transient string
//   /Person/Konto    (2)   Nummer: digits, up to 2 rows
//   /Anhaenge        (1)   /Anhaenge/Anhang (5): Datei (raw content)
//   /Usbgruppe       (1)   Wert: string; up to 3 Usb numbers

#include <memory>

#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/meta/EXMLReader.h"
#include "ruleruntime/meta/EXMLWriter.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/MetaBeschreibung.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"

namespace morvelrules_48_0 {
namespace test {

namespace testart {

// Kennung has a name without a value; the end is the entry in which both are null.
inline const AnnotationsEintrag kDatenartAnnotationen[] = {{"Quelle", "Test"}, {"Kennung", nullptr}, {nullptr, nullptr}};
inline const AnnotationsEintrag kPersonAnnotationen[] = {{"Quelle", "Person"}, {nullptr, nullptr}};
inline const AnnotationsEintrag kBetragAnnotationen[] = {{"Quelle", "Betrag"}, {"Einheit", "EUR"}, {nullptr, nullptr}};

inline const DatenartBeschreibung kDatenart = {
    "48_0", ',', "Testart", 2024, 2024, "1", "Test", "3", "", false,
    false, "Testart", "", "http://test.invalid/testart", "1", "http://test.invalid/anhaenge", true,
    kDatenartAnnotationen};

// The second column is the highest group index and the fourth the highest Usb number, -1 where the
// group has none: /Person/Konto allows index 2 but not 3, /Usbgruppe allows Usb 3 but not 4.
inline const ContainerBeschreibung kContainer[] = {
    {"/Kopf", 1, "", -1, "", nullptr},
    {"/Person", 3, "", -1, "", kPersonAnnotationen},
    {"/Person/Konto", 2, "", -1, "", nullptr},
    {"/Anhaenge", 1, "", -1, "", nullptr},
    {"/Anhaenge/Anhang", 5, "", -1, "", nullptr},
    {"/Usbgruppe", 1, "", 3, "", nullptr},
    {nullptr, 0, nullptr, 0, nullptr, nullptr}};

// At most 10 characters, so the 12 of "Maximilian M" are too many.
inline const StringParameter kName = {1, 10, 1, 10, "", "", false, false};
inline const DatumParameter kDatum = {"dd.MM.yyyy", true, 0};
inline const ZahlParameter kBetrag = {false, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
inline const char* const kArtWerte[] = {"A", "B", nullptr};
inline const EnumerationParameter kArt = {"", kArtWerte, nullptr, nullptr, nullptr, ""};
inline const VordefiniertParameter kIdNr = {11, 11, "IDNr"};
inline const StringParameter kNummer = {1, 8, 1, 8, "[0-9]+", "", false, false};
inline const StringParameter kNotiz = {1, 20, 1, 20, "", "", true, false};
inline const StringParameter kDatei = {1, -1, 1, -1, "", "", true, true};

// Takes the address of param, so it needs a named object that lives as long as the table. The
// format code has to fit that object's type: 1 goes with StringParameter, 2 with DatumParameter, 6
// with VordefiniertParameter and 7 with EnumerationParameter.
#define TESTART_FELD(nr, unique, pfad, zeilen, code, param, transient) \
    {nr, unique, pfad, zeilen, code, &param, "", "", "", false, "", transient, false, nullptr, false, 0, 0, nullptr, 0, nullptr, nullptr}

// Person_Betrag is written out in full because the macro sets the last member, the annotations, to
// null.
inline const FeldBeschreibung kFelder[] = {
    TESTART_FELD(1, "Kopf_Name", "/Kopf/Name", 1, 1, kName, false),
    TESTART_FELD(2, "Kopf_Datum", "/Kopf/Datum", 1, 2, kDatum, false),
    {3, "Person_Betrag", "/Person/Betrag", 1, 0, &kBetrag, "", "", "", false, "", false, false, nullptr,
     false, 0, 0, nullptr, 0, nullptr, kBetragAnnotationen},
    TESTART_FELD(4, "Person_Art", "/Person/Art", 1, 7, kArt, false),
    TESTART_FELD(5, "Person_IdNr", "/Person/IdNr", 1, 6, kIdNr, false),
    TESTART_FELD(6, "Konto_Nummer", "/Person/Konto/Nummer", 2, 1, kNummer, false),
    TESTART_FELD(7, "Person_Notiz", "/Person/Notiz", 1, 1, kNotiz, true),
    TESTART_FELD(8, "Anhang_Datei", "/Anhaenge/Anhang/Datei", 1, 1, kDatei, false),
    TESTART_FELD(9, "Usb_Wert", "/Usbgruppe/Wert", 1, 1, kName, false),
    {0, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, false, nullptr, false, false, nullptr,
     false, 0, 0, nullptr, 0, nullptr, nullptr}};

#undef TESTART_FELD

inline const FeldBeschreibung* const kFeldTabellen[] = {kFelder, nullptr};

}  // namespace testart

// The data type's meta object, as the generated code builds one.
class TestartMeta {
public:
    TestartMeta()
        : model(testart::kDatenart, testart::kFeldTabellen, testart::kContainer, nullptr) {
        // The writer is built from the model itself, so this can only follow the model's
        // construction.
        model.setXMLWriter(std::make_unique<EXMLWriter>(model));
        model.setXMLReader(std::make_unique<EXMLReader>("Testart", "", false, "", true, false));
        LegalCharSet chars{u'\n', u'\r', u'\x20AC', u'\xE4', u'\xF6', u'\xFC', u'\xDF'};
        // Adds the printable ASCII characters; a control character such as \x01 stays outside the
        // set and fails the character test.
        for (char16_t c = 32; c <= 126; ++c) chars.insert(c);
        model.getMetaDataValidierung()->setLegalChars(chars);
    }
    MetaDatenartVZApp model;
};

}  // namespace test
}  // namespace morvelrules_48_0

#endif
