#include "meta/Wertelisten.h"

namespace tazu_kapestinvstg_jahresvers_2024 {

const char* const kWerteBArt[] = {"0", "1", nullptr};
const char* const kAnzeigeBArt[] = {
    "erstmalige elektronische Anmeldung",
    "berichtigte elektronische Anmeldung",
    nullptr,
};

// The months are shown as they are stored.
const char* const kWerteMonat[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", nullptr};

}  // namespace tazu_kapestinvstg_jahresvers_2024
