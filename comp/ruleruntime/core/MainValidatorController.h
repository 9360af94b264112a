#ifndef MORVELRULES_CORE_MAINVALIDATORCONTROLLER_H
#define MORVELRULES_CORE_MAINVALIDATORCONTROLLER_H

#include <exception>
#include <string>

#include "ruleruntime/core/RuntimeController.h"

namespace morvelrules_48_0 {

class ValidationCommand;

// The controller a validation run hands to every rule: the rule API plus
// the rule being evaluated, the routing of its hits by rule kind, message
// placeholder expansion, evaluation-error and field-error reports,
// application conditions and the preparation of a partial validation.
class MainValidatorController : public RuntimeController {
public:
    MainValidatorController(IErgebnis* ergebnis, ValidationContext* context, const ValidationLogger* logger,
                            const ValidierungsModus* modus, const IMetaDataValidierung* meta,
                            ValidationCommand* command);
    ~MainValidatorController() override = default;

    // kind: 0 error, 1 hint, other info. keepContextUsb 0: a report takes
    // its Usb number from the first index of the reported position.
    void setCurrentRule(const std::string& rulePath, int kind, int keepContextUsb);
    const std::string& getCurrentRule() const { return currentRule; }
    int getRuleKind() const { return ruleKind; }

    void reportHit(const std::string& fieldPath, const IterationState& state, const std::string& messageId,
                   const std::string& text);
    void reportEvaluationError(const std::string& fieldPath, const IterationState& state,
                               const std::string& messageId, const std::exception& error);
    void reportFieldError(const std::string& fieldPath, const IterationState& state, const std::string& errorKey,
                          int errorNumber);
    ValidationResultType checkApplicationCondition(const std::string& name, const RtInternalIdentifier& id);
    void preparePartialValidation();
    void logRuleChecked(const std::string& ruleId) const;
    std::string expandPlaceholders(const std::string& text, const IterationState& state) const;
    void ruleNotEvaluated(const std::string& text) override;

private:
    std::string expandOne(const std::string& segment, const IterationState& state) const;
    std::string expandReference(const std::string& p, const IterationState& state) const;
    std::string expandIndexDisplay(const std::string& p, const IterationState& state) const;

    std::string currentRule;
    int keepContextUsb = 0;
    int ruleKind = 0;
    ValidationCommand* command;
};

}  // namespace morvelrules_48_0

#endif
