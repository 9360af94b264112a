#include "ruleruntime/core/MainValidatorController.h"

#include <algorithm>
#include <set>

#include "ruleruntime/core/FieldReference.h"
#include "ruleruntime/core/FormatBridge.h"
#include "ruleruntime/core/IdentifierConstruction.h"
#include "ruleruntime/core/ReferenceExpansion.h"
#include "ruleruntime/core/RuntimeText.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/formats/DefaultFehlerLookup.h"
#include "ruleruntime/meta/IApplikationsBed.h"
#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/IErgebnis.h"
#include "ruleruntime/meta/FormalUngueltigException.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/IMetaFeld.h"
#include "ruleruntime/meta/ValidationCommand.h"
#include "ruleruntime/meta/ValidationLogger.h"
#include "ruleruntime/meta/ValidatorException.h"
#include "ruleruntime/meta/ValidierungsModus.h"

namespace morvelrules_48_0 {

namespace {

std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The whole text is an integer (an optional sign and digits).
bool toInt(const std::string& s, long long& out) {
    if (s.empty() || s.size() > 18) return false;
    std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = s[0] == '-' ? -v : v;
    return true;
}

// A detail of the data type for an exception; a data type without it (the
// meta model answers with a cast error) gives the empty text, so that the
// report itself cannot fail.
template <typename Getter>
std::string detail(const IMetaDataValidierung* meta, Getter get) {
    if (meta == nullptr) return std::string();
    try {
        return get(*meta);
    } catch (const std::exception&) {
        return std::string();
    }
}

}  // namespace

MainValidatorController::MainValidatorController(IErgebnis* ergebnis, ValidationContext* context,
                                                 const ValidationLogger* logger, const ValidierungsModus* modus,
                                                 const IMetaDataValidierung* meta, ValidationCommand* command)
    : RuntimeController(ergebnis, context, logger, modus, meta), command(command) {}

void MainValidatorController::setCurrentRule(const std::string& rulePath, int kind, int keepUsb) {
    currentRule = rulePath;
    ruleKind = kind;
    keepContextUsb = keepUsb;
}

void MainValidatorController::ruleNotEvaluated(const std::string& text) {
    if (logger != nullptr) logger->logRuleNotEvaluated(currentRule, text);
}

void MainValidatorController::logRuleChecked(const std::string& ruleId) const {
    if (logger != nullptr) logger->logRuleChecked(ruleId);
}

void MainValidatorController::reportHit(const std::string& fieldPath, const IterationState& state,
                                        const std::string& messageId, const std::string& text) {
    const std::string expanded = expandPlaceholders(text, state);
    RtExternalIdentifier id = context->toExternalIdentifier(identifierAt(fieldPath, state));
    if (keepContextUsb == 0) id.setUsb(state.getIndexes().empty() ? -2 : state.index(0));
    const bool debug = logger != nullptr && logger->isDebugEnabled();
    if (ergebnis != nullptr) {
        if (ruleKind == 0) {
            if (debug) logger->debug("Fuege Fehler ein");
            ergebnis->fuegeFehlerEin(currentRule, messageId, &id, expanded);
        } else if (ruleKind == 1) {
            if (debug) logger->debug("Fuege Hinweis ein");
            ergebnis->fuegeHinweisEin(currentRule, messageId, &id, expanded);
        } else {
            if (debug) logger->debug("Fuege Info ein");
            ergebnis->fuegeInfoEin(currentRule, messageId, &id, expanded);
        }
    }
    if (logger != nullptr && context->getRunInput() != nullptr) {
        logger->logRuleFired(currentRule, id, *context->getRunInput());
    }
}

void MainValidatorController::reportEvaluationError(const std::string& fieldPath, const IterationState& state,
                                                    const std::string& messageId, const std::exception& error) {
    reportHit(fieldPath, state, messageId,
              std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + error.what());
}

void MainValidatorController::reportFieldError(const std::string& fieldPath, const IterationState& state,
                                               const std::string& errorKey, int errorNumber) {
    const RtInternalIdentifier internal = identifierAt(fieldPath, state);
    const RtExternalIdentifier external = context->toExternalIdentifier(internal);
    std::string text = getRuntimeFehlertext(errorNumber);
    const std::string placeholder = "$<fieldName>.Value$";
    if (text.find(placeholder) != std::string::npos) {
        const std::string value = context->getGivenText(internal);
        for (std::size_t p = text.find(placeholder); p != std::string::npos; p = text.find(placeholder, p + value.size())) {
            text.replace(p, placeholder.size(), value);
        }
    }
    if (command != nullptr) {
        command->reportFormalError(ergebnis, external, errorKey, text);
    } else if (ergebnis != nullptr) {
        ergebnis->fuegeFehlerEin("formalePruefung", errorKey, &external, text);
    }
    context->registerReportedField(internal);
}

ValidationResultType MainValidatorController::checkApplicationCondition(const std::string& name,
                                                                        const RtInternalIdentifier& id) {
    const RtExternalIdentifier external = context->toExternalIdentifier(id);
    const IApplikationsBed* condition = context->findApplicationCondition(name);
    const auto raise = [&](const std::string& message) {
        throw ValidatorException(detail(meta, [](const IMetaDataValidierung& m) { return m.getAnwendung(); }),
                                 detail(meta, [](const IMetaDataValidierung& m) { return m.getAppVersion(); }),
                                 detail(meta, [](const IMetaDataValidierung& m) { return m.getDatenart(); }), message);
    };
    const auto fail = [&](const std::string& message) {
        if (logger != nullptr && logger->isErrorEnabled()) logger->error(message);
        raise(message);
    };
    if (condition == nullptr) raise("Applikationsbedingung '" + name + "' für Regel '" + currentRule + "' fehlt");
    static const std::set<RtInternalIdentifier> none;
    std::set<RtExternalIdentifier> erroneous;
    context->copyErroneousFields(erroneous);
    bool result = false;
    try {
        result = condition->evaluate(context->getRunInput(), external,
                                     layerMask.isNotEmpty() ? context->getPartialIdentifiers() : none, erroneous,
                                     logger != nullptr ? logger->getLogger() : nullptr);
    } catch (const std::exception& e) {
        fail("Applikationsbedingung '" + name + "' in Regel '" + currentRule + "' wirft Exception: '" + e.what() + "'.");
    } catch (...) {
        fail("Applikationsbedingung '" + name + "' in Regel '" + currentRule + "' wirft unbekannte Exception");
    }
    return result ? ResultTrue : ResultFalse;
}

void MainValidatorController::preparePartialValidation() {
    // Without a meta model there are no layers to select.
    if (meta == nullptr) {
        context->setPartialValidation();
        return;
    }
    LayerMask mask;
    initLayerMask(mask);
    for (const RtInternalIdentifier& id : context->getPartialIdentifiers()) {
        const bool field = meta->hasFeldEindeutig(id.getPath());
        const int n = static_cast<int>(id.getIndexes().size()) - (field ? 1 : 0);
        const std::vector<long>& maxima = meta->getMaxIndices(id.getPath());
        for (int k = 1; k <= n; ++k) {
            if (!mask.getBit(k)) continue;
            // Reading past the list of maxima would be out of range; the
            // mask and the mode then stay as they were.
            if (static_cast<std::size_t>(k - 1) >= maxima.size()) {
                throw std::runtime_error("preparePartialValidation: Layer " + intToString(k) +
                                         " ohne Maximalindex fuer " + id.getPath());
            }
            if (maxima[static_cast<std::size_t>(k - 1)] > 1 && id.getIndexes()[static_cast<std::size_t>(k - 1)] != 0) {
                mask.setBit(k, false);
            }
        }
        if (field && meta->getMaxZeile(id.getPath()) > 1 && !id.getIndexes().empty() && id.getIndexes().back() != 0) {
            mask.setBit(mask.size() - 1, false);
        }
        if (id.getUsb() != 0 && meta->getMaxUsb(id.getPath()) != -2) mask.setBit(0, false);
    }
    layerMask.assign(mask);
    context->setPartialValidation();
}

std::string MainValidatorController::expandPlaceholders(const std::string& text, const IterationState& state) const {
    if (text.find('$') == std::string::npos) return text;
    std::string out;
    std::size_t start = 0;
    bool placeholder = false;
    for (;;) {
        const std::size_t p = text.find('$', start);
        const std::string segment = text.substr(start, p == std::string::npos ? std::string::npos : p - start);
        out += placeholder ? expandOne(segment, state) : segment;
        if (p == std::string::npos) break;
        start = p + 1;
        placeholder = !placeholder;
    }
    return out;
}

std::string MainValidatorController::expandOne(const std::string& segment, const IterationState& state) const {
    const std::string p = trimmed(segment);
    if (p.empty()) return "$";
    try {
        if (p == "#LfdNr.AnlageNBez") {
            const int i = state.getIndexes().size() > 1 ? state.index(1) : 0;
            return i == 1 ? "steuerpflichtige Person/Ehemann/Person A" : i == 2 ? "Ehefrau/Person B" : "";
        }
        if (p == "#Usb") {
            return context->getIndexMapper().formatExternalIndex(state.getIndexes().empty() ? 0 : state.index(0));
        }
        if (p[0] == '#') {
            if (matchesWhole("#\\d+[+-]\\d+", p)) {
                const std::size_t sign = p.find_first_of("+-", 1);
                long long n = 0;
                toInt(p.substr(sign + 1), n);
                const long long v = state.lastIndex() + (p[sign] == '-' ? -n : n);
                return v < 0 ? "0" : std::to_string(v);
            }
            long long n = 0;
            if (toInt(p.substr(1), n)) {
                const std::size_t pos = static_cast<std::size_t>(n + 1);
                // "#-1" names position 0, the Usb number.
                return n >= -1 && pos < state.getIndexes().size() ? intToString(state.index(pos)) : std::string();
            }
            const FieldReference ref = FieldReference::parse(p.substr(1));
            const ReferenceExpansion e(ref, state);
            const RtInternalIdentifier id = context->resolveSemanticIndex(e.firstIdentifier());
            const int last = id.getIndexes().empty() ? -5 : id.getIndexes().back();
            return last == -5 ? "?" : intToString(last);
        }
        if (p.compare(0, 6, "index(") == 0) return expandIndexDisplay(p, state);
        return expandReference(p, state);
    } catch (const std::exception&) {
        // A placeholder that names nothing shows nothing; the report goes on.
        return std::string();
    }
}

std::string MainValidatorController::expandIndexDisplay(const std::string& p, const IterationState& state) const {
    const std::size_t close = p.find(')', 6);
    const std::string refText = p.substr(6, close == std::string::npos ? std::string::npos : close - 6);
    std::string key = state.getKey();
    const FieldReference ref = FieldReference::parse(refText);
    if (key.empty()) {
        const std::vector<long>& maxima = meta->getMaxIndices(ref.getPath());
        std::vector<int> indexes;
        for (std::size_t i = 0; i < maxima.size(); ++i) {
            indexes.push_back(i + 1 < state.getIndexes().size() ? state.index(i + 1) : 1);
        }
        indexes.push_back(1);
        key = context->getValueText(RtInternalIdentifier(ref.getPath(), indexes, -2));
    }
    if (key.empty()) return std::string();
    if (endsWith(p, ".Wert")) {
        const IMetaFeld* feld = meta->getFeld(ref.getPath());
        if (feld == nullptr) return key;
        try {
            return feld->konvertiereWert(key, modus != nullptr ? &modus->darstellungsInformation : nullptr, true,
                                         modus != nullptr ? modus->defdaten : nullptr);
        } catch (const FormalUngueltigException&) {
            return std::string();
        }
    }
    // Without a display variant the key itself is the best display.
    const std::size_t arrow = p.find("->");
    if (arrow == std::string::npos) return key;
    return displayValueOf(formatOf(ref.getPath()), key, trimmed(p.substr(arrow + 2)));
}

std::string MainValidatorController::expandReference(const std::string& p, const IterationState& state) const {
    const bool wert = endsWith(p, ".Wert");
    const std::string refText = wert ? p.substr(0, p.size() - 5) : p;
    const FieldReference ref = FieldReference::parse(refText);
    const ReferenceExpansion e(ref, state);
    const RtInternalIdentifier id = e.firstIdentifier();
    if (wert) {
        const std::string given = context->getGivenText(id);
        if (!given.empty() || meta == nullptr) return given;
        return defaultValueOf(meta->getFormatDefinition(id.getPath()), *meta, modus);
    }
    if (p.find("->") == std::string::npos) {
        RtExternalIdentifier external = context->toExternalIdentifier(id);
        if (keepContextUsb == 0) external.setUsb(id.getUsb());
        const IDaten* data = context->getRunInput();
        return data != nullptr ? "$" + data->getXPath(&external) + "$" : std::string();
    }
    return context->getValueText(id);
}

}  // namespace morvelrules_48_0
