/*
 * Keeps a list of the objects inside the trigger box and shifts each by the same offset every
 * physics step. The enter and exit callbacks maintain the list, with the layer and rigid body
 * filters applied on entry only. How an object is moved depends on what it has: a dynamic body
 * first, then a character controller, then its bare position.
 */
#include "facilities/escalator_mover.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "facilities/facility_log.hpp"

namespace Roviraz {

void EscalatorMover::OnCreate() {
    auto* box = Object().Get<BoxCollider>();
    if (!box || box->IsTrigger()) return;
    box->SetTrigger(true);
    Log::Warning("[{}] The mover's box was not set as a trigger, and has been made one.", Object().name);
}

void EscalatorMover::OnTriggerEnter(Collider& other) {
    SceneObject& object = other.Object();
    if (!affectedLayers.Contains(object.Layer())) {
        FacilityLog(*this, "[{}] Ignored {} because layer was not allowed.", Object().name, object.name);
        return;
    }
    if (requireRigidbody && !other.AttachedBody()) {
        FacilityLog(*this, "[{}] Ignored {} because it has no rigid body.", Object().name, object.name);
        return;
    }
    // Listed once, however many of its colliders enter; a second entry would carry it twice as
    // fast.
    if (std::ranges::find(trackedObjects, Ref<SceneObject>(object)) != trackedObjects.end()) return;
    trackedObjects.emplace_back(object);
    FacilityLog(*this, "[{}] Added {} to escalator.", Object().name, object.name);
}

void EscalatorMover::OnTriggerExit(Collider& other) {
    const auto found = std::ranges::find(trackedObjects, Ref<SceneObject>(other.Object()));
    // Objects that the filters turned away were never listed, and end here.
    if (found == trackedObjects.end()) return;
    trackedObjects.erase(found);
    FacilityLog(*this, "[{}] Removed {} from escalator.", Object().name, other.Object().name);
}

Vec3 EscalatorMover::Offset() const {
    const float length = Length(moveDirection);
    // A direction of no length gives no movement rather than a division by zero.
    Vec3 direction = length > 1e-5f ? moveDirection / length : Vec3();
    if (useLocalDirection) direction = Object().TransformDirection(direction);
    // Speed 2 over a physics step of 0.02 s makes 0.04 m.
    return direction * speed * Time::PhysicsDelta;
}

void EscalatorMover::OnPhysicsStep() {
    if (trackedObjects.empty()) return;
    const Vec3 offset = Offset();
    // Runs backwards, so erasing a vanished object does not shift those still to be visited.
    for (size_t i = trackedObjects.size(); i-- > 0;) {
        SceneObject* tracked = trackedObjects[i];
        if (!tracked) {
            Log::Warning("[{}] Removed null tracked object.", Object().name);
            trackedObjects.erase(trackedObjects.begin() + std::ptrdiff_t(i));
            continue;
        }
        // A body that is not dynamic falls through to the two cases below.
        if (auto* body = tracked->GetInParent<Rigidbody>(); body && body->IsDynamic()) {
            body->MovePosition(body->Position() + offset);
        } else if (auto* controller = tracked->Get<CharacterController>()) {
            // One whose controller is off is being held somewhere: on a seat, a ladder or in a bag.
            if (controller->IsEnabled()) controller->Move(offset);
        } else {
            tracked->SetPosition(tracked->Position() + offset);
        }
    }
}

} // namespace Roviraz
