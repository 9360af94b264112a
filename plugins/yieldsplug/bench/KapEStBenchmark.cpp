// Loading and validating a large transfer document of KapEStInvStG 2024
// beside a bare Xerces SAX2 parse of the same bytes: the runtime's XML
// reader and the XPath reader on the same document, and the full
// validation of every block. The declaration has a fixed size (nothing of
// it repeats), so the document is large by its number of blocks, each a
// declaration with every section filled.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BenchmarkFloor.h"
#include "binding/KapEStInvStGDefinition.h"
#include "reader/XPathReader.h"
#include "ruleruntime/meta/EXMLReader.h"
#include "tazuapi/Defdaten.h"
#include "tazuapi/ProcessingRequest.h"
#include "tazuapi/ResultCollector.h"
#include "tazuixo2/validator/IxoValidator.h"
#include "tazuixo2/steps/LoopNutzdaten.h"
#include "tazuixo2/steps/NutzdatenProcessingSteps.h"
#include "tazuixo2/steps/ProcessingSteps.h"
#include "tazuixo2/steps/ReadNutzdaten.h"

namespace {

// Sets the document's size: every block carries the same declaration, so the bytes grow in step
// with this number.
constexpr int kBloecke = 2000;

// Answers a section's opening tag and its three groups of amounts, but not the closing tag: the
// caller adds it, because Veraeusserung takes a further group before its end.
std::string zeilen(const char* abschnitt) {
    std::string out;
    for (const char* stamm :
         {"P50Abs1S2Nr1", "P50Abs1S2Nr1iVmP33Abs1bis3undP6Abs4", "P50Abs1S2Nr1iVmP33Abs4undP6Abs5"}) {
        // Picks the group element for a stem: the plain stem gives P50_Nr1, the one containing
        // "1bis3" gives P50_Nr1_P33_1_3, the remaining one P50_Nr1_P33_4. The conversion to
        // std::string makes == compare the text, not the pointers.
        const std::string g = std::string(stamm) == "P50Abs1S2Nr1"                    ? "P50_Nr1"
                              : std::string(stamm).find("1bis3") != std::string::npos ? "P50_Nr1_P33_1_3"
                                                                                      : "P50_Nr1_P33_4";
        // Each group carries 1500 in its St element and 82.50 in its Sz element; the totals in
        // erklaerung() depend on these numbers.
        out += "<" + g + "><" + stamm + "_VorAbstandnahme>10000</" + stamm + "_VorAbstandnahme><" + stamm + ">10000</" +
               stamm + "><" + stamm + "St>1500</" + stamm + "St><" + stamm + "Sz>82.50</" + stamm + "Sz></" + g + ">";
    }
    return std::string("<") + abschnitt + ">" + out;
}

// Builds one declaration whose totals add up: three sections of three groups give 9 * 1500 =
// 13500, and the 15 of P50_Nr2 makes 13515; likewise 9 * 82.50 + 0.82 = 743.32. Changing an amount
// means changing the totals and the Zerlegungsdaten too.
std::string erklaerung() {
    // The 22 characters replaced further down are exactly the opening tag <Schlussausschuettung>;
    // the new text repeats the tag and adds the three elements that only this section has. Another
    // section name there needs another length.
    return "<KapEStInvStG xmlns=\"http://tazu.example/morvel/morvelkapest/kapestinvstg/v2024\" version=\"2024\">"
           "<KapEAnm>X</KapEAnm><StNr>2324081508151</StNr><BArt>0</BArt>"
           "<Allg_Ang><Investmentfonds><Name>Muster Rentenfonds</Name><ISIN>DE000A0F5UF5</ISIN></Investmentfonds>"
           "<Vertreter><Bezeichnung>Muster KVG</Bezeichnung><Telefon>069/1234567</Telefon></Vertreter></Allg_Ang>"
           "<KapEStAnm><AnmKJ>2024</AnmKJ><Monat>03</Monat>" +
           zeilen("Schlussausschuettung")
               .replace(0, 22,
                        "<Schlussausschuettung><Geschaeftsjahr>2023</Geschaeftsjahr>"
                        "<AusschuettungsDat>15.03.2024</AusschuettungsDat>"
                        "<AusschuettungsBeschlDat>01.03.2024</AusschuettungsBeschlDat>") +
           "</Schlussausschuettung>" + zeilen("Thesaurierung") + "</Thesaurierung>" + zeilen("Veraeusserung") +
           "<P50_Nr2><P50Abs1S2Nr2>100</P50Abs1S2Nr2><P50Abs1S2Nr2St>15</P50Abs1S2Nr2St>"
           "<P50Abs1S2Nr2Sz>0.82</P50Abs1S2Nr2Sz></P50_Nr2></Veraeusserung>"
           "<AbzufuehrendeAbzugsbetraege><AbzugsbetragSt>13515</AbzugsbetragSt><AbzugsbetragSz>743.32</AbzugsbetragSz>"
           "</AbzufuehrendeAbzugsbetraege></KapEStAnm>"
           "<Zerlegungsdaten><Einzel><ZBW>13515.00</ZBW></Einzel><Sum><ZSum>13515.00</ZSum></Sum></Zerlegungsdaten>"
           "<Erg_Ang><WeitereSachvText>Text</WeitereSachvText><WeitereSachvAuswahl>X</WeitereSachvAuswahl></Erg_Ang>"
           "</KapEStInvStG>";
}

// Built on the first call and kept until the program ends, so all benchmarks work on the same
// bytes and may hold references into them.
const std::string& document() {
    static const std::string doc = [] {
        std::string d =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Morvel xmlns=\"http://tazu.example/morvel/schema/v11\" version=\"11\">\n"
            "<TransferHeader version=\"11\"><DatenArt>KapEStInvStG_Jahresvers</DatenArt></TransferHeader>\n"
            "<DatenTeil>\n";
        const std::string payload = erklaerung();
        // Only the ticket differs from block to block, T1 to T2000, so no ticket occurs twice.
        for (int b = 1; b <= kBloecke; ++b) {
            d += "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>T" + std::to_string(b) +
                 "</NutzdatenTicket><Empfaenger id=\"F\">2324</Empfaenger><Hersteller><ProduktName>Bench"
                 "</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller></NutzdatenHeader>\n<Nutzdaten>" +
                 payload + "</Nutzdaten></Nutzdatenblock>\n";
        }
        return d + "</DatenTeil>\n</Morvel>\n";
    }();
    return doc;
}

// The validator of the plug-in's own definition, so the benchmark runs the same rules.
morvelrules_48_0::IIXValidator& validator() {
    return tazu::kapestinvstg::definition().validator();
}

void BM_BareSax2Parse(benchmark::State& state) {
    for (auto _ : state) tazu::bench::bareSax2Parse(document().data(), document().size());
    // Bytes per iteration times iterations lets the library print a throughput; all four
    // benchmarks count the same document, so their rates can be compared.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}

void BM_LoadXmlReader(benchmark::State& state) {
    const morvelrules_48_0::EXMLReader reader(true);
    for (auto _ : state) {
        // A new request for every iteration, because loading stores the blocks in it. The reader
        // is const and can be shared.
        tazu::host::ProcessingRequest request(document());
        benchmark::DoNotOptimize(tazu::ixo2::readNutzdaten(nullptr, request, &reader, false));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}

void BM_LoadXPathReader(benchmark::State& state) {
    // Left empty, as the mapping of the plug-in's service is.
    const tazu::ixo2::XPathMapping mapping;
    for (auto _ : state) {
        tazu::host::ProcessingRequest request(document());
        // Made anew for each load, as the service does it; the second argument allows several data
        // blocks.
        tazu::ixo2::XPathReader reader(nullptr, true);
        benchmark::DoNotOptimize(reader.readMorvelData(request, mapping));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}

// The formal check and every rule of every block, the document loaded once.
void BM_ValidateAll(benchmark::State& state) {
    tazu::host::ProcessingRequest request(document());
    const morvelrules_48_0::EXMLReader reader(true);
    // After an error is set, the loop below does not run its body, so a failed load yields no
    // time.
    if (tazu::ixo2::readNutzdaten(nullptr, request, &reader, false) != 0) state.SkipWithError("load failed");
    tazu::host::Defdaten defdaten;
    for (auto _ : state) {
        // The steps are put together in every iteration, so that small cost is part of the time.
        // The block chain holds just the IxoValidator; the other checks of the plug-in's own chain
        // are not measured.
        tazu::ixo2::ProcessingSteps steps("Bench");
        auto block = std::make_unique<tazu::ixo2::NutzdatenProcessingSteps>();
        block->add(std::make_unique<tazu::ixo2::IxoValidator>(validator()));
        steps.add(std::make_unique<tazu::ixo2::LoopNutzdaten>(std::move(block)));
        tazu::host::ResultCollector collector;
        benchmark::DoNotOptimize(steps.run(request, tazu::ixo2::ProcessingContext(nullptr, &defdaten), collector));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}

// main() looks the results up by these function names, so a renamed benchmark has to be renamed
// there as well.
BENCHMARK(BM_BareSax2Parse)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_LoadXmlReader)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_LoadXPathReader)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_ValidateAll)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    return tazu::bench::runWithRatios(argc, argv, [](const tazu::bench::RatioReporter& reporter) {
        const double bare = reporter.time("BM_BareSax2Parse");
        std::printf("document size: %.1f MB, %d blocks\n", static_cast<double>(document().size()) / 1e6, kBloecke);
        // Without a time for the bare parse there is nothing to divide by, so no ratio is printed.
        // Example: 100 ms bare and 250 ms for a reader print 2.50.
        if (bare > 0) {
            for (const char* name : {"BM_LoadXmlReader", "BM_LoadXPathReader", "BM_ValidateAll"}) {
                const double t = reporter.time(name);
                if (t > 0) std::printf("%s / bare SAX2 parse: %.2f\n", name, t / bare);
            }
        }
    });
}
