#pragma once

#include "tazuixo2/print/fixations/AbsenderFeldnamen.h"
#include "tazuixo2/print/fixations/AbsenderZusatzFeldnamen.h"

#include "tazu/print2/DataSetServiceTAZUDataImpl.h"
#include "tazu/print2/FormatFixationExternalClass.h"
#include "tazu/print2/IPrintDaten.h"

#include <string>
#include <vector>

namespace tazu::plugin2::iface {
class IDefdaten;
class IProcessingParameters;
} // namespace tazu::plugin2::iface

namespace tazu::print2::businesslogic {

// The standard print variables every printing data type exports: status
// flags in the global store, and test case, program version, hash code,
// transmission time, listed fields, print mode and first-page flag in the
// export map. A data type's fixation runs it on its stack and then calls
// the further export operations with its own field paths. The steps are
// virtual, so a data type's override takes effect inside the standard run.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    BaseFixation2();
    ~BaseFixation2() override;

    // Throws PrintException when the data-set service, the print data
    // view or the global store is missing.
    void fixate(FormatState& state, std::vector<std::string> names, SimplyTypedMap& configuration,
                SimplyTypedMap& exports) override;
    void finalize(FormatState& state) override;

    // The opening of a data type's preparation: the run's data-set service,
    // the plug-in's name and version set as global variables, and the
    // service's print data in view. False without a data-set service (the
    // globals untouched), and false with a log line when the service has no
    // print data.
    static bool beginPreparation(FormatState& state, const char* pluginName, const char* pluginVersion,
                                 Ptr<DataSetServiceTAZUDataImpl>& service, const plugin2::iface::IPrintDaten*& view);

    virtual bool exportSteuernummer(const plugin2::iface::IDefdaten* defdaten, const std::string& steuernummer,
                                    const SimplyTypedMap& configuration, SimplyTypedMap& exports,
                                    const std::string& variable);
    virtual bool exportAbsender(FormatState& state, const SimplyTypedMap& configuration, SimplyTypedMap& exports,
                                int block, std::string heading, int mode, std::string basePath,
                                AbsenderFeldnamen names, AbsenderZusatzFeldnamen inland,
                                AbsenderZusatzFeldnamen ausland, AbsenderZusatzFeldnamen postfach);
    virtual bool exportAbsenderAusFeldern(FormatState& state, const SimplyTypedMap& configuration,
                                          SimplyTypedMap& exports, int block, const std::string& heading,
                                          const std::string& vorname, const std::string& nachname,
                                          const std::string& firma, const std::string& strasse,
                                          const std::string& hausnummer, const std::string& hausnummerZusatz,
                                          const std::string& plz, const std::string& ort, const std::string& land,
                                          const std::string& auslandsPlz, const std::string& postfach,
                                          const std::string& postfachPlz, const std::string& postfachOrt,
                                          const std::string& grosskundenPlz, const std::string& telefon,
                                          const std::string& email);
    // A period code that is no number is logged like an unknown code.
    virtual bool exportAnmeldungszeitraum(SimplyTypedMap& exports, const std::string& variable,
                                          const std::string& year, const std::string& code);
    // Throws PrintException without a view.
    virtual bool istSigniert(const plugin2::iface::IPrintDaten* view);
    virtual void exportBlockbeschreibung(bool a, bool b, const std::string& n1, const std::string& n2,
                                         const std::string& n3, const std::string& n4, const std::string& n5,
                                         const SimplyTypedMap& configuration, SimplyTypedMap& exports);
    virtual void exportSteuernamen(Ptr<DataSetServiceTAZUDataImpl> service, const SimplyTypedMap& configuration,
                                   SimplyTypedMap& exports);
    virtual void exportOperatingMode(FormatState& state, Ptr<FormatStateVariables>& globals);
    virtual void exportProgrammversion(const plugin2::iface::IPrintDaten* view, Ptr<FormatStateVariables>& globals,
                                       const SimplyTypedMap& configuration, SimplyTypedMap& exports);
    // Extension hooks of client and server operation; nothing here.
    virtual void exportErweiterung1(Ptr<FormatStateVariables>& globals);
    virtual void exportErweiterung2(Ptr<FormatStateVariables>& globals);
    virtual std::string formatVersion(const std::string& version) const;
    virtual std::string stripCheckPrefix(const std::string& name) const;
    virtual void exportHashcode(const std::string& hash, SimplyTypedMap& exports);
    virtual void exportUebermittlungszeitpunkt(const plugin2::iface::IPrintDaten* view, SimplyTypedMap& exports);
    virtual void exportDebugVariablen(FormatState& state, SimplyTypedMap& exports, const std::string& baseName);
    virtual void exportSigniert(Ptr<FormatStateVariables>& globals, const plugin2::iface::IPrintDaten* view);
    virtual void exportTestfall(Ptr<DataSetServiceTAZUDataImpl> service, SimplyTypedMap& exports);
    virtual void exportDruckmodus(int mode, SimplyTypedMap& exports);
    virtual void exportFeldvariablen(FormatState& state, const SimplyTypedMap& configuration,
                                     SimplyTypedMap& exports, const std::string& listVariable, bool optional);

    void exportOutputFilename(const plugin2::iface::IProcessingParameters* parameters, const std::string& prefix,
                              const std::string& suffix, SimplyTypedMap& exports);
    void exportFinanzamtname(const plugin2::iface::IPrintDaten* view, SimplyTypedMap& exports);
    void exportUnterfallart(const std::string& text, SimplyTypedMap& exports);
    void exportAbsenderOhnePostfach(FormatState& state, const SimplyTypedMap& configuration, SimplyTypedMap& exports,
                                    int block, const std::string& heading, const std::string& name,
                                    const std::string& strasse, const std::string& plz, const std::string& ort,
                                    const std::string& telefon, const std::string& email);
};

} // namespace tazu::print2::businesslogic
