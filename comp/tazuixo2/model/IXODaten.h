#ifndef TAZU_IXO2_MODEL_IXODATEN_H
#define TAZU_IXO2_MODEL_IXODATEN_H

#include "ruleruntime/meta/IDaten.h"
#include "tazu/plugin2/iface/INutzdatenblock.h"
#include "tazu/print2/IPrintDatenIterator.h"
#include "tazuixo2/model/IXOIdentifier.h"
#include "tazuixo2/model/IdentifierParts.h"
#include "tazuixo2/model/IXOTolkDaten.h"
#include "tazuixo2/model/IXOWerte.h"

#include <string>
#include <utility>
#include <vector>

namespace tazu::ixo2 {

// One data block: the values of its NutzdatenHeader, its Zusatz/Info
// texts, the attachment version, the payload's field values keyed by
// identifier and its document-retrieval data.
class IXODaten : public morvelrules_48_0::IDaten, public plugin2::iface::INutzdatenblock {
public:
    // The keys borrow their parts from the block's IdentifierParts.
    using Werte = IXOWerte;

    // rootPath: the XPath of the block's Nutzdaten element in the transfer
    // document; empty for declaration-case blocks.
    explicit IXODaten(std::string rootPath = std::string());
    IXODaten(const IXODaten& other);
    IXODaten& operator=(const IXODaten&) = delete;
    ~IXODaten() override;

    // IDaten
    std::string getWert(const morvelrules_48_0::IIdentifier* identifier) const override;
    std::string getXPath(const morvelrules_48_0::IIdentifier* identifier) const override;
    morvelrules_48_0::IDatenIterator* createIterator() const override;
    void addWert(const morvelrules_48_0::IIdentifier* identifier, const std::string& wert) override;
    // The read into the block ends with loadFinished.
    void addWertWithStablePath(const morvelrules_48_0::IIdentifier* identifier, const std::string& wert) override;

    // A new iterator for the print engine; the caller owns it.
    virtual plugin2::iface::IPrintDatenIterator* createPrintIterator() const;
    virtual void dump() const;
    virtual const std::vector<std::string>& getZusatzInfos() const;
    virtual void addZusatzInfo(const std::string& info);
    virtual std::string getXPathOriginal(const morvelrules_48_0::IIdentifier* identifier) const;

    // INutzdatenblock: ticket, header version, Nutzdaten version and art,
    // Empfaenger id, Empfaenger, ProduktName, ProduktVersion, DatenLieferant.
    const std::vector<std::string>& getHeader() const override { return header; }

    const std::string& getRootPath() const { return rootPath; }
    const std::string& getNutzdatenTicket() const { return header[kTicket]; }
    const std::string& getHeaderVersion() const { return header[kHeaderVersion]; }
    const std::string& getNutzdatenVersion() const { return header[kNutzdatenVersion]; }
    const std::string& getNutzdatenArt() const { return header[kNutzdatenArt]; }
    const std::string& getEmpfaengerId() const { return header[kEmpfaengerId]; }
    const std::string& getEmpfaenger() const { return header[kEmpfaenger]; }
    const std::string& getProduktName() const { return header[kProduktName]; }
    const std::string& getProduktVersion() const { return header[kProduktVersion]; }
    const std::string& getDatenLieferant() const { return header[kDatenLieferant]; }
    const std::string& getAnhaengeVersion() const { return anhaengeVersion; }

    void setNutzdatenTicket(std::string v) { header[kTicket] = std::move(v); }
    void setHeaderVersion(std::string v) { header[kHeaderVersion] = std::move(v); }
    void setNutzdatenVersion(std::string v) { header[kNutzdatenVersion] = std::move(v); }
    void setNutzdatenArt(std::string v) { header[kNutzdatenArt] = std::move(v); }
    void setEmpfaengerId(std::string v) { header[kEmpfaengerId] = std::move(v); }
    void setEmpfaenger(std::string v) { header[kEmpfaenger] = std::move(v); }
    void setProduktName(std::string v) { header[kProduktName] = std::move(v); }
    void setProduktVersion(std::string v) { header[kProduktVersion] = std::move(v); }
    void setDatenLieferant(std::string v) { header[kDatenLieferant] = std::move(v); }
    void setAnhaengeVersion(std::string v) { anhaengeVersion = std::move(v); }

    const IXOTolkDaten& getTolkDaten() const { return tolkDaten; }
    IXOTolkDaten& getTolkDaten() { return tolkDaten; }
    void setTolkDaten(const IXOTolkDaten& daten) { tolkDaten = daten; }

    // The payload is read: the values read are put in order now, not at
    // the first walk, and what only sped up the read is let go.
    void loadFinished() {
        werte.ordne();
        teile.forgetRecent();
    }

    // Stores only when nothing is stored under the identifier yet.
    bool insertWert(const IXOIdentifier& identifier, const std::string& wert);
    const Werte& getWerte() const { return werte; }
    // The print data view renumbers repetitions and hands back the whole map.
    void replaceWerte(Werte neueWerte) { werte = std::move(neueWerte); }
    std::size_t getWertCount() const { return werte.size(); }

protected:
    // What a copy leaves out: a view that answers from the block it views
    // needs the block's header and texts, not a second copy of its values.
    struct OhneWerte {};
    IXODaten(const IXODaten& other, OhneWerte);
    void dumpWerte() const;

private:
    enum HeaderIndex : std::size_t {
        kTicket = 0,
        kHeaderVersion,
        kNutzdatenVersion,
        kNutzdatenArt,
        kEmpfaengerId,
        kEmpfaenger,
        kProduktName,
        kProduktVersion,
        kDatenLieferant,
        kHeaderCount
    };

    const std::string rootPath;
    std::vector<std::string> header;
    std::vector<std::string> zusatzInfos;
    std::string anhaengeVersion;
    // Before the values, which borrow from it.
    IdentifierParts teile;
    Werte werte;
    IXOTolkDaten tolkDaten;
};

} // namespace tazu::ixo2

#endif
