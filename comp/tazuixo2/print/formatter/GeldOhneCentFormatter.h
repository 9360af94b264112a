#pragma once

#include "tazuixo2/print/formatter/ZahlFormatter.h"

namespace tazu::print2::businesslogic::formatter {

// Amounts; the decimal places of the item decide the cent form, so the
// number formatting serves both kinds.
class GeldOhneCentFormatter : public ZahlFormatter {};

} // namespace tazu::print2::businesslogic::formatter
