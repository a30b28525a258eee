/*
 * Decides on every frame which prompts show, from the state of the local ragdoll. Each press
 * restarts a short noise-driven shake of its prompt and plays a sound. Both shakes keep their own
 * task and rest position, so they can run side by side.
 */
#include "ui/struggling_and_give_up_ui.hpp"

#include "engine/core/random.hpp"
#include "engine/widgets/tween.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "ui/audio_singleton.hpp"

namespace Roviraz {

void StrugglingAndGiveUpUi::OnUpdate() {
    const PlayerRagdollManager* body = PlayerRagdollManager::LocalPlayerInstance();
    const bool isDown = body && body->IsRagdollActive();
    SetShown(struggleText, isDown && !body->LocalIsGivingUpAndDebounced() && !body->isStrugglingBlocked);
    SetShown(giveUpText, isDown);
    SetShown(escapeText, isDown && isLocalPlayerBitten);
}

void StrugglingAndGiveUpUi::OnDisable() {
    SceneSingleton::OnDisable();
    Settle(struggleText, struggleShake);
    Settle(escapeText, escapeShake);
    for (SceneObject* prompt : {struggleText.Get(), giveUpText.Get(), escapeText.Get()}) SetShown(prompt, false);
}

void StrugglingAndGiveUpUi::OnStruggle() {
    if (struggleText) Press(*struggleText, struggleShake);
}

void StrugglingAndGiveUpUi::OnEscapeMash() {
    if (IsShown(escapeText)) Press(*escapeText, escapeShake);
}

void StrugglingAndGiveUpUi::Settle(SceneObject* prompt, Shake& shake) {
    shake.routine.Stop();
    // A stopped shake leaves the prompt off its place, so it goes back to the last rest position,
    // if there was one.
    if (prompt && shake.rest) prompt->SetLocalPosition(*shake.rest);
}

void StrugglingAndGiveUpUi::Press(SceneObject& prompt, Shake& shake) {
    // Must come before the position is read, or a quick second press would take a shaken position
    // for the rest.
    Settle(&prompt, shake);
    const Vec3 rest = shake.rest.emplace(prompt.LocalPosition());
    const Vec2 seed{Random::Range(0, 1000), Random::Range(0, 1000)};
    shake.routine = Start(Tween(shakeDuration, [this, &prompt, rest, seed](float t) {
        const Vec2 at = seed + t * shakeDuration * frequency;
        const Vec2 noise{Clamp01(PerlinNoise(at.x, 0)), Clamp01(PerlinNoise(at.y, 0))};
        // Noise from 0 to 1 becomes -1 to 1: 0.75 with an amplitude of 10 moves the prompt by 5.
        // The last step lands exactly on the rest position.
        prompt.SetLocalPosition(t < 1 ? rest + Vec3(glm::max(amplitude, 0.f) * (2.f * noise - 1.f), 0) : rest);
    }));
    AudioSingleton::PlayStruggleSfx();
}

} // namespace Roviraz
