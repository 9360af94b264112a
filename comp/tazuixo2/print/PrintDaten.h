/*
 * Declares the read interface through which printing sees one data block, together with the
 * block's position in the run and the finished PDF name. The object owns neither the block nor the
 * validator, parameters or definition data, and they must stay alive as long as it does. Changing
 * state after construction is limited to one switch that silences the SbKz queries.
 */
#pragma once

#include "tazuixo2/model/IXODaten.h"

#include "ruleruntime/meta/DarstellungsInformation.h"
#include "ruleruntime/meta/IIXValidator.h"
#include "tazu/print2/IPrintDaten.h"

#include <string>

namespace morvelrules_48_0 {
// A forward declaration is enough here, since the header only uses pointers to this type.
class IMetaFeld;
}

namespace tazu::ixo2 {

// The view of one data block that the print engine and the print classes
// read: values, iterators and the meta description of fields. Building it
// prepares the block for printing (start values of index fields,
// repetitions renumbered by their index values); the block keeps that.
class PrintDaten final : public plugin2::iface::IPrintDaten {
public:
    // Changes block during construction, so the caller's block has new repetition numbers
    // afterwards, not just this view of it.
    PrintDaten(IXODaten& block, int blockIndex, int blockCount, const morvelrules_48_0::IIXValidator& validator,
               plugin2::iface::IProcessingParameters* parameters, std::string pdfName,
               plugin2::iface::IDefdaten* definitionsdaten);
    ~PrintDaten() override;

    std::string getWert(const plugin2::iface::IPrintIdentifier& id) const override;
    plugin2::iface::IPrintDatenIterator* getIterator() const override;
    std::string getXPath(const plugin2::iface::IPrintIdentifier& id) const override;
    std::string getSbKzWert(const plugin2::iface::IPrintIdentifier& id) const override;
    std::string getFeldtyp(const plugin2::iface::IPrintIdentifier& id) const override;
    std::string getSbKz(const plugin2::iface::IPrintIdentifier& id) const override;
    std::string getEnumerationText(const std::string& path, const std::string& key) const override;
    std::string getSonderdruck(const plugin2::iface::IPrintIdentifier& id) const override;
    std::string getFormat(const plugin2::iface::IPrintIdentifier& id) const override;
    int getNachkommastellen(const plugin2::iface::IPrintIdentifier& id) const override;
    std::string getTolkDatenValue(const plugin2::iface::IPrintIdentifier& id) const override;
    bool isErsteSeiteFeld(const plugin2::iface::IPrintIdentifier& id) const override;
    // A constant answer that depends on neither the block nor the parameters.
    bool isOptionSet() const override { return false; }
    bool isA12DV() const override;
    bool hasTolkDaten() const override;
    plugin2::iface::IProcessingParameters* getDruckParameter() const override { return parameters_; }
    plugin2::iface::IDefdaten* getDefinitionsdaten() const override { return definitionsdaten_; }
    // Hands out the block itself as modifiable although the method is const; changes made through
    // the pointer show up in later queries of this view.
    plugin2::iface::INutzdatenblock* getSteuerfall() const override { return &block_; }
    // Returns false and leaves out alone when the first repetition has no entry.
    bool getFeldwert(const std::string& path,
                     std::shared_ptr<plugin2::iface::IPrintDatenIterator>& out) const override;
    bool hasFeld(const std::string& path) const override;
    bool findPfadName(const std::string& name, std::string& path) const override;
    int getBlockIndex() const override { return blockIndex_; }
    int getBlockCount() const override { return blockCount_; }
    std::string getDateiname() const override { return pdfName_; }
    // The flag works in the negative: true switches getSbKz and getSbKzWert off, false switches
    // them on again.
    void setStatusFlag(bool off) override { sbKzOff_ = off; }
    // Throws AbortPrintException for a name the data type does not know.
    std::string getEindeutigenFeldwert(const std::string& name) const override;

    std::string getIdentifierPath(const plugin2::iface::IPrintIdentifier& id) const { return id.getPath(); }

private:
    // Null (logged) when the data type does not describe the path.
    const morvelrules_48_0::IMetaFeld* metaOf(const std::string& path) const;
    // Reads a text entry of the field's description under key; empty when the field is not
    // described.
    std::string metaTextOf(const plugin2::iface::IPrintIdentifier& id, const char* key) const;
    std::string sbKz(const plugin2::iface::IPrintIdentifier& id, bool wert) const;
    // Gives the end iterator of the block's values when nothing is found, so compare it with
    // block_.getWerte().end().
    IXODaten::Werte::const_iterator firstRepetition(const std::string& path) const;

    IXODaten& block_;
    // Counts from 0: in a run of three blocks the values are 0, 1 and 2, while blockCount_ is 3.
    int blockIndex_;
    int blockCount_;
    const morvelrules_48_0::IIXValidator& validator_;
    // May be replaced by nothing later: this pointer and definitionsdaten_ are set once, handed
    // out as they are and not deleted here.
    plugin2::iface::IProcessingParameters* parameters_;
    plugin2::iface::IDefdaten* definitionsdaten_;
    std::string pdfName_;
    // Starts as false, so SbKz queries are answered until setStatusFlag(true) is called.
    bool sbKzOff_ = false;
    // Filled once in the constructor and then passed by address to each enumeration conversion.
    morvelrules_48_0::DarstellungsInformation darstellung_;
};

} // namespace tazu::ixo2
