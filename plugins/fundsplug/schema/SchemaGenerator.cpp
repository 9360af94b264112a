// Writes the payload schema and the attachments schema of
// InvStG51Feststellung version 4 from the data type's own tables:
//   fundsplug_schemagen <output directory>
#include <iostream>
#include <string>

#include "PayloadSchemaWriter.h"
#include "meta/MetaTabellen.h"

// Derives two schema files from the same tables, kFeldTabellen and kContainer; the SchemaRoot
// handed to writePayloadSchema is what makes the two results differ. The exit status is 64 for a
// wrong argument count, 1 when a write reports failure and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fundsplug_schemagen OUTPUT_DIRECTORY\n";
        return 64;
    }
    using tazu::schemagen::SchemaRoot;
    using namespace tazu_invstg51feststellung_4;
    const std::string dir = argv[1];
    const SchemaRoot erklaerung{"InvStG51Feststellung",
                                kDatenart.dvlNamespace,
                                kDatenart.appVersion,
                                "",
                                {"/Anhaenge"},
                                "Nutzdaten der Datenart InvStG51Feststellung, Version 4: Erklaerung zur gesonderten\n"
                                "  und einheitlichen Feststellung der Besteuerungsgrundlagen von Spezial-Investmentfonds."};
    const SchemaRoot anhaenge{"Anhaenge", kDatenart.anhaengeNamespace, kDatenart.anhaengeVersion,
                              "/Anhaenge/Anhaenge", {}, "Anhaenge einer Erklaerung, Version 2."};
    // The && stops at the first failed write: the attachments schema is then neither built nor
    // written. If the second write fails, the payload schema already written stays in the
    // directory.
    const bool ok =
        tazu::schemagen::writeFile(dir + "/InvStG51Feststellung-4.xsd",
                                   tazu::schemagen::writePayloadSchema(kFeldTabellen, kContainer, erklaerung)) &&
        tazu::schemagen::writeFile(dir + "/Anhaenge-simple-2.xsd",
                                   tazu::schemagen::writePayloadSchema(kFeldTabellen, kContainer, anhaenge));
    return ok ? 0 : 1;
}
