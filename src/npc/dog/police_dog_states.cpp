/*
 * Gives each of the dog's orders its behaviour. The resting states do little but set an animation
 * on each update, while the moving ones plan their path anew on a timer, since a target may move.
 * Coming to somebody ends in standing and running ahead ends in sitting, both by a transition on
 * the brain; heeling has no end of its own. Whoever enters the heeling or coming state has to set
 * its `Target` first.
 */
#include "npc/dog/police_dog_states.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/police_dog_anim.hpp"

namespace Roviraz {
namespace {

using Anim = PoliceDogAnim::AnimState;

void Animate(const PoliceDogAi& ai, Anim state) {
    if (ai.anim) ai.anim->ServerSetState(state);
}

} // namespace

void SitzPoliceDogState::OnEnter(PoliceDogState*) {
    // A path to its own position replaces the old one, which would otherwise carry the dog on. If
    // no mesh lies within half a metre it tries one metre; if that fails too, the old path stays.
    if (!SetDestination(transform.Position(), 0.5f, false)) SetDestination(transform.Position(), 1, false);
}

void SitzPoliceDogState::OnUpdate(float) {
    Animate(ai, Anim::Sitting);
}

void StehPoliceDogState::OnUpdate(float) {
    Animate(ai, Anim::Breathing);
}

void PlatzPoliceDogState::OnUpdate(float) {
    Animate(ai, Anim::Eating);
}

void SoIstBravPoliceDogState::OnUpdate(float) {
    Animate(ai, Anim::WigglingTail);
}

void FussPoliceDogState::OnEnter(PoliceDogState*) {
    StartFuss(Target);
}

void FussPoliceDogState::OnExit(PoliceDogState*) {
    CancelFuss();
}

void FussPoliceDogState::OnUpdate(float) {
    Animate(ai, Anim::Breathing);
}

void FussPoliceDogState::StartFuss(Ref<SceneObject> fussTransform) {
    if (isFussing) return;
    fussRoutine = StartRoutine(CoFuss(fussTransform));
}

void FussPoliceDogState::CancelFuss() {
    if (!isFussing) return;
    isFussing = false;
    StopRoutine(fussRoutine);
}

// `fussTransform` is fixed at entry, so a new `Target` counts from the next entry only, but its
// position is read afresh at each planning.
Routine FussPoliceDogState::CoFuss(Ref<SceneObject> fussTransform) {
    float timer = 100;
    isFussing = true;
    for (; isFussing; co_await NextFrame()) {
        timer += Time::Delta();
        // `continue` still passes through `co_await NextFrame()`, so waiting takes one pass a
        // frame.
        if (timer < PoliceDogAi::SetDestinationInterval) continue;
        timer = 0;
        if (agent && fussTransform) SetDestination(fussTransform->Position(), 1, false);
    }
}

void KommPoliceDogState::OnEnter(PoliceDogState*) {
    setDestinationTimer = 100;
}

void KommPoliceDogState::OnUpdate(float deltaTime) {
    setDestinationTimer += deltaTime;
    if (setDestinationTimer >= PoliceDogAi::SetDestinationInterval) {
        setDestinationTimer = 0;
        if (Target) SetDestinationDirectly(Target->Position());
    }
    // A target that is gone ends the order just as arrival does.
    if (!Target || Distance(transform.Position(), Target->Position()) < GoalReachThreshold)
        ai.ServerTransition<StehPoliceDogState>({}, true);
}

void VorausPoliceDogState::OnEnter(PoliceDogState*) {
    vector = transform.Forward();
    targetPosition = transform.Position() + vector * VorausDistance;
    setDestinationTimer = 100;
}

void VorausPoliceDogState::ExtendVorausByOneDistance() {
    // With 6 m still to go, the new goal lies 6 + 15 = 21 m from the dog along the stored
    // `vector`, whichever way the dog now faces.
    targetPosition = transform.Position() + vector * (GetDistanceToGoal() + VorausDistance);
    setDestinationTimer = 100;
}

float VorausPoliceDogState::GetDistanceToGoal() const {
    return Distance(transform.Position(), targetPosition);
}

void VorausPoliceDogState::OnUpdate(float deltaTime) {
    setDestinationTimer += deltaTime;
    if (setDestinationTimer > PoliceDogAi::SetDestinationInterval) {
        setDestinationTimer = 0;
        SetDestination(targetPosition, 1000, false);
    }
    if (GetDistanceToGoal() < GoalDistanceThreshold) ai.ServerTransition<SitzPoliceDogState>({}, true);
}

} // namespace Roviraz
