/*
 * Each frame moves the object along its forward axis; a server timer destroys it after `lifetime`.
 */
#include "gadgets/projectile.hpp"

#include "engine/core/time.hpp"

namespace Roviraz {

void Projectile::OnStartServer() {
    After(lifetime, [this] { Network::Destroy(Object()); });
}

void Projectile::OnUpdate() {
    Object().SetPosition(Object().Position() + Object().Forward() * speed * Time::Delta());
}

} // namespace Roviraz
