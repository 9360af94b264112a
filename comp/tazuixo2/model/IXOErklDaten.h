/*
 * Gives a data block typed access to its Vorsatz values and a separate store of private
 * Kennnummern. The public getters and setters pass an enumerator to getVorsatz or setVorsatz,
 * which ask the virtual vorsatzIdentifier for the address and then use the value store of
 * IXODaten. A subclass can therefore move the whole Vorsatz to other paths by overriding that one
 * method, as IXOEErklDaten does.
 */
#ifndef TAZU_IXO2_MODEL_IXOERKLDATEN_H
#define TAZU_IXO2_MODEL_IXOERKLDATEN_H

#include "tazuixo2/model/IXODaten.h"

#include <map>
#include <string>

namespace tazu::ixo2 {

// A declaration-case block: adds the private Kennnummer of fields and the
// Vorsatz values.
class IXOErklDaten : public IXODaten {
public:
    // The Vorsatz fields, in the order of their accessors.
    enum VorsatzFeld {
        // The enumerators count from 0 and index the name tables of IXOErklDaten and
        // IXOEErklDaten. A field inserted or moved here needs the same change in both tables,
        // otherwise the fields behind it read and write under a neighbour's path.
        Unterfallart,
        OrdNrArt,
        Vorgang,
        StNr,
        ID,
        IDEhefrau,
        Zeitraum,
        Erstelldatum,
        Erstellzeit,
        AbsName,
        AbsStr,
        AbsPlz,
        AbsOrt
    };

    IXOErklDaten() = default;
    // Copies the private Kennnummern along with the base data; the copied keys own their parts and
    // do not depend on the original block.
    IXOErklDaten(const IXOErklDaten& other) = default;
    ~IXOErklDaten() override = default;

    std::string getXPath(const morvelrules_48_0::IIdentifier* identifier) const override;
    void dump() const override;

    virtual std::string getUnterfallart() const { return getVorsatz(Unterfallart); }
    virtual std::string getOrdNrArt() const { return getVorsatz(OrdNrArt); }
    virtual std::string getVorgang() const { return getVorsatz(Vorgang); }
    // IXOEErklDaten overrides this getter, so callers holding a base reference may get the value
    // of another field than StNr.
    virtual std::string getStNr() const { return getVorsatz(StNr); }
    virtual std::string getID() const { return getVorsatz(ID); }
    virtual std::string getIDEhefrau() const { return getVorsatz(IDEhefrau); }
    virtual std::string getZeitraum() const { return getVorsatz(Zeitraum); }
    virtual std::string getErstelldatum() const { return getVorsatz(Erstelldatum); }
    virtual std::string getErstellzeit() const { return getVorsatz(Erstellzeit); }
    virtual std::string getAbsName() const { return getVorsatz(AbsName); }
    virtual std::string getAbsStr() const { return getVorsatz(AbsStr); }
    virtual std::string getAbsPlz() const { return getVorsatz(AbsPlz); }
    virtual std::string getAbsOrt() const { return getVorsatz(AbsOrt); }
    virtual void setUnterfallart(const std::string& v) { setVorsatz(Unterfallart, v); }
    virtual void setOrdNrArt(const std::string& v) { setVorsatz(OrdNrArt, v); }
    virtual void setVorgang(const std::string& v) { setVorsatz(Vorgang, v); }
    virtual void setStNr(const std::string& v) { setVorsatz(StNr, v); }
    virtual void setID(const std::string& v) { setVorsatz(ID, v); }
    virtual void setIDEhefrau(const std::string& v) { setVorsatz(IDEhefrau, v); }
    virtual void setZeitraum(const std::string& v) { setVorsatz(Zeitraum, v); }
    virtual void setErstelldatum(const std::string& v) { setVorsatz(Erstelldatum, v); }
    virtual void setErstellzeit(const std::string& v) { setVorsatz(Erstellzeit, v); }
    virtual void setAbsName(const std::string& v) { setVorsatz(AbsName, v); }
    virtual void setAbsStr(const std::string& v) { setVorsatz(AbsStr, v); }
    virtual void setAbsPlz(const std::string& v) { setVorsatz(AbsPlz, v); }
    virtual void setAbsOrt(const std::string& v) { setVorsatz(AbsOrt, v); }

    // Empty text when none is stored.
    virtual std::string getPrivateKennnummer(const morvelrules_48_0::IIdentifier* identifier) const;
    // Throws PrivateKennnummerFehler for a second one of the same field.
    void addPrivateKennnummer(const morvelrules_48_0::IIdentifier& identifier, const std::string& kennnummer);
    // A reference to the live map, not a snapshot: later calls of addPrivateKennnummer show in it,
    // and it must not be used after the block is gone.
    const std::map<IXOIdentifier, std::string>& getPrivateKennnummern() const { return privateKennnummern; }

protected:
    // Without the values and the private Kennnummern.
    IXOErklDaten(const IXOErklDaten& other, OhneWerte ohne) : IXODaten(other, ohne) {}
    // The identifier of a Vorsatz field in this block's model.
    virtual IXOIdentifier vorsatzIdentifier(VorsatzFeld feld) const;
    // Not virtual: a subclass changes the address through vorsatzIdentifier, and reading and
    // writing stay in step.
    std::string getVorsatz(VorsatzFeld feld) const;
    void setVorsatz(VorsatzFeld feld, const std::string& wert);

private:
    // Ordered by path, Usb number and indexes, so two rows of the same field hold separate
    // Kennnummern.
    std::map<IXOIdentifier, std::string> privateKennnummern;
};

} // namespace tazu::ixo2

#endif
