#pragma once

#include "engine/widgets/picture.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

/// Tints the reticle in every frame in which a weapon says that it is ready.
class ReticleManager final : public SceneSingleton<ReticleManager> {
public:
    Color readyToAttackColor = Colors::Red;
    Color defaultColor = Colors::White;
    Ref<Picture> image;

    /// Call it from a late update: it lasts until the next update.
    void SetReadyToAttack() {
        if (image) image->color = readyToAttackColor;
    }

private:
    void OnUpdate() override {
        if (image) image->color = defaultColor;
    }
};

} // namespace Roviraz
