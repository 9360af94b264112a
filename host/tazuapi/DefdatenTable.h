#ifndef TAZU_TAZUAPI_DEFDATENTABLE_H
#define TAZU_TAZUAPI_DEFDATENTABLE_H

#include "tazu/plugin2/iface/IfaceApi.h"

#include <set>
#include <string>
#include <vector>

namespace tazu::host {

// The tax-number layout of one Land.
struct TAZU_IFACE_API LandLayout {
    std::string kuerzel;          // "BY"
    std::string name;             // "Bayern"
    std::vector<int> landNummern; // two-digit prefixes of the 13-digit form
    int stellenFinanzamt = 0;
    int stellenBezirk = 0;
    int stellenUnterscheidung = 0;
    int stellenReserve = 0;
    std::string praefix;
    std::string trenner1;
    std::string trenner2;
    std::string trenner3;
};

// A check-digit method for a range of district numbers of one Land.
struct TAZU_IFACE_API MethodRecord {
    std::string kuerzel;
    int bezirkVon = 0;
    int bezirkBis = 0;
    std::string name;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

struct TAZU_IFACE_API NegativeMuster {
    std::string kuerzel;
    std::string muster;
};

// The definition data as read from their text form (see
// resources/host/defdaten.txt): Länder, methods, negative patterns and the
// tax offices.
class TAZU_IFACE_API DefdatenTable {
public:
    // Throws std::runtime_error naming the line of the first bad record.
    static DefdatenTable parse(const std::string& text);
    // The table embedded in libtazuapi, read once.
    static const DefdatenTable& builtin();

    const LandLayout* findLand(int landNummer) const;
    const LandLayout* findLand(const std::string& kuerzel) const;
    // The first method of the Land whose district range holds bezirk.
    const MethodRecord* findMethod(const std::string& kuerzel, int bezirk) const;
    std::vector<std::string> negativeMuster(const std::string& kuerzel) const;
    bool hasFinanzamt(int finanzamtsnummer) const;

    const std::vector<LandLayout>& laender() const { return laender_; }
    const std::vector<MethodRecord>& methods() const { return methods_; }
    const std::set<int>& finanzaemter() const { return finanzaemter_; }

private:
    std::vector<LandLayout> laender_;
    std::vector<MethodRecord> methods_;
    std::vector<NegativeMuster> negative_;
    std::set<int> finanzaemter_;
};

} // namespace tazu::host

#endif
