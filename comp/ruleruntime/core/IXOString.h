#ifndef MORVELRULES_CORE_IXOSTRING_H
#define MORVELRULES_CORE_IXOSTRING_H

#include <string>

#include "ruleruntime/core/IXOValue.h"

namespace morvelrules_48_0 {

// A field text with the two marks empty (present without value) and
// undefined (not resolvable).
class IXOString : public IXOValue {
public:
    IXOString() = default;
    IXOString(std::string text, bool empty, bool undefined)
        : text(std::move(text)), empty(empty), undefined(undefined) {}
    IXOString(const IXOString&) = default;
    IXOString& operator=(const IXOString&) = default;
    IXOString(IXOString&&) = default;
    IXOString& operator=(IXOString&&) = default;
    ~IXOString() override = default;

    const std::string& getText() const { return text; }
    bool isUndefined() const override { return undefined; }
    bool isEmpty() const override { return empty; }
    bool hasValue() const override { return !text.empty(); }
    bool isEmptyOrUndefined() const { return empty || undefined; }

    IXOString concat(const IXOString& other) const;
    IXOString concat(const std::string& other) const;

    static const IXOString& emptyString();
    static const IXOString& undefinedString();

private:
    std::string text;
    bool empty = false;
    bool undefined = false;
};

// Equality and order look at the text only; value sets of the rules rely
// on that.
inline bool operator==(const IXOString& a, const IXOString& b) { return a.getText() == b.getText(); }
inline bool operator!=(const IXOString& a, const IXOString& b) { return !(a == b); }
inline bool operator<(const IXOString& a, const IXOString& b) { return a.getText() < b.getText(); }

}  // namespace morvelrules_48_0

#endif
