#ifndef TAZU_INVSTG51FESTSTELLUNG_4_RULES_BESTEUERUNGSGRUNDLAGEN_ITERATIONSRAEUME_H
#define TAZU_INVSTG51FESTSTELLUNG_4_RULES_BESTEUERUNGSGRUNDLAGEN_ITERATIONSRAEUME_H

#include <vector>

#include "ruleruntime/core/RuleFrame.h"

// The positions the tax-basis rules visit, set on the rule's frame and
// restricted to the rule's index context. Both answer false when the context
// lies outside the bounds: the rule then does nothing.
namespace tazu_invstg51feststellung_4 {

// Every existing Anleger (at most 150) times its Anlagen ATV (at most 366).
inline bool anlegerUndAnlagen(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& indexes)
{
    using morvelrules_48_0::kAlle;
    return frame
        .instanceSpace({kAlle, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1, 1, 1})
        .restrictTo(indexes);
}

// The same, and within each Anlage ATV every income row (at most 180).
inline bool anlegerAnlagenUndZeilen(morvelrules_48_0::RuleFrame& frame, const std::vector<long>& indexes)
{
    using morvelrules_48_0::kAlle;
    return frame
        .instanceSpace({kAlle, 1, 1, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, 150), frame.cappedCount(1, 366), 1,
                                                   frame.cappedCount(3, 180), 1, 1})
        .restrictTo(indexes);
}

}  // namespace tazu_invstg51feststellung_4

#endif
