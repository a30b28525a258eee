#pragma once

#include "engine/core/singleton.hpp"

namespace Roviraz {

/// The ears, usually on a camera. Of several, the one enabled last hears; with none, only unplaced sounds are heard.
class AudioListener final : public Component, public Registry<AudioListener> {
public:
    static AudioListener* Current() {
        AudioListener* last = nullptr;
        for (AudioListener* listener : Instances()) last = listener;
        return last;
    }

    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
};

} // namespace Roviraz
