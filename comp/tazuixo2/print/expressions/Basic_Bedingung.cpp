#include "tazuixo2/print/expressions/Basic_Bedingung.h"

#include "tazuixo2/print/PrintLog.h"

#include "tazu/print2/PrintException.h"
#include "tazu/print2/PrintNames.h"

namespace tazu::print2 {

Basic_Bedingung::Inputs Basic_Bedingung::readInputs(FormatState& state, const std::string& exceptionMessage,
                                                    const char* file, int line) {
    Ptr<FormatStateVariables> globals;
    if (!state.getVariables(FormatState::SCOPE_GLOBAL, globals)) {
        businesslogic::printLog(4, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich " +
                                       std::to_string(FormatState::SCOPE_GLOBAL) +
                                       " nicht zugreifen - Bedingung wird ignoriert!");
        throw PrintException(exceptionMessage, file, line);
    }
    Inputs in;
    globals->getStringVariable("export.tazuprint.betriebsmodus", in.betriebsmodus);
    globals->getStringVariable("export.dokument.typ", in.dokumentTyp);
    globals->getStringVariable("export.steuerfall.istSigniert", in.istSigniert);
    globals->getIntVariable(getTAZUPRINT2_CONTEXT_PRINT_MODE(), in.druckmodus);
    return in;
}

} // namespace tazu::print2
