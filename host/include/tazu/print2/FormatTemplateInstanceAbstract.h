#ifndef TAZU_PRINT2_FORMATTEMPLATEINSTANCEABSTRACT_H
#define TAZU_PRINT2_FORMATTEMPLATEINSTANCEABSTRACT_H

#include "tazu/print2/PrintApi.h"

#include <string>

namespace tazu::print2 {

class TAZU_PRINT_API FormatTemplate {
public:
    explicit FormatTemplate(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const noexcept { return name_; }

private:
    std::string name_;
};

// One use of a form template while the engine walks the run data.
class TAZU_PRINT_API FormatTemplateInstanceAbstract {
public:
    virtual ~FormatTemplateInstanceAbstract() = default;
    virtual const FormatTemplate& getTemplate() const = 0;
};

} // namespace tazu::print2

#endif
