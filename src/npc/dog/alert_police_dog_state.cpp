/*
 * Keeps the dog at a bag that it has smelt. Each update turns it angry, now and then sends it to a
 * spot just short of the bag, makes it leap again after each landing and, once the delay has
 * passed, switches on continuous barking. A lost item or a refused destination ends the state
 * through TransitionToSteh, and OnExit stops the barking whichever way it is left.
 */
#include "npc/dog/alert_police_dog_state.hpp"

#include "contraband/bag_interactable.hpp"
#include "npc/dog/alert_police_dog_mode.hpp"
#include "npc/dog/bark_police_dog_mode.hpp"
#include "npc/dog/jump_police_dog_mode.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/police_dog_anim.hpp"
#include "npc/dog/police_dog_states.hpp"

namespace Roviraz {

void AlertPoliceDogState::OnEnter(PoliceDogState*) {
    setDestinationTimer = 100;
    barkDelayTimer = 0;
    if (ai.alertMode) ai.alertMode->ServerPlayAlertBeginGrowl();
}

void AlertPoliceDogState::OnExit(PoliceDogState*) {
    if (ai.barkMode) ai.barkMode->isBarking = false;
}

void AlertPoliceDogState::OnUpdate(float deltaTime) {
    if (!TargetItem) return TransitionToSteh();
    if (ai.anim) ai.anim->ServerSetState(PoliceDogAnim::AnimState::Angry);
    setDestinationTimer += deltaTime;
    if (setDestinationTimer >= PoliceDogAi::SetDestinationInterval) {
        setDestinationTimer = 0;
        if (!SetDestination(PlaceBeside(TargetPosition()), 1, true)) return TransitionToSteh();
    }
    if (ai.jumpMode && !ai.jumpMode->IsJumping()) ai.jumpMode->ServerJump();
    barkDelayTimer += deltaTime;
    if (barkDelayTimer >= DelayBeforeBarking && ai.barkMode) ai.barkMode->isBarking = true;
}

Vec3 AlertPoliceDogState::TargetPosition() const {
    const auto* bag = dynamic_cast<const BagInteractable*>(TargetItem.Get());
    return bag && bag->centerOfBagTransform ? bag->CentrePosition() : TargetItem->Object().Position();
}

Vec3 AlertPoliceDogState::PlaceBeside(Vec3 item) const {
    Vec3 away = Flat(transform.Position() - item);
    // Right over the item there is no direction to normalise, so the dog backs off opposite to its
    // facing. The limit applies to the squared length: 0.0001 stands for 1 cm.
    if (SqrLength(away) < 0.0001f) away = -Flat(transform.Forward());
    return item + Normalized(away) * StandOffDistance;
}

void AlertPoliceDogState::TransitionToSteh() const {
    ai.ServerTransition<StehPoliceDogState>({}, true);
}

} // namespace Roviraz
