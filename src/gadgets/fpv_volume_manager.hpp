#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

class ScreenEffect;

/// Switches the look of a drone's camera over the pilot's screen.
class FpvVolumeManager final : public SceneSingleton<FpvVolumeManager> {
public:
    Ref<ScreenEffect> volume;

    bool IsVolumeActive() const;
    void SetIsVolumeActive(bool active);
};

} // namespace Roviraz
