// Writes the print template of KapEStInvStG_Jahresvers 2024: the
// hand-written template with its field elements completed from the data
// type's field tables:
//   yieldsplug_druckvorlagegen <template file> <output file>
#include "meta/MetaTabellen.h"
#include "tazuixo2/print/templates/TemplateCompletionTool.h"

int main(int argc, char** argv) {
    return tazu::ixo2::runTemplateCompletion(argc, argv, tazu_kapestinvstg_jahresvers_2024::kFeldTabellen);
}
