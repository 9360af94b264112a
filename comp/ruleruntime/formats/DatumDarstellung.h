/*
 * Declares a converter that takes its settings in the constructor and offers const methods
 * afterwards, so one object can serve many conversions. In the conversion methods muster and
 * trenner describe the XML form, and the display form is derived from them and the stored
 * settings.
 */
#ifndef MORVELRULES_FORMATS_DATUMDARSTELLUNG_H
#define MORVELRULES_FORMATS_DATUMDARSTELLUNG_H

#include <string>
#include <vector>

namespace morvelrules_48_0 {

class DarstellungsInformation;
class DatumToken;
// A forward declaration is enough although formatParts takes this type by value, because the full
// type is needed only where the function is defined or called.
class TeilbekanntesDatum;

// The caller's display form of dates: separator, order of the parts,
// optional leading zeros and the separator of ranges. Converts single dates
// and ranges between the XML form and that display form.
class DatumDarstellung {
public:
    // Throws UngueltigeDarstellungsInformationException for settings that do
    // not fit together.
    DatumDarstellung(int defaultJahr, const DarstellungsInformation& information);

    std::string displayPattern(const std::string& muster) const;
    bool appendsTrailingDot(const std::string& muster) const;
    std::string toInternal(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    std::string toDisplay(const std::string& wert, const std::string& muster, bool teilbekannt) const;
    // jahr is used when the source pattern has day and month but no year; toInternal passes
    // defaultJahr for it.
    std::string convertToInternal(const std::string& wert, const std::string& muster, bool teilbekannt,
                                  int jahr) const;
    std::string convertToDisplay(const std::string& wert, const std::string& muster, bool teilbekannt,
                                 int jahr) const;
    // variante matters when the end would lie before the begin: 1 moves the end to the next year,
    // 2 the begin to the previous one.
    std::string rangeToInternal(const std::string& wert, const std::string& muster, const std::string& trenner,
                                int variante) const;
    std::string rangeToDisplay(const std::string& wert, const std::string& muster, const std::string& trenner,
                               int variante) const;
    std::string rangeSeparatorOr(const std::string& standard) const;
    int displayLength(const std::string& muster) const;
    int displayLengthPlain(const std::string& muster) const;
    int rangeDisplayLength(const std::string& muster, const std::string& trenner) const;
    int rangeDisplayLengthPlain(const std::string& muster, const std::string& trenner) const;

private:
    std::string formatParts(TeilbekanntesDatum datum, const std::string& zielMuster, int jahr) const;
    std::string convert(const std::string& wert, const std::string& quelle, const std::string& ziel,
                        bool teilbekannt, int jahr) const;
    void jahreFuerBereich(const std::string& a, const std::string& b, const std::string& muster, bool schlusspunkt,
                          int variante, int& jahrBeginn, int& jahrEnde) const;

    // Holds "null" when not set; empty means that the parts follow each other directly.
    std::string DatumTrenner;
    std::string DatumBereichTrenner;
    // Empty when no order was set, otherwise three entries. The tokens are not owned and must
    // outlive this object.
    std::vector<const DatumToken*> DatumReihenfolge;
    // True only for the setting "j", and the constructor then guarantees a nonempty DatumTrenner.
    bool DatumNullenOptional = false;
    int defaultJahr;
};

}  // namespace morvelrules_48_0

#endif
