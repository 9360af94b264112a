/*
 * Declares the keys under which formal findings are reported, so that code names a member instead
 * of repeating a literal. A misspelt member stops the build, whereas a misspelt literal would just
 * fail to match at run time. The strings are ordinary static objects, and their construction order
 * relative to statics in other source files is not guaranteed. Code that runs during static
 * initialisation should therefore not read them.
 */
#ifndef MORVELRULES_FORMATS_IFORMALEFEHLERCONSTANTS_H
#define MORVELRULES_FORMATS_IFORMALEFEHLERCONSTANTS_H

#include <string>

namespace morvelrules_48_0 {

// The error keys of formal findings, built once at load time.
class IFormaleFehlerConstants {
public:
    // Virtual so that an object of a derived class can be destroyed through this type; the keys
    // themselves need no instance.
    virtual ~IFormaleFehlerConstants() = default;

    // Each key is only declared here and needs exactly one definition in a source file. A new
    // declaration without one compiles but fails to link as soon as the key is used.
    static const std::string datumFalsch;
    static const std::string datumFormatFalsch;
    static const std::string datumBereichDatumFalsch;
    static const std::string datumBereichFormatFalsch;
    static const std::string datumBereichNichtGueltig;
    static const std::string datumBereichTrennerFehlt;
    static const std::string datumBereichAnfangVor1960;
    static const std::string datumBereichEndeNachVZPlusEins;
    static const std::string datumBereichEndeVorAnfang;
    static const std::string datumBereichUmfasstMehrAlsEinJahr;
    static const std::string falscheAnzahlIndices;
    static const std::string feldJaFalsch;
    static const std::string feldJaNeinFalsch;
    static const std::string feldLeer;
    static const std::string feldUnbekannt;
    static const std::string fuehrendesBlank;
    static const std::string nachfolgendesBlank;
    static const std::string wertZuLang;
    static const std::string wertNurLeerzeichen;
    // Begins with a capital letter, unlike the other keys; C++ names are case-sensitive, so it
    // must be written this way.
    static const std::string ZeichenNichtImZeichensatz;
    static const std::string keinUsbAngegeben;
    static const std::string usbAngegebenBeiMaxUsbNull;
    static const std::string zuGrosserUsb;
    static const std::string zuKleinerUsb;
    static const std::string zuGrosseKontextnummer;
    static const std::string zuKleineKontextnummer;
    static const std::string zuGrosseLfdNummer;
    static const std::string zuKleineLfdNummer;
    static const std::string zuGrosseZeile;
    static const std::string zuKleineZeile;
    static const std::string uniqueIndex;
    static const std::string mandatoryField;
    static const std::string solitaryIndex;
    static const std::string stringFalschesMuster;
    static const std::string stringMitNewline;
    static const std::string stringZuKurz;
    static const std::string stringZuLang;
    static const std::string zahlMitPlus;
    static const std::string zahlHatUngueltigeZeichen;
    static const std::string stelligkeitZuLang;
    static const std::string zahlNullEnthaeltVorzeichen;
    static const std::string zahlIstNull;
    static const std::string zahlMitVorzeichen;
    static const std::string zahlHatDezimalTrenner;
    static const std::string zahlOhneDezimalTrenner;
    static const std::string zahlFalscheAnzahlNachkommastellen;
    static const std::string zahlZuvieleVorkommastellen;
    static const std::string zahlHatFuehrendeNullen;
    static const std::string zahlZuKurz;
    static const std::string zahlZuLang;
    static const std::string zahlZuKlein;
    static const std::string zahlZuGross;
    static const std::string formalePruefung;
    static const std::string pflichtFeldNichtVorhanden;
    static const std::string pflichtFeldPruefung;
    // Kept apart from the key for an invalid number because IFormatDefinition::check answers 2 for
    // it instead of 1. A caller can thus tell a formally valid test number from a real error.
    static const std::string testIDNummer;
    // The keys from here on name the kind of value that failed, not the cause. For a verifier's
    // finding the cause lies in its error id, which selects the text together with the key.
    static const std::string ungueltigeEmail;
    static const std::string ungueltigeBIC;
    static const std::string ungueltigeIBAN;
    static const std::string ungueltigesDatumMMJJ;
    static const std::string ungueltigesDatumTTMMJJ;
    static const std::string ungueltigeIDNummer;
    static const std::string ungueltigeUStIDNr;
    static const std::string ungueltigeSteuernummer;
    static const std::string ungueltigesEinheitswertAktenzeichen;
    static const std::string ungueltigeBundesfinanzamtsnummer;
    static const std::string ungueltigesLaenderkuerzel;
    static const std::string ungueltigeBundessteuernummer;
    static const std::string ungueltigeDeutscheUStIDNr;
    static const std::string ungueltigeWirtschaftsIdentifikationsnummer;
};

}  // namespace morvelrules_48_0

#endif
