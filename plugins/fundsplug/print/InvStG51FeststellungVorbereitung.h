#ifndef TAZU_INVSTG51FESTSTELLUNG_VORBEREITUNG_H
#define TAZU_INVSTG51FESTSTELLUNG_VORBEREITUNG_H

#include "tazu/print2/FormatFixationExternalClass.h"

#include <string>
#include <vector>

namespace tazu::invstg51feststellung {

// The fixation class of the fund declaration's print: names the plug-in
// and its version, runs the standard fixation and exports what the
// template prints besides the fields: tax-office name, sub-case, the
// fund's designation, the tax number in its Land's layout, one sender
// block (the tax adviser, or else the representative) and the fiscal year.
// The print engine creates it by name once per PDF and deletes it; it
// keeps nothing between calls.
class InvStG51FeststellungVorbereitung : public print2::FormatFixationExternalClass {
public:
    void fixate(print2::FormatState& state, std::vector<std::string> names, print2::SimplyTypedMap& configuration,
                print2::SimplyTypedMap& exports) override;
    void finalize(print2::FormatState& state) override;
};

}  // namespace tazu::invstg51feststellung

#endif
