#ifndef MORVELRULES_FORMATS_FORMATDEFINITIONZAHL_H
#define MORVELRULES_FORMATS_FORMATDEFINITIONZAHL_H

#include <string>

#include "ruleruntime/core/RationalNumber.h"
#include "ruleruntime/formats/FormatParameter.h"
#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/formats/NumberShape.h"

namespace morvelrules_48_0 {

// Numbers and money amounts ("Zahl", "GeldBetragOhneCent",
// "GeldBetragMitCent"): sign, separator, decimal places, digits before the
// separator, leading zeros, length and value range.
class FormatDefinitionZahl : public IFormatDefinition {
public:
    explicit FormatDefinitionZahl(const ZahlParameter& parameter);

    // Takes a well-formed valid value in one pass over its characters and
    // leaves every other value to checkStepByStep.
    int check(const FeldWertPruefung& pruefung, const IMetaDataValidierung& meta) const override;
    // The check with each of its tests in turn for every value, the one
    // finding and the answer check gives; for tests that compare both.
    int checkStepByStep(const FeldWertPruefung& pruefung) const;
    const boost::any& getParameter(const std::string& key) const override;
    std::string getDefaultValue(const IMetaDataValidierung& meta,
                                const DarstellungsInformation& information) const override;
    int getFeldtyp() const override { return 0; }
    std::string convert(const std::string& wert, const DarstellungsEinstellungen& einstellungen, bool zurAnzeige,
                        const IDefdatenSteuernummer* defdaten) const override;
    int compare(const std::string& a, const std::string& b) const override;

    bool isNurMinusVorzeichen() const { return NurMinusVorzeichen; }
    const std::string& getArt() const { return art; }

private:
    enum class Spalte { Zahl, OhneCent, MitCent };
    int textNummer(const std::string& key) const;
    std::string erzeugeFehlertext(int nummer, char trenner, const FeldWertPruefung& pruefung) const;
    int melde(const std::string& key, char trenner, const FeldWertPruefung& pruefung) const;
    // True only where every test of checkStepByStep passes; false where one
    // fails or where the one pass cannot tell.
    bool passesAtOnce(const std::string& v, char trenner) const;

    bool NurMinusVorzeichen;
    bool NullErlaubt;
    bool FuehrendeNullenErlaubt;
    int Vorkommastellen;
    int Nachkommastellen;
    int NachkommastellenBis;
    int MinLaengeVorgabe;
    int MaxLaengeVorgabe;
    bool IstGeldBetrag;
    std::string MinWertText;
    std::string MaxWertText;
    // The counts of decimal places and digits are ones a one-pass count
    // answers exactly as the shapes below do.
    bool einfacheStellen;
    RationalNumber MinWert;
    RationalNumber MaxWert;
    std::string art;
    Spalte spalte;

    // Index 0 for the decimal point, 1 for the decimal comma.
    NumberShape genauMuster[2];
    NumberShape optionalMuster[2];
    NumberShape bereichMuster[2];
    NumberShape vorkommaMuster;
    std::string nullen;

    boost::any feldtypWert;
    boost::any nachkommastellenWert;
    boost::any minLaengeWert;
    boost::any maxLaengeWert;
};

}  // namespace morvelrules_48_0

#endif
