#ifndef TAZU_TAZUAPI_DEFDATEN_H
#define TAZU_TAZUAPI_DEFDATEN_H

#include "tazu/plugin2/iface/IDefdaten.h"
#include "tazuapi/DefdatenTable.h"

namespace tazu::host {

// The host's definition data over a DefdatenTable (by default the one
// embedded in libtazuapi). Tax-office names are not part of these data:
// getFinanzamtsdaten names an office "Finanzamt" plus its number.
class TAZU_IFACE_API Defdaten final : public plugin2::iface::IDefdaten {
public:
    Defdaten();
    // The table must outlive this object.
    explicit Defdaten(const DefdatenTable& table);
    ~Defdaten() override = default;

    int formatiereSteuernummer(const std::string& steuernummer, std::string& out) const override;
    int getFinanzamtsdaten(const std::string& finanzamtsnummer, std::string& name1, std::string& name2,
                           std::string& landeskuerzel, std::string& strasse, std::string& ort,
                           int flags) const override;
    bool getZahlwert(int finanzamtsnummer) const override;
    void getTextwert(std::string& out, int landNummer) const override;
    plugin2::iface::IDefdatenFormatierung* getFormatierung(int landNummer) const override;
    plugin2::iface::IDefdatenPruefziffernverfahren* getPruefziffernverfahren(int landNummer, int finanzamtsnummer,
                                                                             int bezirk) const override;
    void getTextliste(std::vector<std::string>& out, int landNummer) const override;
    bool pruefeWert(const std::string& landeskuerzel) const override;
    bool getZahlwert2(int finanzamtsnummer) const override;
    // There are no notice layouts in these data: a file number of digits
    // only is printed as it is (0), anything else is refused (1).
    int convertToBescheidEWAz(const std::string& aktenzeichen, std::string& out) const override;

    const DefdatenTable& table() const { return table_; }

private:
    const DefdatenTable& table_;
};

} // namespace tazu::host

#endif
