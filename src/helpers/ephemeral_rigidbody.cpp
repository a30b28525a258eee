/*
 * Switching on adds a fresh body built from the settings held here, and switching off destroys it.
 * The colliders are gathered once at creation and have a switch of their own, which enabling the
 * body also turns on but disabling leaves alone.
 */
#include "helpers/ephemeral_rigidbody.hpp"

#include "engine/physics/collider.hpp"

namespace Roviraz::Tovrin {
namespace {

/// Disabled first, so that it stops at once and not at the end of the frame.
void Discard(Rigidbody& body) {
    body.SetEnabled(false);
    body.DestroyComponent();
}

} // namespace

void EphemeralRigidbody::SetEnabled(bool value) {
    // Asking for the present state does nothing, so a moving body is not replaced by a repeated
    // call.
    if (std::exchange(isEnabled, value) == value) return;
    if (!value) {
        if (body) Discard(*body);
        body = nullptr;
        return;
    }
    // An object about to be destroyed gets no new body.
    if (Object().IsDoomed()) return;
    // Any body already on the object goes first, so that the new one is the only one in force.
    for (auto* other : Object().GetAll<Roviraz::Rigidbody>()) Discard(*other);
    body = Object().Add<Roviraz::Rigidbody>(static_cast<const BodySettings&>(*this));
    SetCollidersEnabled(true);
}

void EphemeralRigidbody::SetCollidersEnabled(bool value) {
    if (std::exchange(areCollidersEnabled, value) == value) return;
    for (Collider* collider : colliders)
        if (collider) collider->SetEnabled(value);
}

int EphemeralRigidbody::CollidersLayer() const {
    // Also 0 when the first collider has gone, even if others remain.
    return !colliders.empty() && colliders.front() ? colliders.front()->Layer() : 0;
}

void EphemeralRigidbody::SetCollidersLayer(int layer) {
    for (Collider* collider : colliders)
        if (collider) collider->Object().SetLayer(layer);
}

void EphemeralRigidbody::OnCreate() {
    for (Collider* collider : Object().GetAllInChildren<Collider>(Inactive::Include)) colliders.emplace_back(collider);
    SetCollidersEnabled(enableCollidersOnAwake);
}

} // namespace Roviraz::Tovrin
