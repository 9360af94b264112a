#pragma once

#include <cstddef>
#include <string>

namespace tazu::plugin2::iface {
class IHostContext;
}

namespace tazu::ixo2 {

class PrintUtils {
public:
    // The settings key of an external print template: the template text
    // itself (anything holding "<?xml") or the path of a template file.
    static const std::string& getTemplateSettingKey();

    // The print template: the external one from the host settings when it
    // is usable, else the embedded zlib stream inflated. A setting that is
    // neither XML nor a readable file is logged and not used. True when a
    // template was taken or inflated without error.
    static bool getPageDescription(plugin2::iface::IHostContext* context, const unsigned char* embedded,
                                   std::size_t compressedSize, std::size_t plainSize, std::string& out);
};

} // namespace tazu::ixo2
