/*
 * Checks the form of the input values and loads those that pass into the validation context.
 * runFormalCheck sorts each value by its path into field, container or unmodelled path and
 * collects accepted ones in the list values. After the iteration transferValues adds entries for
 * the enclosing groups and drains the list into the context. Findings reach the result only when
 * reportFormalErrors is set, but a failing field value is kept out of the list either way. The
 * caches per path are not reset between runs, so the path numbers they hold must outlive
 * clearEntries.
 */
#include "ruleruntime/meta/CheckCommand.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <boost/algorithm/string/replace.hpp>

#include "ruleruntime/meta/IIdentifier.h"
#include "ruleruntime/core/RtExternalIdentifier.h"
#include "ruleruntime/core/RuntimeText.h"
#include "ruleruntime/formats/DefaultFehlerLookup.h"
#include "ruleruntime/formats/FeldWerteIteratorWrapper.h"
#include "ruleruntime/formats/FeldWertPruefung.h"
#include "ruleruntime/formats/FormatDefinitionString.h"
#include "ruleruntime/formats/LegalCharTester.h"
#include "ruleruntime/formats/NamesInMessages.h"
#include "ruleruntime/formats/IFormatDefinition.h"
#include "ruleruntime/meta/DarstellungsEinstellungen.h"
#include "ruleruntime/meta/IDaten.h"
#include "ruleruntime/meta/IErgebnis.h"
#include "ruleruntime/meta/IMetaDataValidierung.h"
#include "ruleruntime/meta/MetaEntity.h"

namespace morvelrules_48_0 {

namespace {

// Runtime text numbers of the error catalogue.
enum RuntimeText {
    // Each number is passed to getRuntimeFehlertext, so changing one here fetches a different
    // message.
    kZuKleineLfdNummer = 66,
    kZuGrosseLfdNummer = 67,
    kZuKleineZeile = 68,
    kZuGrosseZeile = 69,
    kZuKleinerUsb = 70,
    kZuGrosserUsb = 71,
    kKeinUsbAngegeben = 72,
    kUsbAngegebenBeiMaxUsbNull = 73,
    kFeldLeer = 74,
    kWertZuLang = 75,
    kFuehrendesBlank = 76,
    kNachfolgendesBlank = 77,
    kFeldUnbekannt = 78,
    kZeichenNichtImZeichensatz = 79,
    kFalscheAnzahlIndices = 80,
    kZuKleineKontextnummer = 81,
    kZuGrosseKontextnummer = 82,
};

// What the value store made of a path, for identifiers filled from it.
struct StoreKeyCell {
    std::atomic<std::uint64_t> key{0};
};

// Counted in characters, not bytes. checkAndStore compares the byte size first and counts
// characters only beyond it: 60000 characters of two bytes each are 120000 bytes and still pass,
// 100000 characters do not.
const std::size_t kMaxWertLaenge = 99999;
// Stored where only the presence of an entry matters: for fields whose content is not read and for
// enclosing groups.
const char* const kMarker = "X";

// The classic locale keeps digit grouping of a global locale out of the messages, so 1000 does not
// become 1.000.
std::string dezimal(long value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

std::string replaced(std::string text, const std::string& placeholder, const std::string& value) {
    boost::replace_all(text, placeholder, value);
    return text;
}

// Hands the pointer back so that the constructor can test an argument inside its initializer list,
// before it is dereferenced. Null raises std::invalid_argument with the name of what is missing.
template <typename T>
T* required(T* pointer, const char* what) {
    if (pointer == nullptr) {
        throw std::invalid_argument(std::string("Fuer die Validierung fehlt ") + what);
    }
    return pointer;
}

// Answers the three index checks at once without reporting anything. With max {5, 10} the indexes
// {1, 10} pass, while {1}, {0, 3} and {6, 1} do not and go on to the single checks, which find the
// reason.
bool indexesWithinLimits(const std::vector<int>& indexes, const std::vector<long>& max) {
    if (indexes.size() != max.size()) return false;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        if (indexes[i] < 1 || indexes[i] > max[i]) return false;
    }
    return true;
}

std::unique_ptr<DarstellungsEinstellungen> makeSettings(const ValidierungsModus& mode,
                                                        const IMetaDataValidierung& meta) {
    return std::make_unique<DarstellungsEinstellungen>(meta.getDezimalTrenner(), mode.darstellungsInformation,
                                                       static_cast<int>(meta.getVZJahr()));
}

}  // namespace

// Members are initialized in the order the class declares them, not in the order written here.
// settings reads mode and tests meta for null, context takes the addresses of mode and settings,
// and legalChars dereferences meta, so the declarations must keep that order. Formal findings are
// reported for regelart 0 and 3 only; with other values the checks still decide which values are
// stored.
CheckCommand::CheckCommand(const IValidatorIntern* rules, const ValidierungsModus* callerMode,
                           IMetaDataValidierung* meta, const ILogger* iLogger)
    : logger(iLogger),
      mode(*required(callerMode, "der Validierungsmodus")),
      settings(makeSettings(mode, *required(meta, "das Metamodell"))),
      rules(required(rules, "das Regelwerk")),
      meta(meta),
      context(meta, &mode, settings.get()),
      legalChars(std::make_unique<LegalCharTester>(&meta->getLegalChars())),
      reportFormalErrors(mode.regelart == 3 || mode.regelart == 0),
      definitionData(mode.defdaten) {}

CheckCommand::~CheckCommand() = default;

// A null relevant admits every field. The loop has to be complete before transferValues, because
// the enclosing groups are derived from the keys stored by then. The unmodelled paths are noted
// during the loop and reported at the end, one finding per path instead of one per value.
void CheckCommand::runFormalCheck(const std::set<RtInternalIdentifier>* relevant, IErgebnis& ergebnis) {
    if (logger.isDebugEnabled()) {
        logger.debug("Starte die formale Pruefung");
    }
    const auto start = logger.startTimer();
    const std::unique_ptr<Admission> admission = buildAdmission(relevant);
    values.clearEntries();  // nothing left over from a run that raised
    // last holds pointers to path strings owned by the input. It is reset before the loop, in case
    // an earlier run raised, and again after it, so that no address from another input is compared
    // or dereferenced.
    last = LastPath();
    traceFields = logger.isTraceEnabled();
    {
        FeldWerteIteratorWrapper it(logger.getLogger(), context.getRunInput()->createIterator());
        while (it.isValid()) {
            // Read for the test whether there is one and again for its
            // check, as the trace shows.
            const IIdentifier* const current = it.currentReadTwice();
            if (current == nullptr) {  // a data object that hands no identifier has nothing to check
                it.next();
                continue;
            }
            const IIdentifier& t = *current;
            const std::string& path = t.getPath();
            // The data keeps what it hands out while it lives, so a path at
            // the address of the last one is the last one: the values of a
            // path that the data holds once cost no comparison of its text.
            if (last.path == nullptr || (&path != last.path && path != *last.path)) {
                const int kind = pathKindOf(path);
                last.path = &path;
                last.kind = kind;
                // The answers for a new path are fetched on first use. facts stays null when
                // fieldFactsOf fails, and is then asked for again with the next value of the path.
                last.facts = nullptr;
                last.containerKeyKnown = false;
                last.unmodelled = nullptr;
            }
            // The kinds come from pathKindOf: 0 is a field, 1 a container, 2 anything else, which
            // includes a container path in an H model.
            if (last.kind == 0) {
                checkField(t, admission.get(), ergebnis);
            } else if (last.kind == 1) {
                if (!last.containerKeyKnown) {
                    last.containerKey = values.intern(path);
                    last.containerKeyKnown = true;
                }
                checkContainer(t, last.containerKey, ergebnis);
            } else {
                if (last.unmodelled == nullptr) last.unmodelled = &context.unmodelledPath(path);
                last.unmodelled->note(t);
            }
            it.next();
        }
    }
    last = LastPath();
    transferValues(admission.get());
    context.registerIdentifiers();
    reportUnmodelledFields(ergebnis);
    if (logger.isTraceEnabled()) {
        logger.logDuration("Die formale Pruefung benoetigt ", start);
    }
}

// Groups the admitted identifiers by path, so that isAdmitted searches the entries of one path
// only. Outside an H model the parents of each relevant identifier are admitted as well, so a
// stored container above a relevant field passes the test in addEnclosingGroups. A null result
// means no restriction.
std::unique_ptr<CheckCommand::Admission> CheckCommand::buildAdmission(
    const std::set<RtInternalIdentifier>* relevant) const {
    if (relevant == nullptr) {
        return nullptr;
    }
    std::set<RtInternalIdentifier> used = *relevant;
    if (!meta->isHModel()) {
        for (const RtInternalIdentifier& id : *relevant) {
            auto parent = makeParentIdentifier(id, meta->getPfadName(id.getPath()));
            // The climb may stop at a parent that is already present: either it was added together
            // with its own parents, or it belongs to relevant and gets them in its own turn.
            while (parent && used.count(*parent) == 0) {
                used.insert(*parent);
                parent = makeParentIdentifier(*parent, meta->getPfadName(parent->getPath()));
            }
        }
    }
    if (used.empty()) {
        return nullptr;  // an empty partial input admits every field
    }
    auto admission = std::make_unique<Admission>();
    for (const RtInternalIdentifier& id : used) {
        (*admission)[id.getPath()].insert(id);
    }
    return admission;
}

// The lookup of the exact identifier comes first; only when it fails are the entries of the path
// tried one after the other as patterns.
bool CheckCommand::isAdmitted(const Admission* admission, const RtInternalIdentifier& id) const {
    if (admission == nullptr) {
        return true;
    }
    const auto entry = admission->find(id.getPath());
    if (entry == admission->end()) {
        return false;
    }
    if (entry->second.count(id) != 0) {
        return true;
    }
    return std::any_of(entry->second.begin(), entry->second.end(),
                       [&id](const RtInternalIdentifier& pattern) { return matches(pattern, id); });
}

// The field question comes first, so a path that is both field and container counts as a field.
int CheckCommand::pathKindOf(const std::string& path) {
    const auto cached = pathKinds.find(path);
    if (cached != pathKinds.end()) return cached->second;
    int kind = 2;
    if (meta->hasFeld(path)) {
        kind = 0;
    } else if (meta->hasContainer(path) && !meta->isHModel()) {
        kind = 1;
    }
    // Only the model's paths are kept: an unmodelled one comes from the
    // document, and each of many paths below one long name would hold a
    // copy of it. Its values follow each other, so it is asked about once
    // per run of them.
    if (kind != 2) pathKinds.emplace(path, kind);
    return kind;
}

// Asks the model once per path and keeps the answers. last.facts points into this cache, so the
// container must not move its entries when it grows. When the model raises, nothing is cached and
// the result is null, which sends the value to checkFieldAskingMeta.
const CheckCommand::FieldFacts* CheckCommand::fieldFactsOf(const std::string& path) {
    const auto cached = fieldFacts.find(path);
    if (cached != fieldFacts.end()) return &cached->second;
    FieldFacts facts;
    try {
        facts.name = meta->getUniqueName(path);
        facts.maxIndices = meta->getMaxIndices(facts.name);
        // A path starting with "/" is asked about by its unique name, so
        // that answer is the name's as well.
        const bool byName = !path.empty() && path[0] == '/';
        facts.usbLimit = meta->getMaxUsb(byName ? facts.name : path);
        facts.format = meta->getFormatDefinition(facts.name);
        // -2 means that the field has no Usb numbers. This flag always goes by the unique name,
        // while usbLimit may go by the path, so the two can differ.
        facts.registersUsb = (byName ? facts.usbLimit : meta->getMaxUsb(facts.name)) != -2;
    } catch (...) {
        return nullptr;
    }
    if (facts.format != nullptr) facts.traits = traitsOf(*facts.format);
    facts.keyPath = values.intern(facts.name);
    return &fieldFacts.emplace(path, std::move(facts)).first->second;
}

const std::string& CheckCommand::cachedPfadName(const std::string& name) {
    const auto cached = pfadNames.find(name);
    if (cached != pfadNames.end()) return cached->second;
    return pfadNames.emplace(name, meta->getPfadName(name)).first->second;
}

// The pointer form of any_cast yields null instead of raising when Feldtyp holds something other
// than a std::string; such a format does not count as an enumeration.
CheckCommand::FormatTraits CheckCommand::traitsOf(const IFormatDefinition& format) {
    FormatTraits traits;
    const auto* stringFormat = dynamic_cast<const FormatDefinitionString*>(&format);
    traits.keepsRawValue = stringFormat != nullptr && stringFormat->keepsRawValue();
    const std::string* feldtyp = boost::any_cast<std::string>(&format.getParameter("Feldtyp"));
    traits.enumeration = feldtyp != nullptr && *feldtyp == "Enumeration";
    return traits;
}

// Indexes and Usb are tested before the admission, so a value outside the relevant set is still
// reported for a wrong index or Usb number. Only its content stays unchecked and unstored.
void CheckCommand::checkField(const IIdentifier& t, const Admission* admission, IErgebnis& ergebnis) {
    if (last.facts == nullptr) last.facts = fieldFactsOf(t.getPath());
    const FieldFacts* facts = last.facts;
    if (facts == nullptr) {
        checkFieldAskingMeta(t, admission, ergebnis);
        return;
    }
    const std::string& name = facts->name;
    const std::vector<long>& max = facts->maxIndices;
    // Indexes as many as the field has, each from 1 to its maximum, pass
    // the three index checks; only others go through them.
    if (!indexesWithinLimits(t.getIndices(), max) &&
        (!checkIndexCount(t, max.size(), ergebnis) || !checkIndexesPositive(t, ergebnis) ||
         !checkIndexesWithinMax(t, max, ergebnis))) {
        return;
    }
    // A field without Usb numbers whose value gives none passes the Usb
    // check at once.
    if ((facts->usbLimit != -2 || t.getUsb() != -2) && !checkUsbAgainst(t, facts->usbLimit, ergebnis)) {
        return;
    }
    if (traceFields) {
        logger.trace("Field == " + cutPathNames(context.getRunInput()->getXPath(&t)));
    }
    // Without an admission the answer is yes anyway, so no identifier is built for it.
    if (admission != nullptr && !isAdmitted(admission, RtInternalIdentifier(name, t.getIndices(), t.getUsb()))) {
        return;
    }
    if (facts->format == nullptr) {
        return;
    }
    checkAndStore(t, facts->keyPath, name, *facts->format, facts->traits, facts->registersUsb, ergebnis);
}

// Makes the same checks as checkField but asks the model each question only when its step is
// reached. If the format lookup raises, for example, a value with a wrong index count is still
// reported and left before that; otherwise the exception passes to the caller.
void CheckCommand::checkFieldAskingMeta(const IIdentifier& t, const Admission* admission, IErgebnis& ergebnis) {
    const std::string name = meta->getUniqueName(t.getPath());
    const std::vector<long>& max = meta->getMaxIndices(name);
    if (!checkIndexCount(t, max.size(), ergebnis) || !checkIndexesPositive(t, ergebnis) ||
        !checkIndexesWithinMax(t, max, ergebnis) || !checkUsb(t, ergebnis)) {
        return;
    }
    if (traceFields) {
        logger.trace("Field == " + cutPathNames(context.getRunInput()->getXPath(&t)));
    }
    if (!isAdmitted(admission, RtInternalIdentifier(name, t.getIndices(), t.getUsb()))) {
        return;
    }
    const IFormatDefinition* format = meta->getFormatDefinition(name);
    if (format == nullptr) {
        return;  // the model gives every field a format; nothing to test against otherwise
    }
    // With nullopt storeValue asks the model itself whether the field has Usb numbers.
    checkAndStore(t, values.intern(name), name, *format, traitsOf(*format), std::nullopt, ergebnis);
}

// Takes a value through length test, line ends, content check and conversion, and stores both the
// given text and its internal form. Every early return but the one for raw values records the
// field as erroneous and leaves the value out of the list.
void CheckCommand::checkAndStore(const IIdentifier& t, CheckedValueList::PathId keyPath, const std::string& name,
                                 const IFormatDefinition& format0, FormatTraits traits,
                                 std::optional<bool> registersUsb, IErgebnis& ergebnis) {
    const IFormatDefinition* format = &format0;
    if (traits.keepsRawValue) {
        static const std::string marker(kMarker);
        storeValue(t, keyPath, name, marker, marker, registersUsb);  // content stays unread (attachments)
        return;
    }
    std::string v = context.getRunInput()->getWert(&t);
    // A text has no more characters than bytes.
    if (v.size() > kMaxWertLaenge && utf8Length(v) > kMaxWertLaenge) {
        reportRuntimeText(ergebnis, t, "wertZuLang", kWertZuLang);
        context.addErroneousField(t);
        return;
    }
    // Only the pair is replaced: "a\r\nb" becomes "a\nb", while a single carriage return stays.
    // This comes before the check and the conversion so that both work on the text that is stored.
    if (std::memchr(v.data(), '\r', v.size()) != nullptr) boost::replace_all(v, "\r\n", "\n");
    const int r = checkValue(v, t, *format, traits.enumeration, ergebnis);
    if (r == 1) {
        context.addErroneousField(t);
        return;
    }
    // A result of 2 is counted but does not stop the value; like every result other than 1 it goes
    // on to conversion and storage.
    if (r == 2) {
        ++testIdCount;
    }
    std::string internal;
    try {
        internal = format->convert(v, *settings, false, definitionData);
    } catch (const std::exception& e) {
        // A value the format accepted but cannot convert must not end the
        // whole validation: it stays out of the rules like a failing one.
        if (logger.isErrorEnabled()) {
            logger.error("Interner Fehler: Wert des Feldes <" + cutPathNames(context.getRunInput()->getXPath(&t)) +
                         "> nicht umwandelbar: " + e.what());
        }
        context.addErroneousField(t);
        return;
    }
    storeValue(t, keyPath, name, v, internal, registersUsb);
}

// The test for empty text must stay first, since front() and back() are undefined on an empty
// string. The first failure ends the check, so a value with blanks at both ends gets only the
// finding for the leading one. 1 means failed; other results come from the format.
int CheckCommand::checkValue(const std::string& v, const IIdentifier& t, const IFormatDefinition& format,
                             bool enumeration, IErgebnis& ergebnis) {
    if (v.empty()) {
        reportRuntimeText(ergebnis, t, "feldLeer", kFeldLeer);
        return 1;
    }
    if (!hasLegalCharacters(v, enumeration)) {
        reportRuntimeText(ergebnis, t, "ZeichenNichtImZeichensatz", kZeichenNichtImZeichensatz);
        return 1;
    }
    if (v.front() == ' ') {
        reportRuntimeText(ergebnis, t, "fuehrendesBlank", kFuehrendesBlank);
        return 1;
    }
    if (v.back() == ' ') {
        reportRuntimeText(ergebnis, t, "nachfolgendesBlank", kNachfolgendesBlank);
        return 1;
    }
    const FeldWertPruefung pruefung{v,         &t,           &ergebnis, !reportFormalErrors, settings.get(),
                                    definitionData, &logger, context.getRunInput()};
    const int r = format.check(pruefung, *meta);
    if (r == 1 && reportFormalErrors) {
        ++formalErrorCount;  // reported by the format itself
    }
    return r;
}

// When enumerations are to be converted, their text is not held to the character set; after the
// blank tests it is left to the format to judge it.
bool CheckCommand::hasLegalCharacters(const std::string& v, bool enumeration) const {
    if (enumeration && settings->isKonvertiereEnumerationen()) {
        return true;
    }
    return legalChars->isLegal(v);
}

// With a null ergebnis the finding is neither written nor counted.
void CheckCommand::reportFormalError(IErgebnis* ergebnis, const IIdentifier& identifier,
                                     const std::string& key, const std::string& text) {
    if (ergebnis != nullptr) {
        report(*ergebnis, identifier, key, text, true);
    }
}

// Takes text by value because <fieldName> is filled in here, after the log line, which therefore
// still shows the placeholder next to the path. A finding with the key testIDNummer is written
// like the others but does not raise formalErrorCount.
void CheckCommand::report(IErgebnis& ergebnis, const IIdentifier& t, const std::string& key, std::string text,
                          bool withInfo) {
    if (!reportFormalErrors) {
        return;
    }
    const std::string xpath = cutPathNames(context.getRunInput()->getXPath(&t));
    if (withInfo && logger.isInfoEnabled()) {
        logger.info("Feld <" + xpath + "> hat formalen Fehler " + key + ": " + text);
    }
    boost::replace_all(text, "<fieldName>", xpath);
    ergebnis.fuegeFehlerEin("formalePruefung", key, &t, text);
    if (key != "testIDNummer") {
        ++formalErrorCount;
    }
}

// Tests the flag itself so that no catalogue text is fetched for a finding that report would drop.
void CheckCommand::reportRuntimeText(IErgebnis& ergebnis, const IIdentifier& t, const std::string& key,
                                     int number, bool withInfo) {
    if (reportFormalErrors) {
        report(ergebnis, t, key, getRuntimeFehlertext(number), withInfo);
    }
}

// Must pass before the other two index checks, which pair the indexes with the maxima by position.
// The three placeholders filled here are specific to this message; report fills <fieldName>.
bool CheckCommand::checkIndexCount(const IIdentifier& t, std::size_t expected, IErgebnis& ergebnis) {
    const std::size_t n = t.getIndices().size();
    if (n == expected) {
        return true;
    }
    if (reportFormalErrors) {
        std::string text = getRuntimeFehlertext(kFalscheAnzahlIndices);
        text = replaced(text, "<fieldPathName>", t.getPath());
        text = replaced(text, "<numberOfIndicesSpecified>", dezimal(static_cast<long>(n)));
        text = replaced(text, "<numberOfIndicesExpected>", dezimal(static_cast<long>(expected)));
        report(ergebnis, t, "falscheAnzahlIndices", text, true);
    }
    return false;
}

// The position of the first index below 1 selects the message: the first index is the lfdNummer,
// the last of several the Zeile, and one in between a Kontextnummer. So {0} gives
// zuKleineLfdNummer, {1, 2, 0} gives zuKleineZeile, and {1, 0, 4} gives zuKleineKontextnummer with
// the value 0. Later indexes are not looked at, and these findings are not logged.
bool CheckCommand::checkIndexesPositive(const IIdentifier& t, IErgebnis& ergebnis) {
    const std::vector<int>& idx = t.getIndices();
    if (idx.empty()) {
        return true;
    }
    if (idx[0] < 1) {
        reportRuntimeText(ergebnis, t, "zuKleineLfdNummer", kZuKleineLfdNummer, false);
        return false;
    }
    for (std::size_t i = 1; i < idx.size(); ++i) {
        if (idx[i] >= 1) continue;
        if (i + 1 == idx.size()) {
            reportRuntimeText(ergebnis, t, "zuKleineZeile", kZuKleineZeile, false);
        } else if (reportFormalErrors) {
            std::string text = getRuntimeFehlertext(kZuKleineKontextnummer);
            text = replaced(text, "<groupName>", pathPrefix(t.getPath(), static_cast<int>(i)));
            text = replaced(text, "<groupIndexSpecified>", dezimal(idx[i]));
            report(ergebnis, t, "zuKleineKontextnummer", text, false);
        }
        return false;
    }
    return true;
}

// Selects the message by position as checkIndexesPositive does. With max {3, 5, 9} the indexes {1,
// 6, 9} stop at the second one, which is not the last, and give zuGrosseKontextnummer with 6 as
// the index and 5 as the maximum. An empty max passes here because checkIndexCount has already
// compared the counts.
bool CheckCommand::checkIndexesWithinMax(const IIdentifier& t, const std::vector<long>& max,
                                         IErgebnis& ergebnis) {
    const std::vector<int>& idx = t.getIndices();
    if (idx.empty() || max.empty()) {
        return true;
    }
    if (idx[0] > max[0]) {
        reportRuntimeText(ergebnis, t, "zuGrosseLfdNummer", kZuGrosseLfdNummer);
        return false;
    }
    for (std::size_t i = 1; i < idx.size() && i < max.size(); ++i) {
        if (idx[i] <= max[i]) continue;
        if (i + 1 == idx.size()) {
            reportRuntimeText(ergebnis, t, "zuGrosseZeile", kZuGrosseZeile);
        } else if (reportFormalErrors) {
            std::string text = getRuntimeFehlertext(kZuGrosseKontextnummer);
            text = replaced(text, "<groupName>", pathPrefix(t.getPath(), static_cast<int>(i)));
            text = replaced(text, "<groupIndexSpecified>", dezimal(idx[i]));
            text = replaced(text, "<maxGroupIndex>", dezimal(max[i]));
            report(ergebnis, t, "zuGrosseKontextnummer", text, true);
        }
        return false;
    }
    return true;
}

// Chooses between path and unique name just as fieldFactsOf does for usbLimit; the two must agree,
// or a field would have different limits depending on the way its value is checked.
bool CheckCommand::checkUsb(const IIdentifier& t, IErgebnis& ergebnis) {
    const std::string& path = t.getPath();
    return checkUsbAgainst(t, meta->getMaxUsb(!path.empty() && path[0] == '/' ? meta->getUniqueName(path) : path),
                           ergebnis);
}

// -2 means no Usb numbers in the limit m and no Usb given in the value. With m = 3, a value
// without Usb gives keinUsbAngegeben, 0 gives zuKleinerUsb, 4 gives zuGrosserUsb, and 1 to 3 pass.
// maxUsbSeen takes in the limit of the field, not the number given, even when the value then
// fails.
inline bool CheckCommand::checkUsbAgainst(const IIdentifier& t, long m, IErgebnis& ergebnis) {
    if (m > maxUsbSeen) {
        maxUsbSeen = static_cast<int>(m);
    }
    const int u = t.getUsb();
    if (m == -2) {
        if (u == -2) return true;
        reportRuntimeText(ergebnis, t, "usbAngegebenBeiMaxUsbNull", kUsbAngegebenBeiMaxUsbNull);
        return false;
    }
    if (u == -2) {
        reportRuntimeText(ergebnis, t, "keinUsbAngegeben", kKeinUsbAngegeben);
        return false;
    }
    if (u < 1) {
        reportRuntimeText(ergebnis, t, "zuKleinerUsb", kZuKleinerUsb, false);
        return false;
    }
    if (u > m) {
        reportRuntimeText(ergebnis, t, "zuGrosserUsb", kZuGrosserUsb);
        return false;
    }
    return true;
}

// A container gets the index checks but no Usb, character or format check. An empty value leaves
// no entry; any other is stored unchanged as given and internal text. Admission plays a part only
// later, when addEnclosingGroups looks for the groups above it.
void CheckCommand::checkContainer(const IIdentifier& t, CheckedValueList::PathId keyPath, IErgebnis& ergebnis) {
    const std::vector<long>& max = meta->getContainerMaxIndices(t.getPath());
    if (!checkIndexCount(t, max.size(), ergebnis) || !checkIndexesPositive(t, ergebnis) ||
        !checkIndexesWithinMax(t, max, ergebnis)) {
        return;
    }
    const std::string value = context.getRunInput()->getWert(&t);
    if (!value.empty()) {
        values.add(keyPath, t.getUsb(), t.getIndices(), value, value);
    }
}

// The Usb value is registered only when the list took the key as new, so a repeated key leaves the
// index mapper alone. This happens during the iteration, and therefore before transferValues asks
// the mapper for internal numbers.
void CheckCommand::storeValue(const IIdentifier& t, CheckedValueList::PathId keyPath, const std::string& name,
                              const std::string& given, const std::string& internal,
                              std::optional<bool> registersUsb) {
    const bool inserted = values.add(keyPath, t.getUsb(), t.getIndices(), given, internal);
    if (inserted && (registersUsb ? *registersUsb : meta->getMaxUsb(name) != -2)) {
        context.getIndexMapper().registerUsbValue(RtInternalIdentifier(name, t.getIndices(), t.getUsb()), internal);
    }
}

// Caches the parent by path number: -1 is not asked yet, -2 is no parent, anything else is the
// number of the parent. Interning a parent can create new path numbers, so the vector may lag
// behind the list and its size is tested on each call.
inline std::optional<CheckedValueList::PathId> CheckCommand::parentKeyPath(CheckedValueList::PathId path) {
    if (parentKeyPaths.size() <= path) parentKeyPaths.resize(path + 1, -1);
    if (parentKeyPaths[path] == -1) {
        const std::string p = parentPath(cachedPfadName(values.pathText(path)));
        parentKeyPaths[path] = p.empty() ? -2 : static_cast<long long>(values.intern(p));
    }
    if (parentKeyPaths[path] == -2) return std::nullopt;
    return static_cast<CheckedValueList::PathId>(parentKeyPaths[path]);
}

// Climbs from each stored key to its groups and drops the last index at each step while more than
// one is left. A key with the indexes {2, 3, 4} gives {2, 3}, then {2}, and {2} again for groups
// further up. The Usb number stays the same all the way.
void CheckCommand::addEnclosingGroups(const Admission* admission) {
    // The keys checked are those of the data; the groups added on the way
    // stay unvisited. Which groups a key adds does not depend on the order
    // the keys are visited in, so they are visited path by path as they
    // were stored.
    // A group's key is a prefix of the key inside it, read where the list
    // keeps that key; copied only for a path that is its own group, whose
    // additions may move it.
    static const std::string marker(kMarker);
    // The counts are fixed before the first addition: entries added later lie beyond the count of
    // their path, and paths first interned during the climb lie beyond the size of this vector.
    std::vector<std::size_t> checked(values.pathCount());
    for (CheckedValueList::PathId path = 0; path < checked.size(); ++path) checked[path] = values.entryCount(path);
    std::vector<int> copy;
    // Per group: the path inside it visited last. Once a path is visited,
    // every key it holds has its group: a path inside the same group that
    // holds the same keys (the fields of a group mostly fill the same
    // rows) adds nothing, and is passed over.
    std::unordered_map<CheckedValueList::PathId, CheckedValueList::PathId> visitedInside;
    for (CheckedValueList::PathId path = 0; path < checked.size(); ++path) {
        // Passing over a path is possible only without an admission, because equal keys of two
        // paths can be admitted differently.
        if (admission == nullptr && checked[path] != 0) {
            const std::optional<CheckedValueList::PathId> parent = parentKeyPath(path);
            if (parent && *parent != path) {
                const auto [visited, first] = visitedInside.try_emplace(*parent, path);
                if (!first) {
                    if (values.sameKeys(visited->second, path)) continue;
                    visited->second = path;
                }
            }
        }
        for (std::size_t k = 0; k < checked[path]; ++k) {
            const int usb = values.usbOf(path, k);
            std::size_t count = 0;
            const int* indexes = values.indexesAt(path, k, count);
            if (admission != nullptr &&
                !isAdmitted(admission, RtInternalIdentifier(values.pathText(path),
                                                            std::vector<int>(indexes, indexes + count), usb))) {
                continue;
            }
            std::optional<CheckedValueList::PathId> parent = parentKeyPath(path);
            CheckedValueList::PathId inside = path;
            while (parent) {
                if (count > 1) --count;
                // A group already present ends the climb: its own groups were added along with it,
                // or it came from the data and has its own turn in this loop.
                if (values.contains(*parent, usb, indexes, count)) break;
                // The climb also ends for a path that is its own group: {2, 3} adds {2}, and the
                // next round finds {2} present.
                if (*parent == path && indexes != copy.data()) {
                    copy.assign(indexes, indexes + count);
                    indexes = copy.data();
                }
                // Only with the same internal Usb number does the group share the index prefixes
                // of the entry inside it. Otherwise it is added as an ordinary entry, and
                // transferValues does not pass it on as enclosing.
                if (sameInternalUsb(*parent, inside, usb)) {
                    values.addEnclosing(*parent, usb, indexes, count, marker);
                } else {
                    values.add(*parent, usb, indexes, count, marker, marker);
                }
                inside = *parent;
                parent = parentKeyPath(*parent);
            }
        }
    }
}

// Two paths with the same Usb scope count as mapped alike. If the scope lookup raised for either
// path the answer is no, which leads to the ordinary entry. asked is set before the lookup, so a
// path that raised is not asked again.
bool CheckCommand::sameInternalUsb(CheckedValueList::PathId group, CheckedValueList::PathId inside, int usb) {
    // A group's key and the key inside it share their first index.
    if (IndexMapper::keepsUsb(usb)) return true;
    // The vector has to reach its full size before mappingOf is called, because a and b are
    // references into it and growth between the two calls would leave the first one dangling.
    if (usbMappings.size() < values.pathCount()) usbMappings.resize(values.pathCount());
    const auto mappingOf = [this](CheckedValueList::PathId path) -> const UsbMapping& {
        UsbMapping& m = usbMappings[path];
        if (!m.asked) {
            m.asked = true;
            try {
                m.scope = context.getIndexMapper().usbScopeOf(values.pathText(path));
            } catch (const std::exception&) {
                m.raised = true;
            }
        }
        return m;
    };
    const UsbMapping& a = mappingOf(group);
    const UsbMapping& b = mappingOf(inside);
    return !a.raised && !b.raised && a.scope == b.scope;
}

void CheckCommand::transferValues(const Admission* admission) {
    if (!meta->isHModel()) addEnclosingGroups(admission);
    // One identifier serves every entry, reading its path where the list
    // keeps it: the context copies what it keeps. Per path the context's
    // facts and the store's number for the path are kept, found by the
    // path's first value. The list lets go of each path's entries once they
    // are in the context.
    static const std::string noVariant;
    // At its first entry a path's room in the store is made for all of
    // them.
    RtInternalIdentifier id;
    struct PathLoad {
        ValidationContext::LoadPath load;
        StoreKeyCell storeKey;
        bool reserved = false;
    };
    // Sized after addEnclosingGroups, which can intern further paths, since each item's path
    // number is an index into this vector.
    std::vector<PathLoad> loads(values.pathCount());
    values.drain([&](const CheckedValueList::Item& item) {
        PathLoad& pathLoad = loads[item.path];
        id.refillBorrowing(*item.pathText, item.pathHash, item.usb, noVariant, pathLoad.storeKey.key)
            .assign(item.indexes, item.indexes + item.indexCount);
        // The reservation belongs to the first entry of a path, while the list still holds all of
        // them: entryCount and the callback both read entries that are released later in the
        // drain.
        if (!pathLoad.reserved) {
            pathLoad.reserved = true;
            const CheckedValueList::PathId path = item.path;
            context.reserveValues(id, values.entryCount(path), [this, path](std::size_t k, std::size_t& n) {
                return values.indexesInKeyOrder(path, k, n);
            });
        }
        // toInternalIndex works on the identifier with its external Usb number, so the replacement
        // comes after the refill and before putValue. Numbers that keepsUsb accepts stay as they
        // are.
        if (!IndexMapper::keepsUsb(item.usb)) id.setUsb(context.getIndexMapper().toInternalIndex(id));
        // A group's prefixes in the instance index are those of the
        // entry it encloses, which comes too.
        context.putValue(pathLoad.load, id, item.given, item.internal, item.enclosing);
    });
    context.loadValues();
}

// The identifier reported stands for the whole path, so it keeps the shape of the first one noted
// but not its numbers: indexes {4, 7} with Usb 3 become {0, 0} with Usb 0, while a missing Usb
// stays -2. A path with nothing noted is passed over.
void CheckCommand::reportUnmodelledFields(IErgebnis& ergebnis) {
    for (const auto& [path, first] : context.getUnmodelledPaths()) {
        if (first.empty()) continue;
        const RtExternalIdentifier id(path, std::vector<int>(first.getIndices().size(), 0),
                                      first.getUsb() == -2 ? -2 : 0);
        reportRuntimeText(ergebnis, id, "feldUnbekannt", kFeldUnbekannt);
    }
}

}  // namespace morvelrules_48_0
