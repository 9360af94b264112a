#ifndef MORVELRULES_META_METAROWS_H
#define MORVELRULES_META_METAROWS_H

#include <cstdint>

#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/meta/MetaBeschreibung.h"

// Rows of the generated field tables. A row names its format by the
// parameter record alone: the record's type decides the format code that
// createFormatDefinition reads, so a record can never be paired with the
// code of another type, and a type without a code does not compile.
// Everything else a row may say sits in FeldOptionen.
namespace morvelrules_48_0 {

// The format code of each parameter record type. Left undefined for any
// other type, so that passing one to feldZeile fails at compile time.
template <typename Parameter>
struct FormatCodeVon;

template <>
struct FormatCodeVon<ZahlParameter> {
    static constexpr std::uint32_t code = 0;
};
template <>
struct FormatCodeVon<StringParameter> {
    static constexpr std::uint32_t code = 1;
};
template <>
struct FormatCodeVon<DatumParameter> {
    static constexpr std::uint32_t code = 2;
};
template <>
struct FormatCodeVon<DatumBereichParameter> {
    static constexpr std::uint32_t code = 3;
};
template <>
struct FormatCodeVon<JaParameter> {
    static constexpr std::uint32_t code = 4;
};
template <>
struct FormatCodeVon<JaNeinParameter> {
    static constexpr std::uint32_t code = 5;
};
template <>
struct FormatCodeVon<VordefiniertParameter> {
    static constexpr std::uint32_t code = 6;
};
template <>
struct FormatCodeVon<EnumerationParameter> {
    static constexpr std::uint32_t code = 7;
};
template <>
struct FormatCodeVon<OffeneEnumerationParameter> {
    static constexpr std::uint32_t code = 8;
};
template <>
struct FormatCodeVon<TabellenEnumerationParameter> {
    static constexpr std::uint32_t code = 9;
};

// Marks of EingefuegtKennzeichen. "J" and "P" both mark a field that the
// tax administration inserts; the frame refuses a client payload that
// carries one before it is validated.
namespace eingefuegtKennzeichen {
constexpr const char* kFrei = "";
constexpr const char* kJ = "J";
constexpr const char* kP = "P";
}  // namespace eingefuegtKennzeichen

// The properties of a field row beside number, name, path and format. Each
// starts at what a plain one-line field has; a row changes only what
// differs, by chaining the setters on FeldOptionen{}:
//
//   feldZeile(7, "Name", "/Kopf/Name", kText, FeldOptionen{}.pflicht().vordruckZeile("3"))
struct FeldOptionen {
    std::int32_t maxZeile = 1;
    const char* formatKennzeichen = "";
    const char* sonderdruck = "";
    const char* eingefuegtKennzeichen = eingefuegtKennzeichen::kFrei;
    bool ersteSeiteFeld = false;
    const char* vordruckZeilennummer = "0";  // line of the printed form
    bool transientField = false;             // read and checked, never written back
    bool explicitlyMandatory = false;
    const char* indexFieldRequired4SbKzQuery = nullptr;
    bool indexField = false;  // names the repetition of its container
    std::int32_t hierarchyLevel4UsbMapping = -1;
    const AnnotationsEintrag* annotationen = nullptr;  // ends with a null name

    constexpr FeldOptionen zeilen(std::int32_t anzahl) const {
        FeldOptionen o = *this;
        o.maxZeile = anzahl;
        return o;
    }
    constexpr FeldOptionen mitFormatKennzeichen(const char* kennzeichen) const {
        FeldOptionen o = *this;
        o.formatKennzeichen = kennzeichen;
        return o;
    }
    constexpr FeldOptionen mitSonderdruck(const char* druck) const {
        FeldOptionen o = *this;
        o.sonderdruck = druck;
        return o;
    }
    constexpr FeldOptionen eingefuegt(const char* kennzeichen) const {
        FeldOptionen o = *this;
        o.eingefuegtKennzeichen = kennzeichen;
        return o;
    }
    constexpr FeldOptionen ersteSeite() const {
        FeldOptionen o = *this;
        o.ersteSeiteFeld = true;
        return o;
    }
    constexpr FeldOptionen vordruckZeile(const char* nummer) const {
        FeldOptionen o = *this;
        o.vordruckZeilennummer = nummer;
        return o;
    }
    constexpr FeldOptionen transient() const {
        FeldOptionen o = *this;
        o.transientField = true;
        return o;
    }
    constexpr FeldOptionen pflicht() const {
        FeldOptionen o = *this;
        o.explicitlyMandatory = true;
        return o;
    }
    constexpr FeldOptionen mitSbKzAbfrageIndex(const char* indexFeld) const {
        FeldOptionen o = *this;
        o.indexFieldRequired4SbKzQuery = indexFeld;
        return o;
    }
    constexpr FeldOptionen alsIndexFeld() const {
        FeldOptionen o = *this;
        o.indexField = true;
        return o;
    }
    constexpr FeldOptionen mitUsbEbene(std::int32_t ebene) const {
        FeldOptionen o = *this;
        o.hierarchyLevel4UsbMapping = ebene;
        return o;
    }
    constexpr FeldOptionen annotiert(const AnnotationsEintrag* eintraege) const {
        FeldOptionen o = *this;
        o.annotationen = eintraege;
        return o;
    }
};

// One field row. The format record must outlive the table; in generated
// tables both are namespace-scope constants. The second template parameter
// only removes the function from overload resolution for a type without a
// format code.
template <typename Parameter, typename = decltype(FormatCodeVon<Parameter>::code)>
constexpr FeldBeschreibung feldZeile(std::int32_t interneNr, const char* uniqueName, const char* pfad,
                                     const Parameter& format, const FeldOptionen& optionen = FeldOptionen{}) {
    return FeldBeschreibung{interneNr,
                            uniqueName,
                            pfad,
                            optionen.maxZeile,
                            FormatCodeVon<Parameter>::code,
                            &format,
                            optionen.formatKennzeichen,
                            optionen.sonderdruck,
                            optionen.eingefuegtKennzeichen,
                            optionen.ersteSeiteFeld,
                            optionen.vordruckZeilennummer,
                            optionen.transientField,
                            optionen.explicitlyMandatory,
                            optionen.indexFieldRequired4SbKzQuery,
                            optionen.indexField,
                            optionen.hierarchyLevel4UsbMapping,
                            0,
                            nullptr,
                            0,
                            nullptr,
                            optionen.annotationen};
}

// The record that ends a field table: its path is null.
constexpr FeldBeschreibung feldTabellenEnde() {
    return FeldBeschreibung{-1,  nullptr, nullptr, 0,     0,  nullptr, nullptr, nullptr, nullptr, false, nullptr,
                            false, false, nullptr, false, -1, 0,       nullptr, 0,       nullptr, nullptr};
}

}  // namespace morvelrules_48_0

#endif
