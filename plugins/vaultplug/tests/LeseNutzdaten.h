// Reading a payload the way the frame does before it validates: the meta
// object's own reader fills a plain value store and a control-data record.
#ifndef VAULTPLUG_TESTS_LESENUTZDATEN_H
#define VAULTPLUG_TESTS_LESENUTZDATEN_H

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "../../../comp/ruleruntime/meta/tests/TestSteuerung.h"
#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/IMetaEntity.h"
#include "ruleruntime/meta/IXMLReader.h"
#include "ruleruntime/meta/LeseMeldung.h"
#include "ruleruntime/meta/LeseZiel.h"

namespace vaultplug_test {

// Control data that keep what the reader sets.
using Steuerung = morvelrules_48_0::test::Steuerung;

// The reader's messages; none for a payload it takes as it is.
inline std::vector<morvelrules_48_0::LeseMeldung> leseNutzdaten(const morvelrules_48_0::IMetaEntity& meta,
                                                               const std::string& text,
                                                               morvelrules_48_0::IDaten& daten,
                                                               Steuerung& steuerung)
{
    morvelrules_48_0::LeseZiel ziel;
    ziel.steuerung = &steuerung;
    ziel.daten = &daten;
    std::vector<morvelrules_48_0::LeseMeldung> meldungen;
    boost::any_cast<const morvelrules_48_0::IXMLReader*>(meta.getWert("XMLReader"))
        ->read(text, ziel, nullptr, &meldungen);
    return meldungen;
}

}  // namespace vaultplug_test

#endif
