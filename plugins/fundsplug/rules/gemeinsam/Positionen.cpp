/*
 * Builds the lower and upper index vectors for each kind of position and hands them to the rule
 * frame as its space. Slot 0 holds kAlle and slot k the index on layer k, so a repeated layer runs
 * from 1 to its upper bound and a single layer from 1 to 1. cappedCount takes the layer counted
 * from 0, one less than the slot it fills. The functions returning bool pass on what restrictTo
 * answers for the outer vector; the void ones set a plain space and restrict nothing.
 */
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
constexpr int kZwischenausschuettungen = 25;
constexpr int kSteuergestaltungen = 99;

// Each existing repetition (at most hoechstens) of a repeated group on the
// third layer of form InvSt 1 or of the attachments.
bool wiederholungen(RuleFrame& frame, const std::vector<long>& outer, int hoechstens)
{
    return frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, 1, 1, frame.cappedCount(2, hoechstens), 1})
        .restrictTo(outer);
}

}  // namespace

bool eintraege(RuleFrame& frame, const std::vector<long>& outer, int einzelneSchichten)
{
    // Five slots stand for kAlle, /FB, /AT, /EK and /Eintragung, and each single layer below adds
    // one. With einzelneSchichten 2 the upper vector is {kAlle, investors, Anlagen, 1, entries, 1,
    // 1}.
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
    // The rows repeat on slot 6, so their count is asked of layer 5.
    return frame
        .instanceSpace({kAlle, 1, 1, 1, 1, 1, 1, 1},
                       {kAlle, frame.cappedCount(0, kAnleger), frame.cappedCount(1, kAnlagenATV), 1,
                        frame.cappedCount(3, kEintragungen), 1, frame.cappedCount(5, kAufteilungsZeilen), 1})
        .restrictTo(outer);
}

void formular(RuleFrame& frame, int einzelneSchichten)
{
    // For einzelneSchichten 3 this gives {kAlle, 1, 1, 1}; the same vector as both bounds leaves
    // one position.
    std::vector<int> stelle(1 + einzelneSchichten, 1);
    stelle[0] = kAlle;
    frame.plainSpace(stelle, stelle);
}

bool zwischenausschuettungen(RuleFrame& frame, const std::vector<long>& outer)
{
    return wiederholungen(frame, outer, kZwischenausschuettungen);
}

bool steuergestaltungen(RuleFrame& frame, const std::vector<long>& outer)
{
    return wiederholungen(frame, outer, kSteuergestaltungen);
}

bool anleger(RuleFrame& frame, const std::vector<long>& outer, int einzelneSchichten)
{
    std::vector<int> lower(2 + einzelneSchichten, 1);
    std::vector<int> upper(2 + einzelneSchichten, 1);
    lower[0] = upper[0] = kAlle;
    upper[1] = frame.cappedCount(0, kAnleger);
    return frame.instanceSpace(std::move(lower), std::move(upper)).restrictTo(outer);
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

bool bilanzstichtage(RuleFrame& frame, const std::vector<long>& outer)
{
    // The date layer runs to a fixed 5 without asking cappedCount, unlike the investor layer.
    return frame.instanceSpace({kAlle, 1, 1, 1, 1}, {kAlle, frame.cappedCount(0, kAnleger), 1, 5, 1}).restrictTo(outer);
}

bool einzelneAnhaenge(RuleFrame& frame, const std::vector<long>& outer)
{
    return wiederholungen(frame, outer, kAnhaenge);
}

void anhaengeGesamt(RuleFrame& frame) { formular(frame, 4); }

}  // namespace tazu_invstg51feststellung_4::gemeinsam
