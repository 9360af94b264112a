// The data-processing service of TolkExtDatenhaltungCheck and its step
// list, on the host library's own objects.
#include "binding/TolkDefinition.h"
#include "binding/TolkKonstanten.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tazuapi/HostEnvironment.h"
#include "tazuapi/ProcessingRequest.h"
#include "tazuapi/ResultCollector.h"
#include "ruleruntime/meta/IIXValidator.h"
#include "tazuixo2/plugin/DataTypeDataProcessingService.h"

using namespace tazu::tolk;

namespace {

// GoogleTest builds a new fixture for each test, so no test sees a service that another has used.
class Bindung : public ::testing::Test {
protected:
    // Must stay declared before service: members are initialised in declaration order, and the
    // initialiser of service calls newContext() on this object. Destruction runs in reverse, so
    // the environment also outlives the service.
    tazu::host::HostEnvironment umgebung;
    tazu::ixo2::DataTypeDataProcessingService service{definition(), umgebung.newContext()};
};

}  // namespace

TEST_F(Bindung, SettingsAllowOneBlockForReceiverKindC)
{
    EXPECT_EQ(service.getDataProcessingInfo().allowMultipleData(), 1u);
    EXPECT_EQ(service.getDataProcessingInfo().validReceiver(), 'C');
    const auto& paare = service.getDataProcessingInfo().getSettings().getPairs();
    // An ASSERT, not an EXPECT, because front() on an empty list below would be undefined
    // behaviour.
    ASSERT_FALSE(paare.empty());
    EXPECT_EQ(paare.front(), (std::pair<std::string, std::string>("isBetaVersion", "false")));
    // The isBetaVersion pair at the front comes on top of the kEinstellungenAnzahl settings, hence
    // the one extra.
    EXPECT_EQ(paare.size(), kEinstellungenAnzahl + 1);
}

TEST_F(Bindung, OperationsNotOfferedAnswerAtOnceAndLeaveTheRequestAlone)
{
    tazu::host::ProcessingRequest request("<Morvel/>");
    EXPECT_EQ(service.loadNutzdatenVariant(request, nullptr), 610001863);
    EXPECT_EQ(service.transformNutzdaten(request, nullptr, nullptr), 610001863);
    EXPECT_EQ(service.printNutzdaten(request, nullptr, nullptr), 610001863);
    // The request started without a payload, so a null pointer here shows that none of the three
    // calls loaded one on the way to its error code.
    EXPECT_EQ(request.getNutzdaten(), nullptr);
}

TEST_F(Bindung, StepListHoldsExactlyTheStepsOfThisDataType)
{
    const auto steps = erzeugeVerarbeitung(definition().validator(), service.getDataProcessingInfo());
    // Steps are counted by name: 1 means present and not doubled, 0 pins a step that must stay out
    // of this data type's list. A step added to the list needs a row here to be covered.
    const std::pair<const char*, int> erwartet[] = {
        {"CheckMaxNumSammeldaten", 1}, {"CheckNutzdatenTickets", 1},      {"LoopNutzdaten", 1},
        {"CheckNdhZusatzInfo", 1},     {"CheckEmpfaenger", 1},            {"CheckEingefuegtKennzeichen", 1},
        {"CheckTolkDaten", 1},         {"IxoValidator", 1},               {"AnreichernEmpfaenger", 1},
        {"CheckCompressedSize", 0},    {"CheckPrintWriteAccess", 0},      {"CheckAnhaengeVersion", 0},
        {"CheckContent", 0},           {"AnreichernMappingInfos", 0},     {"AnreichernAnhaengeDateigroesse", 0},
    };
    EXPECT_EQ(steps->getName(), "TolkExtDatenhaltungProcessingSteps-Verarbeitung");
    for (const auto& [name, anzahl] : erwartet) {
        EXPECT_EQ(steps->countSteps(name), anzahl) << name;
    }
}

TEST_F(Bindung, LoadAndProcessAValidTestRetrieval)
{
    // The TransferHeader is left empty on purpose of the last two checks: the receiver stands only
    // in the NutzdatenHeader, as id L with the text CS.
    const std::string xml =
        "<Morvel xmlns=\"http://tazu.example/morvel/schema/v11\" version=\"11\"><TransferHeader version=\"11\"/>"
        "<DatenTeil><Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T1</NutzdatenTicket>"
        "<Empfaenger id=\"L\">CS</Empfaenger></NutzdatenHeader><Nutzdaten>"
        "<TolkExtDatenhaltungCheck xmlns=\"http://tazu.example/morvel/tolk/extdatenhaltungcheck/v1\" version=\"1\">"
        "<Statusinformation><TolkId>rc045a8c3e6g9h2j5k7m4n1p0q8r3sz0</TolkId></Statusinformation>"
        "</TolkExtDatenhaltungCheck></Nutzdaten></Nutzdatenblock></DatenTeil></Morvel>";
    tazu::host::ProcessingRequest request(xml);
    // Loading comes first, since it puts the payload into the request that processNutzdaten then
    // works on; a failure ends the test here.
    ASSERT_EQ(service.loadNutzdaten(request, nullptr), 0);
    ASSERT_NE(request.getNutzdaten(), nullptr);
    tazu::host::ResultCollector collector;
    EXPECT_EQ(service.processNutzdaten(request, nullptr, collector), 0);
    // L and CS can only have been copied over from the NutzdatenHeader during the calls above,
    // which shows that the receiver enrichment ran.
    EXPECT_EQ(request.parameters().getTransferHeader().getEmpfaengerId(), "L");
    EXPECT_EQ(request.parameters().getTransferHeader().getEmpfaenger(), "CS");
}
