#include "rules/gemeinsam/Positionen.h"

namespace tazu_invstg51feststellung_4::gemeinsam {

using namespace morvelrules_48_0;

namespace {

// The schema maxima of the repeated layers.
constexpr int kAnleger = 150;
constexpr int kAnlagenATV = 366;
constexpr int kEintragungen = 180;
constexpr int kAufteilungsZeilen = 15;
constexpr int kAnhaenge = 20;

}  // namespace

bool eintraege(RuleFrame& frame, const std::vector<long>& outer, int einzelneSchichten)
{
    std::vector<int> lower(5 + einzelneSchichten, 1);
    std::vector<int> upper(5 + einzelneSchichten, 1);
    lower[0] = upper[0] = kAlle;
    upper[1] = frame.cappedCount(0, kAnleger);
    upper[2] = frame.cappedCount(1, kAnlagenATV);
    upper[4] = frame.cappedCount(3, kEintragungen);
    return frame.instanceSpace(std::move(lower), std::move(upper)).restrictTo(outer);
}

bool aufteilungsZeilen(RuleFrame& frame, const std::vector<long>& outer)
{
    return frame
        .instanceSpace({kAlle, 1, 1, 1, 1, 1, 1, 1},
                       {kAlle, frame.cappedCount(0, kAnleger), frame.cappedCount(1, kAnlagenATV), 1,
                        frame.cappedCount(3, kEintragungen), 1, frame.cappedCount(5, kAufteilungsZeilen), 1})
        .restrictTo(outer);
}

bool anleger(RuleFrame& frame, const std::vector<long>& outer)
{
    return frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, kAnleger), 1, 1, 1})
        .restrictTo(outer);
}

bool anlagenGruppe(RuleFrame& frame, const std::vector<long>& outer)
{
    return frame
        .instanceSpace({kAlle, 1, 1, 1, 1},
                       {kAlle, frame.cappedCount(0, kAnleger), frame.cappedCount(1, kAnlagenATV), 1, 1})
        .restrictTo(outer);
}

bool anlagenATV(RuleFrame& frame, const std::vector<long>& outer)
{
    return frame
        .instanceSpace({kAlle, 1, 1, 1, 1, 1},
                       {kAlle, frame.cappedCount(0, kAnleger), frame.cappedCount(1, kAnlagenATV), 1, 1, 1})
        .restrictTo(outer);
}

bool einzelneAnhaenge(RuleFrame& frame, const std::vector<long>& outer)
{
    return frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, kAnhaenge), 1})
        .restrictTo(outer);
}

void anhaengeGesamt(RuleFrame& frame) { frame.plainSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, 1, 1}); }

}  // namespace tazu_invstg51feststellung_4::gemeinsam
