#ifndef MORVELRULES_FORMATS_DATUMBEREICHTEILUNG_H
#define MORVELRULES_FORMATS_DATUMBEREICHTEILUNG_H

#include <string>
#include <utility>

#include "ruleruntime/formats/TeilbekanntesDatum.h"

namespace morvelrules_48_0 {

// The text before and after the first separator; both the whole value when
// the separator does not occur; with an empty separator the two halves.
std::pair<std::string, std::string> splitBereich(const std::string& wert, const std::string& trenner);

// Whether the end lies strictly before the begin, both completed with the
// year 2000; false when either half does not parse.
bool endeVorBeginn(const std::string& beginn, const std::string& ende, const std::string& muster, bool schlusspunkt);

// Begin and end of a range value as partly known dates under the display
// pattern; ranges of day and month only get the year, and a range across
// the turn of the year is placed by the variant (1: end in the next year,
// 2: begin in the previous year).
std::pair<TeilbekanntesDatum, TeilbekanntesDatum> splitDatumBereich(const std::string& wert,
                                                                    const std::string& trenner,
                                                                    const std::string& anzeigeMuster,
                                                                    bool schlusspunkt, int jahr, int variante);

}  // namespace morvelrules_48_0

#endif
