#include "meta/Meta_tazu_tolkextdatenhaltungcheck_1.h"

#include <memory>

#include "meta/MetaTabellen.h"
#include "ruleruntime/meta/EXMLReader.h"
#include "ruleruntime/meta/EXMLWriter.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"

namespace tazu_tolkextdatenhaltungcheck_1 {

using namespace morvelrules_48_0;

namespace {

const char* const kWurzel = "TolkExtDatenhaltungCheck";

}  // namespace

const Meta_tazu_tolkextdatenhaltungcheck_1& Meta_tazu_tolkextdatenhaltungcheck_1::getInstance()
{
    static const Meta_tazu_tolkextdatenhaltungcheck_1 instance;
    return instance;
}

Meta_tazu_tolkextdatenhaltungcheck_1::Meta_tazu_tolkextdatenhaltungcheck_1()
    : modell(kDatenart, kFeldTabellen, kContainer, nullptr)
{
    modell.setXMLWriter(std::make_unique<EXMLWriter>(modell));
    // The Nutzdaten text is read as it comes, with TolkExtDatenhaltungCheck
    // as its document element and as the first step of every field path.
    modell.setXMLReader(std::make_unique<EXMLReader>(kWurzel, "", true, kWurzel, false, false));
    modell.getMetaDataValidierung()->setLegalChars(
        LegalCharSet(kLegaleZeichen, kLegaleZeichen + kLegaleZeichenAnzahl));
}

const std::set<std::string>& Meta_tazu_tolkextdatenhaltungcheck_1::getSchluessel() const
{
    return modell.getSchluessel();
}

const std::string& Meta_tazu_tolkextdatenhaltungcheck_1::getName() const
{
    return modell.getName();
}

const boost::any& Meta_tazu_tolkextdatenhaltungcheck_1::getWert(const std::string& key) const
{
    return modell.getWert(key);
}

boost::any Meta_tazu_tolkextdatenhaltungcheck_1::getWertParams(const std::string& key,
                                                                const MetaParameter& params) const
{
    return modell.getWertParams(key, params);
}

IMetaDataValidierung* Meta_tazu_tolkextdatenhaltungcheck_1::getMetaDataValidierung() const
{
    return modell.getMetaDataValidierung();
}

}  // namespace tazu_tolkextdatenhaltungcheck_1
