#pragma once

#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// The prompts that the local player gets while knocked down, and the shake and sound of each press.
class StrugglingAndGiveUpUi final : public SceneSingleton<StrugglingAndGiveUpUi> {
public:
    Ref<SceneObject> struggleText;
    Ref<SceneObject> giveUpText;
    Ref<SceneObject> escapeText;
    float shakeDuration = 0.2f;
    /// In canvas units, and in steps through the noise each second.
    Vec2 amplitude{10, 10};
    Vec2 frequency{20, 20};

    /// Set by whatever holds the local player. The escape prompt shows while they are both held and down.
    bool isLocalPlayerBitten = false;

    void OnStruggle();
    void OnEscapeMash();

private:
    struct Shake {
        Task routine;
        std::optional<Vec3> rest;
    };

    void OnUpdate() override;
    void OnDisable() override;
    void Press(SceneObject& prompt, Shake& shake);
    static void Settle(SceneObject* prompt, Shake& shake);

    Shake struggleShake;
    Shake escapeShake;
};

} // namespace Roviraz
