#include "tazuixo2/steps/IProcessingStep.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tazu::ixo2 {

int countOwnType(const std::type_info& type, const std::string& name) {
    // Compare with the readable class name ("tazu::ixo2::CheckEmpfaenger"),
    // and also accept the bare class name the step lists use.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string full = (status == 0 && demangled) ? demangled.get() : type.name();
    if (full == name)
        return 1;
    const auto pos = full.rfind("::");
    return (pos != std::string::npos && full.compare(pos + 2, std::string::npos, name) == 0) ? 1 : 0;
}

} // namespace tazu::ixo2
