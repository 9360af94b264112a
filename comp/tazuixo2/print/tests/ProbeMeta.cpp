/*
 * Builds the metadata of a small form data type from constant tables and hands it out through a
 * validator. The tables are chained by address: field rows point to their format parameters, the
 * table list points to the field rows, and the constructor passes that list, the containers and
 * the data type row to one metadata object.
 */
#include "ProbeMeta.h"

#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/meta/MetaBeschreibung.h"
#include "ruleruntime/meta/MetaDatenartVZApp.h"

namespace tazu::print2::testing {

namespace {

namespace mr = morvelrules_48_0;

const mr::StringParameter kText = {1, 255, 1, 255, nullptr, nullptr, false, false};
const mr::DatumParameter kDatum = {"yyyyMMdd", false, 0};
const mr::JaNeinParameter kJaNein = {"1", "2"};
// Values and texts pair up by position, "1" with "Einzelperson" and "2" with "Gesellschaft", so a
// new entry goes into both arrays at the same place, before the nullptr.
const char* const kRechtsformWerte[] = {"1", "2", nullptr};
const char* const kRechtsformTexte[] = {"Einzelperson", "Gesellschaft", nullptr};
const mr::EnumerationParameter kRechtsform = {"ungueltig", kRechtsformWerte, kRechtsformTexte, nullptr, nullptr, ""};
const char* const kKontoArten[] = {"B", "A", nullptr};
// One array serves as values and as texts, so each code is its own text; B is listed before A.
const mr::EnumerationParameter kKontoArt = {"ungueltig", kKontoArten, kKontoArten, nullptr, nullptr, "A"};
const mr::ZahlParameter kNummer = {false, true, false, -1, 0, -1, -1, 1, -1, 5, false, "", ""};
const mr::ZahlParameter kBetrag = {false, true, false, -1, 2, -1, -1, 1, -1, 15, true, "", ""};

// Takes the six columns that differ between rows and gives the rest one shared value. The format
// is an untyped pointer, so the caller has to pair code and parameter struct correctly, such as 7
// with an EnumerationParameter.
constexpr mr::FeldBeschreibung feld(std::int32_t nr, const char* name, const char* pfad, std::uint32_t code,
                                    const void* format, bool indexField) {
    return mr::FeldBeschreibung{nr,    name,    pfad,  9,     code,    format, "",      "",      "",   false, "0",
                                false, false, nullptr, indexField, -1, 0, nullptr, 0, nullptr, nullptr};
}

const mr::FeldBeschreibung kFelder[] = {
    feld(1, "Name_1", "/Probe/Allgemeines/Name", 1, &kText, false),
    feld(2, "Beginn_2", "/Probe/Allgemeines/Beginn", 2, &kDatum, false),
    feld(3, "Zustimmung_3", "/Probe/Allgemeines/Zustimmung", 5, &kJaNein, false),
    feld(4, "Rechtsform_4", "/Probe/Allgemeines/Rechtsform", 7, &kRechtsform, false),
    feld(5, "Nr_5", "/Probe/Anleger/Nr", 0, &kNummer, true),
    feld(6, "Betrag_6", "/Probe/Anleger/Betrag", 0, &kBetrag, false),
    feld(7, "Art_7", "/Probe/Konto/Art", 7, &kKontoArt, true),
    feld(8, "Saldo_8", "/Probe/Konto/Saldo", 0, &kBetrag, false),
    feld(-1, nullptr, nullptr, 1, nullptr, false),
};
const mr::FeldBeschreibung* const kFeldTabellen[] = {kFelder, nullptr};

// A repeated group names its index field by full path, which has to match a row of kFelder with
// indexField set, here Nr_5 and Art_7.
const mr::ContainerBeschreibung kContainer[] = {
    {"/Probe", 1, "", -1, "", nullptr},
    {"/Probe/Allgemeines", 1, "", -1, "", nullptr},
    {"/Probe/Anleger", 9, "/Probe/Anleger/Nr", -1, "", nullptr},
    {"/Probe/Konto", 9, "/Probe/Konto/Art", -1, "", nullptr},
    {nullptr, 0, "", -1, "", nullptr},
};

const mr::DatenartBeschreibung kDatenart = {
    "48.0.0", ',', "Probe", 2023, 2023, "1", "tazu", "1.0", "", true, true, "Probe", "2.0",
    "http://tazu.example/probe", "1", "http://tazu.example/anhaenge", true, nullptr};

} // namespace

ProbeValidator::ProbeValidator()
    : meta_(std::make_unique<mr::MetaDatenartVZApp>(kDatenart, kFeldTabellen, kContainer, nullptr)) {}

ProbeValidator::~ProbeValidator() = default;

// The validator keeps ownership, so the pointer is valid only as long as the validator lives.
const mr::IMetaDatenartVZApp* ProbeValidator::getMetaDaten() const {
    return meta_.get();
}

} // namespace tazu::print2::testing
