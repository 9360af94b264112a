#ifndef TAZU_KAPESTINVSTG_JAHRESVERS_2024_WERTELISTEN_H
#define TAZU_KAPESTINVSTG_JAHRESVERS_2024_WERTELISTEN_H

// The values and display texts of the two closed lists (the kind of
// declaration and the registration month), each ending with null.
namespace tazu_kapestinvstg_jahresvers_2024 {

extern const char* const kWerteBArt[];
extern const char* const kAnzeigeBArt[];
extern const char* const kWerteMonat[];

}  // namespace tazu_kapestinvstg_jahresvers_2024

#endif
