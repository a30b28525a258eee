#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class ILogEntry;
class Text;

/// A row of the event log on screen. It fades out by itself.
class LogEntry final : public Component {
public:
    /// Seconds.
    float timeout = 10;
    float fadeOutTime = 1;
    Ref<Text> text;

    void Init(ILogEntry& entry);
    void FadeOutAndDestroy();

private:
    void OnEnable() override;
    Routine CoFadeOutAndDestroy();

    bool isFadingOut = false;
};

} // namespace Roviraz
