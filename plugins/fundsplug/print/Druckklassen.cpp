/*
 * Binds the class name carried by the template's fixierungsklasse element to its C++ type and
 * leaves the other names to the frame's standard registration.
 */
#include "print/Druckklassen.h"

#include "print/InvStG51FeststellungVorbereitung.h"
#include "tazuixo2/print/PrintRun.h"

namespace tazu::invstg51feststellung {

void registriereDruckklassen(print2::ObjectFactory& factory, const morvelrules_48_0::IIXValidator&) {
    print2::ObjectFactory::registerClass<InvStG51FeststellungVorbereitung>(factory, "InvStG51FeststellungVorbereitung");
    ixo2::PrintRun::registerStandardClasses(factory);
}

}  // namespace tazu::invstg51feststellung
