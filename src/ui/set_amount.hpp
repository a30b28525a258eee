#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

class Text;

/// Shows the buyer's money for a moment while the outfit shop is being looked at.
class SetAmount final : public Component, public Singleton<SetAmount> {
public:
    Ref<Text> moneyText;
    /// Seconds after the last `Show`.
    float visibleDuration = 0.5f;

    void Show(int amount);

private:
    void OnCreate() override;

    Task hideCall;
};

} // namespace Roviraz
