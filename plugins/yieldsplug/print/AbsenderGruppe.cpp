/*
 * Builds the tables of field names from which the print preparation looks up its two sender
 * blocks. Each accessor constructs its group on the first call and then returns the same object,
 * so a print generation can keep the address. The entries are matched by position, and an empty
 * string marks a position for which the form has no field.
 */
#include "print/AbsenderGruppe.h"

namespace tazu::kapestinvstg {

using print2::businesslogic::AbsenderFeldnamen;
using print2::businesslogic::AbsenderZusatzFeldnamen;

namespace {

// The names by position: organisation, second name field, first name,
// surname, name prefix, name suffix, telephone, e-mail.
AbsenderGruppe altesFormular() {
    // The three address forms share one order of positions. Only the foreign form names a country,
    // and only the post-office box form fills the last position, leaving the street positions
    // empty.
    return AbsenderGruppe{
        AbsenderFeldnamen("", "Kapitalgesellschaft", "", "", "", "", "Telefon", "Email"),
        AbsenderFeldnamen("Bezeichnung", "", "Vorname", "Name", "Namensvorsatz", "Namenszusatz", "Telefon", "Email"),
        AbsenderZusatzFeldnamen("Adresse/StrAdrInl/Str", "Adresse/StrAdrInl/Hausnummer", "Adresse/StrAdrInl/HNrZusatz",
                                "Adresse/StrAdrInl/Anschriftenzusatz", "Adresse/StrAdrInl/PLZ", "Adresse/StrAdrInl/Ort",
                                "", ""),
        AbsenderZusatzFeldnamen("Adresse/StrAdrAusl/Str", "Adresse/StrAdrAusl/Hausnummer",
                                "Adresse/StrAdrAusl/HNrZusatz", "Adresse/StrAdrAusl/Anschriftenzusatz",
                                "Adresse/StrAdrAusl/AuslandsPLZ", "Adresse/StrAdrAusl/Ort", "Adresse/StrAdrAusl/Land",
                                ""),
        AbsenderZusatzFeldnamen("", "", "", "", "Adresse/PostfAdrInl/PLZ", "Adresse/PostfAdrInl/Ort", "",
                                "Adresse/PostfAdrInl/Postfach"),
    };
}

}  // namespace

const AbsenderGruppe& absenderAktuell() {
    // A function-local static is built when first asked for, so kAktuell, which takes this address
    // during static initialisation in another source file, does not depend on the order in which
    // the files are initialised.
    static const AbsenderGruppe gruppe{
        AbsenderFeldnamen("", "Bezeichnung", "", "", "", "", "Telefon", "Email"),
        AbsenderFeldnamen("Bezeichnung", "", "", "", "", "", "Telefon", "Email"),
        AbsenderZusatzFeldnamen(),
        AbsenderZusatzFeldnamen(),
        AbsenderZusatzFeldnamen(),
    };
    return gruppe;
}

const AbsenderGruppe& absenderBis10() {
    static const AbsenderGruppe gruppe = altesFormular();
    return gruppe;
}

const AbsenderGruppe& absenderBis8() {
    static const AbsenderGruppe gruppe = altesFormular();
    return gruppe;
}

const AbsenderGruppe& absenderBis7() {
    static const AbsenderGruppe gruppe = altesFormular();
    return gruppe;
}

}  // namespace tazu::kapestinvstg
