#ifndef TAZU_IXO2_LOGGING_LOGCAPTURE_H
#define TAZU_IXO2_LOGGING_LOGCAPTURE_H

#include "tazu/plugin2/iface/IHostLogger.h"

#include <string>
#include <utility>
#include <vector>

namespace tazu::ixo2 {

// Keeps the lines logged while it is active, to hand them to the host
// logger later and in their place: loading reads each block while the query
// pass goes on, but the host must see the block's lines only behind what is
// logged of the blocks before it once the pass is over. While a capture is
// active on a thread, getLogger() on that thread answers it (or nothing,
// when the capture was made without a host logger to hand the lines to
// later).
class LogCapture : public plugin2::iface::IHostLogger {
public:
    // enabled: whether there is a host logger the lines will go to; without
    // one nothing is composed or kept, as when logging directly.
    explicit LogCapture(bool enabled = false) : enabled(enabled) {}
    ~LogCapture() override = default;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void log(int level, const std::string& text) override { lines.emplace_back(level, text); }
    bool isEnabled() const { return enabled; }
    // Hands the kept lines to the host logger, in the order they were
    // logged.
    void replay() const;

    // Makes the capture the logger of the current thread while it lives.
    class Active {
    public:
        explicit Active(LogCapture& capture);
        ~Active();
        Active(const Active&) = delete;
        Active& operator=(const Active&) = delete;

    private:
        LogCapture* const previous;
    };

    // The capture active on the current thread, or null.
    static LogCapture* current();

private:
    const bool enabled;
    std::vector<std::pair<int, std::string>> lines;
};

} // namespace tazu::ixo2

#endif
