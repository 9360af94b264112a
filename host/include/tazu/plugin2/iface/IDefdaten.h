#ifndef TAZU_PLUGIN2_IFACE_IDEFDATEN_H
#define TAZU_PLUGIN2_IFACE_IDEFDATEN_H

#include "tazu/plugin2/iface/IDefdatenFormatierung.h"
#include "tazu/plugin2/iface/IDefdatenPruefziffernverfahren.h"
#include "tazu/plugin2/iface/IfaceApi.h"

#include <string>
#include <vector>

namespace tazu::plugin2::iface {

// The host's definition data of the tax administration: Länder, their
// tax-number layouts, tax offices and check-digit methods. Host-owned,
// read-only for the plug-ins.
//
// Numbers used below:
//   Land number       the two-digit prefix of the 13-digit tax number
//                     (the Länder with one-digit office numbers have several,
//                     e.g. 91 and 92 for Bayern)
//   tax-office number the four-digit Bundesfinanzamtsnummer
class TAZU_IFACE_API IDefdaten {
public:
    // 13-digit tax number -> the Land's screen form (e.g. "93/123/45678").
    // 0 when converted; 1 when the number has not that form or its Land is
    // unknown (out unchanged).
    virtual int formatiereSteuernummer(const std::string& steuernummer, std::string& out) const = 0;
    // Name parts of a tax office: name1 and name2 are the two parts of its
    // name, landeskuerzel its Land code, strasse/ort are left empty by this
    // host. flags is reserved and 0. 0 when the office is known, else 1.
    virtual int getFinanzamtsdaten(const std::string& finanzamtsnummer, std::string& name1, std::string& name2,
                                   std::string& landeskuerzel, std::string& strasse, std::string& ort,
                                   int flags) const = 0;
    // True when the tax-office number is one of the tax offices the host
    // knows (the published ones, including offices merged away recently).
    virtual bool getZahlwert(int finanzamtsnummer) const = 0;
    // The Land code ("BY", "NW", ...) of a Land number; empty when unknown.
    virtual void getTextwert(std::string& out, int landNummer) const = 0;
    // The layout of a Land; never null (an unknown Land gives a layout of
    // zeros and empty texts). The caller deletes it.
    virtual IDefdatenFormatierung* getFormatierung(int landNummer) const = 0;
    // The check-digit method for (Land number, tax-office number, district
    // number); never null (unknown: empty name and lists). The caller deletes it.
    virtual IDefdatenPruefziffernverfahren* getPruefziffernverfahren(int landNummer, int finanzamtsnummer,
                                                                     int bezirk) const = 0;
    // Patterns (PCRE, matching the whole 13-digit number) that a tax number
    // of the Land must not match; empty for most Länder.
    virtual void getTextliste(std::vector<std::string>& out, int landNummer) const = 0;
    // True when the text is a Land code this host accepts.
    virtual bool pruefeWert(const std::string& landeskuerzel) const = 0;
    // True when the tax-office number is known for assessment file numbers;
    // this host answers as getZahlwert.
    virtual bool getZahlwert2(int finanzamtsnummer) const = 0;
    // An Einheitswert-Aktenzeichen (internal digits) in the form printed
    // on notices. 0 when converted, else 1 (out unchanged).
    virtual int convertToBescheidEWAz(const std::string& aktenzeichen, std::string& out) const = 0;

protected:
    virtual ~IDefdaten();
};

} // namespace tazu::plugin2::iface

#endif
