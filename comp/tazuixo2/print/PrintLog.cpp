#include "tazuixo2/print/PrintLog.h"

#include "tazu/plugin2/iface/HostFactories.h"

namespace tazu::print2::businesslogic {

void printLog(int level, const std::string& message) {
    using namespace tazu::plugin2::iface;
    const auto factory = getFactory<LoggerFactory>(FactoryLogger);
    if (factory == nullptr) {
        return;
    }
    if (IHostLogger* logger = factory()) {
        logger->log(level, message);
    }
}

} // namespace tazu::print2::businesslogic
