#ifndef TAZU_PRINT2_XMLCONFIGCOMPONENT_H
#define TAZU_PRINT2_XMLCONFIGCOMPONENT_H

#include "tazu/print2/BaseObject.h"
#include "tazu/print2/PrintApi.h"
#include "tazu/print2/SimplyTypedMap.h"

#include <memory>
#include <string>

namespace tazu::print2 {

// A component configured by a `komponente` element of the template: its
// name, a number and the map of its `variable` children.
class TAZU_PRINT_API XMLConfigComponent : public BaseObject {
public:
    XMLConfigComponent();
    ~XMLConfigComponent() override;

    const std::string& getName() const noexcept { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getNumber() const noexcept { return number_; }
    void setNumber(int number) noexcept { number_ = number; }
    // Made on first request.
    SimplyTypedMap& getConfiguration();
    void setConfiguration(const SimplyTypedMap& configuration);

private:
    std::string name_;
    int number_ = 0;
    std::unique_ptr<SimplyTypedMap> configuration_;
};

} // namespace tazu::print2

#endif
