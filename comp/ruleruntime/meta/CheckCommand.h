#ifndef MORVELRULES_META_CHECKCOMMAND_H
#define MORVELRULES_META_CHECKCOMMAND_H

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ruleruntime/core/RtInternalIdentifier.h"
#include "ruleruntime/core/ValidationContext.h"
#include "ruleruntime/meta/CheckedValueList.h"
#include "ruleruntime/meta/ValidationLogger.h"
#include "ruleruntime/meta/ValidierungsModus.h"

namespace morvelrules_48_0 {

class DarstellungsEinstellungen;
class IDefdatenSteuernummer;
class LegalCharTester;
class IErgebnis;
class IFormatDefinition;
class IIdentifier;
class ILogger;
class IMetaDataValidierung;
class IValidatorIntern;

// The formal check of one validation run: every value of the block is
// tested against the meta model and its field's format; values that pass
// go into the validation context, which is all the rules ever see.
class CheckCommand {
public:
    CheckCommand(const IValidatorIntern* rules, const ValidierungsModus* mode,
                 IMetaDataValidierung* meta, const ILogger* logger);
    virtual ~CheckCommand();
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;

    // relevant: null for a full validation, else the fields of a partial one.
    void runFormalCheck(const std::set<RtInternalIdentifier>* relevant, IErgebnis& ergebnis);
    // Reports one formal finding under "formalePruefung" (nothing when the
    // run's rule kind reports no errors). Also used for the catalogue field
    // errors that rules raise.
    void reportFormalError(IErgebnis* ergebnis, const IIdentifier& identifier, const std::string& key,
                           const std::string& text);
    // Values whose format check found a test identification number.
    int getTestIdCount() const { return testIdCount; }
    // Formal errors this run reported that are real errors, test
    // identification numbers not counted.
    int getFormalErrorCount() const { return formalErrorCount; }

protected:
    using Admission = std::map<std::string, std::set<RtInternalIdentifier>>;

    ValidationLogger logger;
    ValidierungsModus mode;
    // Held by pointer so that this header needs no format headers.
    std::unique_ptr<DarstellungsEinstellungen> settings;
    const IValidatorIntern* rules;
    IMetaDataValidierung* meta;
    ValidationContext context;
    std::unique_ptr<LegalCharTester> legalChars;
    bool reportFormalErrors;
    int testIdCount = 0;
    int maxUsbSeen = -1;
    const IDefdatenSteuernummer* definitionData;
    int formalErrorCount = 0;

private:
    void report(IErgebnis& ergebnis, const IIdentifier& t, const std::string& key, std::string text,
                bool withInfo);
    void reportRuntimeText(IErgebnis& ergebnis, const IIdentifier& t, const std::string& key, int number,
                           bool withInfo = true);
    std::unique_ptr<Admission> buildAdmission(const std::set<RtInternalIdentifier>* relevant) const;
    bool isAdmitted(const Admission* admission, const RtInternalIdentifier& id) const;
    void checkField(const IIdentifier& t, const Admission* admission, IErgebnis& ergebnis);
    void checkFieldAskingMeta(const IIdentifier& t, const Admission* admission, IErgebnis& ergebnis);
    // What the value checks need of a field's format, worked out once per
    // field path.
    struct FormatTraits {
        bool keepsRawValue = false;
        bool enumeration = false;
    };
    static FormatTraits traitsOf(const IFormatDefinition& format);
    // The value checks and the storing of a field that passed its index
    // and Usb checks; registersUsb empty asks the meta model. name is the
    // field's unique name, keyPath its id in the value list.
    void checkAndStore(const IIdentifier& t, CheckedValueList::PathId keyPath, const std::string& name,
                       const IFormatDefinition& format, FormatTraits traits, std::optional<bool> registersUsb,
                       IErgebnis& ergebnis);
    int checkValue(const std::string& v, const IIdentifier& t, const IFormatDefinition& format, bool enumeration,
                   IErgebnis& ergebnis);
    bool hasLegalCharacters(const std::string& v, bool enumeration) const;
    bool checkIndexCount(const IIdentifier& t, std::size_t expected, IErgebnis& ergebnis);
    bool checkIndexesPositive(const IIdentifier& t, IErgebnis& ergebnis);
    bool checkIndexesWithinMax(const IIdentifier& t, const std::vector<long>& max, IErgebnis& ergebnis);
    bool checkUsb(const IIdentifier& t, IErgebnis& ergebnis);
    bool checkUsbAgainst(const IIdentifier& t, long maxUsb, IErgebnis& ergebnis);
    void checkContainer(const IIdentifier& t, CheckedValueList::PathId keyPath, IErgebnis& ergebnis);
    void storeValue(const IIdentifier& t, CheckedValueList::PathId keyPath, const std::string& name,
                    const std::string& given, const std::string& internal, std::optional<bool> registersUsb);
    // Adds the groups that enclose the admitted keys (marked, unless they
    // hold a value of their own).
    void addEnclosingGroups(const Admission* admission);
    void transferValues(const Admission* admission);
    // Whether a key of the Usb number reaches the context with the same
    // Usb number through the group's key path as through the key path
    // inside it.
    bool sameInternalUsb(CheckedValueList::PathId group, CheckedValueList::PathId inside, int usb);
    // The key path of the group enclosing the entries of a key path;
    // empty for a top-level one.
    std::optional<CheckedValueList::PathId> parentKeyPath(CheckedValueList::PathId path);
    void reportUnmodelledFields(IErgebnis& ergebnis);

    // What the check of one field asks the meta model, asked once per path
    // of the data: a large declaration repeats every path many times.
    struct FieldFacts {
        std::string name;
        std::vector<long> maxIndices;
        long usbLimit = -2;
        const IFormatDefinition* format = nullptr;
        FormatTraits traits;
        bool registersUsb = false;
        CheckedValueList::PathId keyPath = 0;
    };
    // Null when the meta model raised on one of the questions; the check
    // then asks them one by one as it goes, raising where it did before.
    const FieldFacts* fieldFactsOf(const std::string& path);
    // 0 a field, 1 a container checked as such, 2 neither; nothing is kept
    // when the meta model raises.
    int pathKindOf(const std::string& path);
    const std::string& cachedPfadName(const std::string& name);

    // The last data path seen (where the data keeps it; null before the
    // first) and what is known of it: the data hands out the values of one
    // path one after another.
    struct LastPath {
        const std::string* path = nullptr;
        int kind = 2;
        const FieldFacts* facts = nullptr;
        CheckedValueList::PathId containerKey = 0;
        bool containerKeyKnown = false;
        ValidationContext::UnmodelledPath* unmodelled = nullptr;
    };

    CheckedValueList values;
    LastPath last;
    // Whether the logger traces, asked once per formal check.
    bool traceFields = false;
    // Per key path id: -1 not asked yet, -2 none, else the parent's id.
    std::vector<long long> parentKeyPaths;
    // Per key path id, what decides how the index mapper maps its Usb
    // numbers (IndexMapper::usbScopeOf), once asked; raised: the meta model
    // raised on the question.
    struct UsbMapping {
        bool asked = false;
        bool raised = false;
        std::optional<std::string> scope;
    };
    std::vector<UsbMapping> usbMappings;
    std::unordered_map<std::string, FieldFacts> fieldFacts;
    std::unordered_map<std::string, int> pathKinds;
    std::unordered_map<std::string, std::string> pfadNames;
};

}  // namespace morvelrules_48_0

#endif
