/*
 * Hands one Land's layout to its user through the interface, as a copy that stays valid whatever
 * becomes of the table. The string getters replace what the caller's string held.
 */
#ifndef TAZU_TAZUAPI_DEFDATENFORMATIERUNG_H
#define TAZU_TAZUAPI_DEFDATENFORMATIERUNG_H

#include "tazu/plugin2/iface/IDefdatenFormatierung.h"
#include "tazuapi/DefdatenTable.h"

namespace tazu::host {

// A copy of one Land's layout, handed out by Defdaten::getFormatierung.
class TAZU_IFACE_API DefdatenFormatierung final : public plugin2::iface::IDefdatenFormatierung {
public:
    explicit DefdatenFormatierung(LandLayout layout);
    // Lowers the count that liveCount returns, so an object nobody deletes stays counted.
    ~DefdatenFormatierung() override;

    int getStellenBezirk() const override { return layout_.stellenBezirk; }
    int getStellenFinanzamt() const override { return layout_.stellenFinanzamt; }
    int getStellenReserve() const override { return layout_.stellenReserve; }
    int getStellenUnterscheidung() const override { return layout_.stellenUnterscheidung; }
    void getPraefix(std::string& out) const override { out = layout_.praefix; }
    void getTrenner1(std::string& out) const override { out = layout_.trenner1; }
    void getTrenner2(std::string& out) const override { out = layout_.trenner2; }
    void getTrenner3(std::string& out) const override { out = layout_.trenner3; }

    // Objects constructed from a layout and not yet destroyed, over the whole process.
    static long liveCount();

private:
    LandLayout layout_;
};

} // namespace tazu::host

#endif
