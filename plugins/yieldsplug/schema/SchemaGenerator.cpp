// Writes the payload schema of KapEStInvStG_Jahresvers 2024 from the data
// type's own tables:
//   yieldsplug_schemagen <output directory>
#include <iostream>
#include <string>

#include "PayloadSchemaWriter.h"
#include "meta/MetaTabellen.h"

// Fills a schema root from kDatenart, renders it with the field and container tables and writes
// the result under a fixed file name; the exit status is 0 on success, 1 when writing fails and 64
// on a wrong argument count.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: yieldsplug_schemagen OUTPUT_DIRECTORY\n";
        return 64;
    }
    using namespace tazu_kapestinvstg_jahresvers_2024;
    const tazu::schemagen::SchemaRoot anmeldung{
        "KapEStInvStG",
        kDatenart.dvlNamespace,
        kDatenart.appVersion,
        "/KapEStInvStG",
        {},
        "Nutzdaten der Datenart KapEStInvStG_Jahresvers 2024: Jahresanmeldung der Kapitalertragsteuer\n"
        "  von Investmentfonds und Anmeldung der Zahlung nach Paragraph 36a Absatz 4 EStG."};
    // The slash is added here, so the directory argument needs none.
    const bool ok =
        tazu::schemagen::writeFile(std::string(argv[1]) + "/KapEStInvStG_Jahresvers-2024.xsd",
                                   tazu::schemagen::writePayloadSchema(kFeldTabellen, kContainer, anmeldung));
    return ok ? 0 : 1;
}
