#ifndef TAZU_PRINT2_IPRINTDATEN_H
#define TAZU_PRINT2_IPRINTDATEN_H

#include "tazu/print2/IPrintDatenIterator.h"
#include "tazu/print2/IPrintIdentifier.h"
#include "tazu/print2/PrintApi.h"

#include <memory>
#include <string>

namespace tazu::plugin2::iface {

class IProcessingParameters;
class IDefdaten;
class INutzdatenblock;

// The plug-in's view of one data block, handed to the print engine for one
// PDF. Field queries take the identifier of a value; meta queries answer
// their defaults for fields the data type does not describe.
class TAZU_PRINT_API IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    virtual std::string getWert(const IPrintIdentifier& id) const = 0;
    // A new iterator over all values of the block; the caller owns it.
    virtual IPrintDatenIterator* getIterator() const = 0;
    virtual std::string getXPath(const IPrintIdentifier& id) const = 0;
    virtual std::string getSbKzWert(const IPrintIdentifier& id) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& id) const = 0;
    virtual std::string getSbKz(const IPrintIdentifier& id) const = 0;
    virtual std::string getEnumerationText(const std::string& path, const std::string& key) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier& id) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& id) const = 0;
    // -1 when the field has no decimal places, 0 when it is unknown.
    virtual int getNachkommastellen(const IPrintIdentifier& id) const = 0;
    virtual std::string getTolkDatenValue(const IPrintIdentifier& id) const = 0;
    virtual bool isErsteSeiteFeld(const IPrintIdentifier& id) const = 0;
    virtual bool isOptionSet() const = 0;
    virtual bool isA12DV() const = 0;
    virtual bool hasTolkDaten() const = 0;
    virtual IProcessingParameters* getDruckParameter() const = 0;
    virtual IDefdaten* getDefinitionsdaten() const = 0;
    virtual INutzdatenblock* getSteuerfall() const = 0;
    // True when the first repetition of the path holds a value; the holder
    // then gets an iterator that starts at that value.
    virtual bool getFeldwert(const std::string& path, std::shared_ptr<IPrintDatenIterator>& out) const = 0;
    virtual bool hasFeld(const std::string& path) const = 0;
    virtual bool findPfadName(const std::string& name, std::string& path) const = 0;
    virtual int getBlockIndex() const = 0;
    virtual int getBlockCount() const = 0;
    virtual std::string getDateiname() const = 0;
    virtual void setStatusFlag(bool off) = 0;
    virtual std::string getEindeutigenFeldwert(const std::string& name) const = 0;
};

} // namespace tazu::plugin2::iface

#endif
