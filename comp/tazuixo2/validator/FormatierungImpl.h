/*
 * Holds a tax-number layout as four integers and four strings, all by value, and serves them
 * through the runtime's formatting interface. A default-built object reports 0 and empty strings
 * until load fills it, and load returns to that state when the host has no layout.
 */
#ifndef TAZU_IXO2_VALIDATOR_FORMATIERUNGIMPL_H
#define TAZU_IXO2_VALIDATOR_FORMATIERUNGIMPL_H

#include "ruleruntime/formats/IFormatierung.h"
#include "tazu/plugin2/iface/IDefdaten.h"

#include <string>

namespace tazu::ixo2 {

// The tax-number layout of one Land, copied from the host's object.
class FormatierungImpl : public morvelrules_48_0::IFormatierung {
public:
    FormatierungImpl() = default;
    ~FormatierungImpl() override = default;
    // Replaces the content by the host's layout of the Land.
    void load(int landnummer, const plugin2::iface::IDefdaten& defdaten);

    int getStellenBezirk() const override { return stellenBezirk; }
    int getStellenFinanzamt() const override { return stellenFinanzamt; }
    int getStellenReserve() const override { return stellenReserve; }
    int getStellenUnterscheidung() const override { return stellenUnterscheidung; }
    // The texts are returned by value, so a caller's copy survives a later load.
    std::string getPraefix() const override { return praefix; }
    std::string getTrenner1() const override { return trenner1; }
    std::string getTrenner2() const override { return trenner2; }
    std::string getTrenner3() const override { return trenner3; }

private:
    // The zeros also serve the reset: load assigns a default-built object, which must have defined
    // counts.
    int stellenBezirk = 0;
    int stellenFinanzamt = 0;
    int stellenReserve = 0;
    int stellenUnterscheidung = 0;
    std::string praefix;
    std::string trenner1;
    std::string trenner2;
    std::string trenner3;
};

} // namespace tazu::ixo2

#endif
