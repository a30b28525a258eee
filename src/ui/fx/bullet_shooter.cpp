/*
 * Slides a bullet straight ahead over a set distance with no hit test, then puts the hit effect
 * where it stops and destroys it.
 */
#include "ui/fx/bullet_shooter.hpp"

#include "engine/core/world.hpp"
#include "engine/widgets/tween.hpp"

namespace Roviraz {

void BulletShooter::ShootBullet() {
    // The speed must be above zero because the flight time is divided by it.
    if (Bullet && BulletStartPoint && BulletSpeed > 0) Start(CoShoot(BulletStartPoint->WorldPose()));
}

Routine BulletShooter::CoShoot(Pose start) {
    if (Muzzle) GetWorld().Instantiate(*Muzzle, start);
    SceneObject& bullet = GetWorld().Instantiate(*Bullet, start, &Object());
    const Vec3 from = start.position, to = from + bullet.Forward() * Distance;
    co_await Tween(Distance / BulletSpeed, [&bullet, from, to](float t) { bullet.SetPosition(Lerp(from, to, t)); });
    if (HitEffect) GetWorld().Instantiate(*HitEffect, bullet.WorldPose());
    bullet.Destroy();
}

} // namespace Roviraz
