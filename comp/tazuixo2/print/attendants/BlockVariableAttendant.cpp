/*
 * Replaces placeholders in text blocks in two stages. When a text block arrives, its context is
 * queued if the text contains a placeholder; the next data item then drains the queue, because the
 * indexes and field identifier needed are local variables of that item. Value placeholders are
 * resolved first and index placeholders second, and the context's "block.text" is rewritten after
 * each replacement. How a value is addressed depends on whether the print data reports isA12DV().
 */
#include "tazuixo2/print/attendants/BlockVariableAttendant.h"

#include "tazuixo2/model/IXOIdentifier.h"
#include "tazuixo2/print/PrintLog.h"

#include "tazu/print2/DataSetServiceTAZUDataImpl.h"
#include "util/Conversions.h"
#include "util/RegexMatcher.h"
#include "util/StringUtils.h"

#include <algorithm>

namespace tazu::print2 {

namespace {

using ixo2::IXOIdentifier;
using businesslogic::printLog;

const std::string& indexPrefix() {
    static const std::string prefix = "feld.index.";
    return prefix;
}

std::string contextText(const FormatContext& context, const std::string& name) {
    std::string value;
    context.getStringVariable(name, value);
    return value;
}

// A level with no published index counts as the first repetition, hence the start value 1.
int indexAt(const FormatStateVariables& local, long level) {
    int value = 1;
    local.getIntVariable(indexPrefix() + std::to_string(level), value);
    return value;
}

int slashes(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '/'));
}

} // namespace

// The first pattern only detects either kind of placeholder, while the other two capture the part
// to resolve. "$Beteiligter.Wert$" yields "Beteiligter" and "$#/A/B$" yields "/A/B". Names cannot
// contain a dot, a dollar sign or an opening brace.
BlockVariableAttendant::BlockVariableAttendant()
    : containment_("(?:\\$[^{.\\$]+.Wert\\$|\\$#[^{.\\$]+\\$)", true),
      value_("\\$([^{.\\$]+)\\.Wert\\$", true),
      index_("\\$#([^{.\\$]+)\\$", true) {}

BlockVariableAttendant::~BlockVariableAttendant() = default;

void BlockVariableAttendant::onTextBlock(unsigned long, Ptr<FormatContext> context) {
    try {
        if (!context) {
            return;
        }
        const std::string text = contextText(*context, "block.text");
        if (text.empty()) {
            return;
        }
        util::RegexMatcher matcher(containment_, text);
        if (matcher.findNext()) {
            // The queue keeps the context itself, not a copy of its text, so the later replacement
            // is written into the same block.
            pending_.push_back(std::move(context));
        }
    } catch (const std::exception& e) {
        printLog(4, std::string("BlockVariableAttendant::onTextBlock: ") + e.what());
    }
}

void BlockVariableAttendant::onDataItem(FormatState& state, unsigned long, DataField&) {
    Ptr<FormatStateVariables> local;
    // Checked before the queue is touched, so without a local store the waiting blocks stay queued
    // for a later data item.
    if (!state.getVariables(FormatState::SCOPE_LOCAL, local)) {
        printLog(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
        return;
    }
    while (!pending_.empty()) {
        // Newest first; the context leaves the list whatever happens to it.
        const Ptr<FormatContext> context = pending_.back();
        pending_.pop_back();
        Ptr<DataSetServiceTAZUDataImpl> service;
        if (!state.getDataSetService(service) || service->getPrintDaten() == nullptr) {
            printLog(4, "Es kann kein Steuerfallobjekt im BasicIteratorAttendant ermittelt werden.");
            return;
        }
        // Each block has its own try, so one that fails does not keep the remaining blocks from
        // being filled.
        try {
            fill(*context, *local, *service->getPrintDaten());
        } catch (const std::exception& e) {
            printLog(4, std::string("BlockVariableAttendant::onDataItem: ") + e.what());
        }
    }
}

void BlockVariableAttendant::fill(FormatContext& context, const FormatStateVariables& local,
                                  const plugin2::iface::IPrintDaten& daten) {
    // The additions are kept apart from the block's own text until all values are replaced, so the
    // value search never looks into them.
    std::string own = contextText(context, "block.text");
    std::string appended;
    replaceValues(context, local, daten, own, appended);
    std::string text = own + appended;
    replaceIndexes(context, local, daten, text);
}

void BlockVariableAttendant::replaceValues(FormatContext& context, const FormatStateVariables& local,
                                           const plugin2::iface::IPrintDaten& daten, std::string& own,
                                           std::string& appended) {
    // Placeholders are searched only in the block's own text and only
    // behind what was inserted, so a value that looks like a placeholder
    // stays as it is and the text before a match is never lost.
    std::size_t from = 0;
    // Equality is allowed: when a placeholder ended the text, the tail is empty, nothing matches
    // and the loop ends.
    while (from <= own.size()) {
        const std::string tail = own.substr(from);
        util::RegexMatcher matcher(value_, tail);
        if (!matcher.findNext()) {
            break;
        }
        const std::string name = matcher.group(1);
        const std::string head = own.substr(0, from) + matcher.prefix();
        std::string inserted;
        if (daten.isA12DV()) {
            std::string path = name;
            if (!util::startsWith(name, "/")) {
                std::string kontext;
                if (!context.getStringVariable("kontext", kontext)) {
                    printLog(4, "Kein Kontext für Variablenersetzung im Blocktext vorhanden! (" + name + ")");
                }
                // A relative name is placed under the block's context: "/A/B" and "C" give
                // "/A/B/C". A name starting with a slash is taken as a full path.
                path = kontext + "/" + name;
            }
            const int n = slashes(path);
            std::vector<int> indexes;
            // Produces one index per path segment, the last one fixed at 1. "/A/B/C" has three
            // slashes, so levels 0 and 1 are read from the local variables and 1 is added, giving
            // three indexes.
            for (int level = 0; level <= n - 2; ++level) {
                indexes.push_back(indexAt(local, level));
            }
            indexes.push_back(1);
            const std::string value = daten.getWert(IXOIdentifier(path, indexes));
            inserted = daten.getEnumerationText(path, value);
            // An empty text stops the loop, leaving this placeholder and the ones after it in the
            // block. Replacements already made are kept.
            if (inserted.empty()) {
                printLog(4, "Kein Wert für Variablenersetzung im Blocktext vorhanden! (" + path + ")");
                break;
            }
            // The extra text goes to the end of the block, not beside the name. With "N" as the
            // name and "P" as the second value, "X $Beteiligter.Wert$ Y" becomes "X N Y (P)".
            if (name == "Beteiligter") {
                const std::string p = daten.getWert(IXOIdentifier("/_Beteiligter_/" + inserted, {1, 1}));
                if (!p.empty()) {
                    appended += " (" + p + ")";
                }
            }
        } else {
            const std::string usbText = contextText(context, "untersachbereich.aktuellerUSB");
            const std::string nrText = contextText(context, "vordrucknr");
            const int usb = util::parseLong(usbText, -1);
            const int nr = util::parseLong(nrText, -1);
            // -1 is both a possible number and the parser's fallback, so the source text decides:
            // empty text fails, a literal "-1" is accepted.
            if ((usb == -1 && usbText != "-1") || (nr == -1 && nrText != "-1")) {
                // Without form and sub-area number there is no address to
                // read; the placeholders stay rather than failing the page.
                printLog(4, "Keine Vordruck- oder Untersachbereichsnummer fuer Variablenersetzung im Blocktext (" +
                                name + ")");
                break;
            }
            // A name without a known path comes back as empty text, so here the placeholder
            // disappears and the search goes on.
            inserted = replaceVariable(daten, name, nr, usb);
        }
        own = head + inserted + matcher.suffix();
        // The next search starts right behind the inserted text: a head of 2 characters and an
        // insert of 5 continue at position 7.
        from = head.size() + inserted.size();
        context.setStringVariable("block.text", own + appended);
    }
}

void BlockVariableAttendant::replaceIndexes(FormatContext& context, const FormatStateVariables& local,
                                            const plugin2::iface::IPrintDaten& daten, std::string& text) {
    // Looking for a placeholder first keeps the message about the data kind away from blocks that
    // have none.
    util::RegexMatcher first(index_, text);
    if (!first.findNext()) {
        return;
    }
    if (!daten.isA12DV()) {
        printLog(4, "Keine Ersetzung von Indexvariablen bei dieser Datenart!");
        return;
    }
    std::string kennung;
    // This name and the "feld.index." names are those that PropertyPublisherAttendant publishes in
    // mapping mode.
    local.getStringVariable("feld.kennung", kennung);
    for (;;) {
        util::RegexMatcher matcher(index_, text);
        if (!matcher.findFirst()) {
            break;
        }
        const std::string path = matcher.group(1);
        // An index is meaningful only if the current field lies under the placeholder's path. A
        // mismatch ends the loop, and the remaining placeholders stay in the text.
        if (!util::startsWith(kennung, path)) {
            printLog(4, "Indexkontext im Feld passt nicht zum Blockkontext (" + path + ")");
            break;
        }
        // The level is the number of slashes less one, because levels count from 0: "/A/B" reads
        // "feld.index.1".
        const int idx = indexAt(local, slashes(path) - 1);
        text = matcher.prefix() + std::to_string(idx) + matcher.suffix();
        context.setStringVariable("block.text", text);
    }
}

std::string BlockVariableAttendant::replaceVariable(const plugin2::iface::IPrintDaten& daten, const std::string& name,
                                                    int formNumber, int usb) const {
    std::string path;
    if (daten.isA12DV() || !daten.findPfadName(name, path)) {
        printLog(4, "Kein Wert für Variablenersetzung im Blocktext vorhanden! (" + path + ")");
        return "";
    }
    // The form number serves as the first index and the second is fixed at 1; the sub-area is
    // passed separately.
    return daten.getWert(IXOIdentifier(path, {formNumber, 1}, usb));
}

} // namespace tazu::print2
