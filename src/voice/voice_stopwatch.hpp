#pragma once

#include "engine/core/time.hpp"

namespace Roviraz {

/// Seconds on the world's real-time clock since it was started; it reads 0 until then.
class VoiceStopwatch {
public:
    void Start() {
        startedAt = Time::UnscaledNow();
        isRunning = true;
    }
    bool IsRunning() const { return isRunning; }
    double Seconds() const { return isRunning ? Time::UnscaledNow() - startedAt : 0; }

private:
    double startedAt = 0;
    bool isRunning = false;
};

} // namespace Roviraz
