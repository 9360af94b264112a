#include "tazuixo2/steps/ReadNutzdaten.h"

#include "ruleruntime/meta/LeseMeldung.h"
#include "ruleruntime/meta/LeseZiel.h"
#include "ruleruntime/meta/XMLException.h"
#include "tazuixo2/services/HostObjects.h"
#include "tazuixo2/model/IXOEErklDaten.h"
#include "tazuixo2/model/IXONutzdatenListe.h"
#include "tazuixo2/validator/IxoLoggerAdapter.h"
#include "tazuixo2/model/IxoSteuerungsInformation.h"
#include "tazuixo2/logging/LogCapture.h"
#include "tazuixo2/logging/Logging.h"
#include "tazuixo2/steps/ResultCodes.h"
#include "tazuixo2/logging/ScopeTracer.h"
#include "util/xml/QueryXml.h"
#include "util/xml/TransferQuery.h"

#include <xercesc/sax2/ContentHandler.hpp>

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tazu::ixo2 {

namespace iface = plugin2::iface;
using util::xml::RawValue;
using util::xml::TransferQuery;
using util::xml::XmlQuery;
using util::xml::XmlResultSet;

namespace {

const TransferQuery& transferQuery() {
    static const TransferQuery query;
    return query;
}

std::unique_ptr<IXODaten> createBlock(bool exml, std::size_t nummer) {
    if (exml)
        return std::make_unique<IXOEErklDaten>();
    return std::make_unique<IXODaten>("/Morvel[1]/DatenTeil[1]/Nutzdatenblock[" + std::to_string(nummer) + "]" +
                                      "/Nutzdaten[1]");
}

// The read target of one payload: the block, and beside it what the reader
// fills for the frame to take over.
struct PayloadTarget {
    IxoSteuerungsInformation steuerung;
    std::map<std::string, std::string> reserviert;
    IXODaten nebenblock;
    IXOTolkDaten tolkDaten;
    morvelrules_48_0::LeseZiel ziel;
    std::vector<morvelrules_48_0::LeseMeldung> meldungen;

    explicit PayloadTarget(IXODaten& block) {
        ziel.steuerung = &steuerung;
        ziel.daten = &block;
        ziel.reserviert = &reserviert;
        ziel.aliasDaten = &nebenblock;
        ziel.tolkDaten = &tolkDaten;
    }
    PayloadTarget(const PayloadTarget&) = delete;
    PayloadTarget& operator=(const PayloadTarget&) = delete;
};

// Runs the read of one payload into its target (a parse of its bytes, or
// the end of a read that heard the pass's events) and takes over what it
// gave, with the lines and codes of a payload read.
int finishPayload(PayloadTarget& target, int nutzdatenIdx, IXODaten& block, bool exml,
                  const std::function<void()>& read) {
    const ScopeTracer tracer(1, "tazu::ixo2::readXml");
    logLine(1, "nutzdatenIdx=", nutzdatenIdx);
    try {
        logLine(1, "Beginne einlesen XML...");
        read();
        block.loadFinished();
        if (exml) {
            block.setTolkDaten(target.tolkDaten);
            if (auto* erkl = dynamic_cast<IXOErklDaten*>(&block)) {
                for (const auto& wert : target.nebenblock.getWerte())
                    erkl->addPrivateKennnummer(wert.first, wert.second);
            } else {
                logLine(4, "Nutzdaten liegen nicht im erwartetem Typ vor.");
            }
        }
        block.setAnhaengeVersion(target.steuerung.getAnhaengeVersion());
        logLine(1, "Ende einlesen XML.");
        block.setNutzdatenVersion(target.steuerung.getVersion());
        block.setNutzdatenArt(target.steuerung.getArt());
        if (!target.meldungen.empty()) {
            logLine(4, "Das Einlesen durch den IXO-Reader hat ", target.meldungen.size(), " Fehler geliefert: ");
            for (const auto& meldung : target.meldungen)
                logLine(4, "Einlesefehler: Code ", meldung.schluessel, "; Text ", "\"", meldung.text, "\"");
            return rc::UNLESBAR;
        }
    } catch (const morvelrules_48_0::XMLException& e) {
        logLine(4, "XMLException aufgetreten, Nachricht: ", e.what());
        return rc::UNLESBAR;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        // A payload the reader refuses midway (a second private Kennnummer
        // of one field included) leaves the block half filled; the caller
        // discards it.
        logLine(4, "Laufzeitfehler aufgetreten, Nachricht: ", e.what());
        return rc::LAUFZEITFEHLER;
    }
    return rc::OK;
}

void readHeader(const XmlResultSet& header, const TransferQuery& q, IXODaten& block) {
    block.setNutzdatenTicket(header.getValue(q.ticket));
    block.setHeaderVersion(header.getValue(q.version));
    block.setEmpfaenger(header.getValue(q.empfaenger));
    block.setEmpfaengerId(header.getValue(q.empfaengerId));
    block.setProduktName(header.getValue(q.produktName));
    block.setProduktVersion(header.getValue(q.produktVersion));
    block.setDatenLieferant(header.getValue(q.lieferant));
    for (const std::string& info : header.getValues(q.info))
        block.addZusatzInfo(info);
}

// What loading one block yielded, kept until the blocks are taken over in
// document order once the pass is over.
struct BlockLoad {
    std::unique_ptr<IXODaten> block;
    bool headerFailed = false;
    std::string headerFehler; // the parse message and the path of the header value
    int code = rc::OK;
    // The payload was read from the pass's events while the pass went
    // through it; at the block's end only its header is left to read.
    bool fed = false;
    // Thrown while the block was loaded; thrown again when it is taken over.
    std::exception_ptr failure;
    // The lines logged while the block was loaded: the host sees them only
    // behind the checks of the blocks before it, which come after the pass.
    LogCapture log;

    explicit BlockLoad(bool logging) : log(logging) {}
};

// Reads the header of the block into it. False when the block cannot be
// taken over as it is; the caller reports why, in order.
bool takeHeader(const XmlResultSet& blockResult, BlockLoad& load) {
    const TransferQuery& q = transferQuery();
    if (blockResult.getValueCount(q.nutzdaten) > 1)
        return false;
    try {
        readHeader(blockResult.getChildResult(q.header), q, *load.block);
    } catch (const XmlResultSet::ParseException& e) {
        load.headerFailed = true;
        load.headerFehler = std::string(e.what()) + e.getPath();
        return false;
    }
    return true;
}

// Creates the block, reads its header and, where the block has exactly one
// payload that is not empty, the payload, from the bytes of the document in
// place. Whatever stops the block here is reported in order by the caller;
// nothing is thrown. True when the block can be taken over.
bool loadBlock(const XmlResultSet& blockResult, std::size_t index, const morvelrules_48_0::IXMLReader* reader,
               bool exml, IxoLoggerAdapter::Debug debug, BlockLoad& load) {
    const LogCapture::Active capturing(load.log);
    try {
        const TransferQuery& q = transferQuery();
        load.block = createBlock(exml, index + 1);
        if (!takeHeader(blockResult, load))
            return false;
        const std::vector<RawValue> payloads = blockResult.getRawValues(q.nutzdaten);
        if (payloads.empty() || payloads.front().second == 0 || !reader)
            return false;
        IxoLoggerAdapter logger(debug);
        load.code = readPayload(logger, payloads.front().first, payloads.front().second,
                                static_cast<int>(index) + 1, *reader, *load.block, exml);
        return load.code == rc::OK;
    } catch (...) {
        load.failure = std::current_exception();
        return false;
    }
}

// A payload being read from the pass's events, beside the pass.
struct FedPayload {
    explicit FedPayload(IXODaten& block) : target(block) {}
    PayloadTarget target;
    IxoLoggerAdapter logger{IxoLoggerAdapter::Debug::kOff};
    std::unique_ptr<morvelrules_48_0::IEventFedRead> read;
};

// Loads each block while the pass goes through it. The payload's parse
// events go from the pass to the payload reader, so that Xerces scans the
// payload once; where the events could differ from those of the payload's
// bytes alone (a namespace prefix declared outside the payload, say), the
// reader parses the bytes at the block's end instead, as for a reader that
// takes no events. After a block that stops the load none is read: none of
// them would be taken over.
class BlockLoader : public util::xml::XmlOccurrenceListener {
public:
    BlockLoader(std::deque<BlockLoad>& loads, const morvelrules_48_0::IXMLReader* reader, bool exml,
                IxoLoggerAdapter::Debug debug, bool logging)
        : loads(loads), reader(reader), exml(exml), debug(debug), logging(logging) {}

    XERCES_CPP_NAMESPACE::ContentHandler* contentHandler(std::size_t node, std::size_t occurrence,
                                                         std::size_t child) override {
        const TransferQuery& q = transferQuery();
        if (node != q.block || child != q.nutzdaten)
            return nullptr;
        if (fedLoadOf(occurrence)) {
            // A second payload: the block is refused when it is taken over.
            loads.pop_back();
            return nullptr;
        }
        // With the runtime's debug output the reader logs as it reads,
        // lines that belong behind the block's own: such payloads are read
        // from their bytes at the block's end.
        if (occurrence != loads.size() || stopped || !reader || debug == IxoLoggerAdapter::Debug::kOn)
            return nullptr;
        BlockLoad& load = loads.emplace_back(logging);
        try {
            load.block = createBlock(exml, occurrence + 1);
            auto next = std::make_unique<FedPayload>(*load.block);
            next->read = reader->readFed(next->target.ziel, &next->logger, &next->target.meldungen);
            if (next->read) {
                load.fed = true;
                fed = std::move(next);
                return &fed->read->events();
            }
        } catch (...) {
            // Left to the read of the bytes, which meets the same trouble.
        }
        loads.pop_back();
        return nullptr;
    }

    void contentEnded(std::size_t, std::size_t occurrence, std::size_t, const char*, std::size_t length,
                      const util::xml::XmlContentAlone& alone) override {
        if (!fed)
            return;
        std::unique_ptr<FedPayload> done = std::move(fed);
        BlockLoad& load = loads.back();
        if (length == 0 || !(done->read->asDocument() ? alone.asDocument : alone.inBareElement)) {
            done.reset(); // it borrows the block
            loads.pop_back();
            return;
        }
        const LogCapture::Active capturing(load.log);
        try {
            load.code = finishPayload(done->target, static_cast<int>(occurrence) + 1, *load.block, exml,
                                      [&] { done->read->finish(); });
        } catch (...) {
            load.failure = std::current_exception();
        }
    }

    void occurrenceEnded(std::size_t node, std::size_t occurrence, const XmlResultSet& children) override {
        if (node != transferQuery().block)
            return;
        if (fedLoadOf(occurrence))
            completeFed(children, loads.back());
        else if (occurrence == loads.size())
            load(children);
    }

    // Loads the next block; a block behind one that stops the load is left
    // empty.
    void load(const XmlResultSet& blockResult) {
        const std::size_t index = loads.size();
        BlockLoad& next = loads.emplace_back(logging);
        if (stopped)
            return;
        stopped = !loadBlock(blockResult, index, reader, exml, debug, next);
    }

private:
    // Whether the last load is that of the occurrence and has its payload
    // read from the pass's events.
    bool fedLoadOf(std::size_t occurrence) const { return occurrence + 1 == loads.size() && loads.back().fed; }

    // Reads the header of a block whose payload is read. A header that
    // stops the block stops it as if the payload had not been read, which
    // a read of the bytes would not have done.
    void completeFed(const XmlResultSet& blockResult, BlockLoad& load) {
        const LogCapture::Active capturing(load.log);
        try {
            if (!takeHeader(blockResult, load)) {
                load.code = rc::OK;
                load.failure = nullptr;
                stopped = true;
                return;
            }
        } catch (...) {
            load.failure = std::current_exception();
        }
        stopped = load.failure || load.code != rc::OK;
    }

    std::deque<BlockLoad>& loads;
    const morvelrules_48_0::IXMLReader* const reader;
    const bool exml;
    const IxoLoggerAdapter::Debug debug;
    const bool logging;
    bool stopped = false;
    std::unique_ptr<FedPayload> fed;
};

} // namespace

int readNutzdaten(iface::IHostContext* context, iface::IProcessingRequest& request,
                  const morvelrules_48_0::IXMLReader* reader, bool exml) {
    const ScopeTracer tracer(2, "tazu::ixo2::readNutzdaten");
    const TransferQuery& q = transferQuery();

    logLine(2, "Lese DatenTeil...");
    const std::string& transfer = request.getTransferXml();
    std::deque<BlockLoad> loads; // a deque: a load, with its capture, does not move
    const IxoLoggerAdapter::Debug debug = IxoLoggerAdapter::debugSetting(context);
    std::optional<BlockLoader> loader;
    const auto pass = [&](util::xml::XmlScan scan) {
        loader.reset(); // before the loads: a payload it reads borrows its block
        loads.clear();
        loader.emplace(loads, reader, exml, debug, getLogger() != nullptr);
        return util::xml::queryXml(transfer.data(), transfer.size(), q.root, *loader, "UTF-8", scan);
    };
    XmlResultSet result = pass(util::xml::XmlScan::kQuick);
    // What a refused document logs, and whether it is refused at all, the
    // exact scan tells; the loads of the quick pass logged nothing yet.
    if (result.hasError())
        result = pass(util::xml::XmlScan::kExact);
    if (result.hasError()) {
        logLine(4, "Fehler beim Lesen der XML-Daten: ", result.getErrorMessage());
        return rc::UNLESBAR;
    }
    RawValue datenTeil;
    if (!result.getRawValue(q.datenTeil, datenTeil)) {
        logLine(4, "Keinen DatenTeil in den XML-Daten gefunden");
        return rc::KEIN_DATENTEIL;
    }
    request.setDatenTeil(datenTeil.first, datenTeil.second);

    const std::vector<XmlResultSet> blocks = result.getChildResults(q.block);
    if (blocks.empty()) {
        logLine(4, "Kein Nutzdatenblock in den XML-Daten gefunden");
        return rc::UNLESBAR;
    }
    // Every block was heard during the pass; any that was not is read now.
    for (std::size_t i = loads.size(); i < blocks.size(); ++i)
        loader->load(blocks[i]);

    const ProgressPtr progress = createProgress(context);
    auto liste = std::make_unique<IXONutzdatenListe>();
    const int n = static_cast<int>(blocks.size());
    for (int i = 0; i < n; ++i) {
        const std::size_t index = static_cast<std::size_t>(i);
        const std::vector<RawValue> payloads = blocks[index].getRawValues(q.nutzdaten);
        if (payloads.size() > 1) {
            logLine(4, "Mehrere Nutzdaten-Elemente innerhalb des ", i + 1, ". Nutzdatenblocks gefunden");
            return rc::MEHRERE_NUTZDATEN;
        }
        BlockLoad& load = loads[index];
        if (load.failure)
            std::rethrow_exception(load.failure);
        if (load.headerFailed) {
            logLine(4, "Fehler beim Einlesen des XML-Daten: ", load.headerFehler);
            return rc::UNLESBAR;
        }
        if (payloads.empty() || payloads.front().second == 0) {
            logLine(4, "Kein Nutzdaten-Element innerhalb des ", i + 1, ". Nutzdatenblock gefunden");
            return rc::UNLESBAR;
        }
        reportProgress(progress, 10, i, n);
        if (!reader) {
            logLine(4, "Kein IXO-Reader vorhanden");
            return rc::KEIN_READER;
        }
        logLine(2, "Lese mit IXO-XML Reader");
        load.log.replay();
        if (load.code != rc::OK)
            return load.code;
        liste->add(std::move(load.block));
    }
    request.setNutzdaten(liste.release());
    reportProgress(progress, 10, n, n);
    return rc::OK;
}

int readXml(iface::IHostContext* context, const char* payload, std::size_t length, int nutzdatenIdx,
            const morvelrules_48_0::IXMLReader& reader, IXODaten& block, bool exml) {
    IxoLoggerAdapter logger(context);
    return readPayload(logger, payload, length, nutzdatenIdx, reader, block, exml);
}

int readPayload(IxoLoggerAdapter& logger, const char* payload, std::size_t length, int nutzdatenIdx,
                const morvelrules_48_0::IXMLReader& reader, IXODaten& block, bool exml) {
    PayloadTarget target(block);
    return finishPayload(target, nutzdatenIdx, block, exml,
                         [&] { reader.read(payload, length, target.ziel, &logger, &target.meldungen); });
}

} // namespace tazu::ixo2
