#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class Template;

/// Fires a harmless shot for show, when it is enabled and on request.
class BulletShooter final : public Component {
public:
    /// The two effects must clear themselves away.
    const Template* Muzzle = nullptr;
    const Template* Bullet = nullptr;
    const Template* HitEffect = nullptr;
    /// In metres a second, and metres.
    float BulletSpeed = 100;
    float Distance = 0;
    Ref<SceneObject> BulletStartPoint;

    void ShootBullet();

private:
    void OnEnable() override { ShootBullet(); }
    Routine CoShoot(Pose start);
};

} // namespace Roviraz
