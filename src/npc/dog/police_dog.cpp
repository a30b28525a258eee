/*
 * Turns outside events into work for the dog's brain and its modes. A spoken command becomes a
 * state transition or a call on the bite, jump or bark mode, while an injury opens the grip and
 * takes the dog out of play. Decisions are made on the host, and the yelp and the marker reach the
 * peers by broadcast. The cage has to be set before the server start, which reads it to decide
 * whether the dog attacks unbidden.
 */
#include "npc/dog/police_dog.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/joint.hpp"
#include "gadgets/raycast_weapon.hpp"
#include "match/game_manager.hpp"
#include "npc/dog/bark_police_dog_mode.hpp"
#include "npc/dog/bite_police_dog_mode.hpp"
#include "npc/dog/dog_cage_manager.hpp"
#include "npc/dog/fass_police_dog_state.hpp"
#include "npc/dog/jump_police_dog_mode.hpp"
#include "npc/dog/police_dog_ai.hpp"
#include "npc/dog/police_dog_interactable.hpp"
#include "npc/dog/police_dog_states.hpp"
#include "npc/dog/such_police_dog_state.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"
#include "voice/commands/player_voice_control_manager.hpp"
#include "voice/commands/voice_controlled_indicator.hpp"

namespace Roviraz {
namespace {

using Said = VoskCommandType;

/// The speaker's body: the hips while they are down.
Ref<SceneObject> BodyOf(const PlayerVoiceControlManager& player) {
    return player.ragdollManager ? &player.ragdollManager->GetTargetTransform() : nullptr;
}

/// Enters the attack state with its victim and aim fixed.
void Attack(PoliceDogAi& ai, PlayerRagdollManager* victim, bool groin) {
    // The brain reuses a single attack state, so both fields are written each time: a plain Fass
    // after a Wiener sets the groin aim back to false. A null victim leaves the choice to the
    // state.
    const Ref<PlayerRagdollManager> chosen = victim;
    ai.ServerTransition<FassPoliceDogState>([chosen, groin](FassPoliceDogState& attack) {
        attack.OverridePlayer = chosen;
        attack.ShouldAttackWiener = groin;
    });
}

void Come(PoliceDogAi& ai, Ref<SceneObject> target) {
    ai.ServerTransition<KommPoliceDogState>([target](KommPoliceDogState& come) { come.Target = target; });
}

} // namespace

void PoliceDog::ServerOnVoiceCommand(PlayerVoiceControlManager& player, VoskCommandType commandType, float) {
    if (!RequireServer() || !ai) return;
    // Counted before the switch, so a command that no case handles still adds one, and still shows
    // the marker below.
    if (GameManager* match = GameManager::Instance()) match->ServerTotalCupcakeCommands += 1;
    BitePoliceDogMode* bite = ai->biteMode;
    switch (commandType) {
    case Said::Sitz:
    case Said::Platz:
    case Said::Steh:
    case Said::SoIstBrav:
    case Said::Bleib: ai->ServerTransition<SitzPoliceDogState>(); break;
    case Said::Fuss: {
        const Ref<SceneObject> heel = player.policeDogFussTarget;
        // The trailing true asks for sniffing, which the brain grants only to a tamed dog.
        // Transitions without it switch sniffing off.
        ai->ServerTransition<FussPoliceDogState>([heel](FussPoliceDogState& fuss) { fuss.Target = heel; }, true);
        break;
    }
    case Said::Komm: Come(*ai, BodyOf(player)); break;
    case Said::Voraus:
        // A dog already going ahead gets a longer way instead of entering the state again.
        if (auto* ahead = ai->CurrentStateAs<VorausPoliceDogState>())
            ahead->ExtendVorausByOneDistance();
        else
            ai->ServerTransition<VorausPoliceDogState>();
        break;
    case Said::Fass: Attack(*ai, nullptr, false); break;
    case Said::Wiener: Attack(*ai, nullptr, true); break;
    case Said::Aus:
        // A bite can outlast the attack state, so the grip is opened in whatever state the dog is.
        // Only an attacking dog then moves to Steh.
        if (bite) bite->ServerReleaseBite();
        if (ai->CurrentStateAs<FassPoliceDogState>()) ai->ServerTransition<StehPoliceDogState>({}, true);
        break;
    case Said::Such: {
        const Ref<SceneObject> home = BodyOf(player);
        ai->ServerTransition<SuchPoliceDogState>([home](SuchPoliceDogState& search) { search.KommTarget = home; },
                                                 true);
        break;
    }
    case Said::Hopp:
        if (ai->jumpMode) ai->jumpMode->ServerJump();
        break;
    case Said::GibLaut:
        if (ai->barkMode) ai->barkMode->ServerBarkOnce();
        break;
    case Said::Zwinger:
        if (ServerDogCage) Come(*ai, ServerDogCage->dogTransform);
        break;
    case Said::SummonCupcake:
        if (bite) bite->ServerReleaseBite();
        Attack(*ai, player.ragdollManager, true);
        break;
    default: break;
    }
    RpcShowIndicator();
}

void PoliceDog::ServerAnimalAbuse() {
    if (!RequireServer()) return;
    BitePoliceDogMode* bite = ai ? ai->biteMode.Get() : nullptr;
    // The joint's position is read before the grip opens and before the dog can be destroyed.
    // Without a joint no yelp goes out.
    if (bite && bite->biteJoint) RpcAnimalAbuse(bite->biteJoint->Object().Position());
    if (bite) bite->ServerReleaseBite();
    if (ServerDogCage)
        ServerDogCage->ServerAnimalAbuse();
    else
        Network::Destroy(Object());
    if (interactable && interactable->handler) interactable->handler = nullptr;
}

GrabJoint* PoliceDog::GetBiteJoint() const {
    return ai && ai->biteMode ? ai->biteMode->biteJoint.Get() : nullptr;
}

void PoliceDog::ServerReleaseBite() {
    if (ai && ai->biteMode) ai->biteMode->ServerReleaseBite();
}

void PoliceDog::OnCreate() {
    interactable = Object().Get<PoliceDogInteractable>();
}

void PoliceDog::OnStartServer() {
    // Repeats because the match may stop running later in the dog's life.
    uncagedCheck = Every(1, 1, [this] { ServerCheckDestroyIfUncagedBeforeStart(); });
    if (!ServerDogCage) After(1, [this] { ServerAttackNearestPlayer(); });
}

void PoliceDog::ServerOnShot(Connection& sender) {
    // Only a weapon that knocks people down hurts it, and only from where the shooter stands.
    const RaycastWeapon* weapon = RaycastWeapon::HeldBy(sender);
    if (weapon && weapon->shouldCauseRagdoll && weapon->Reaches(sender, GetTargetTransform().Position()))
        ServerAnimalAbuse();
}

void PoliceDog::ServerAttackNearestPlayer() {
    PlayerRagdollManager* nearest = nullptr;
    float nearestDistance = Infinity;
    for (PlayerRagdollManager* player : PlayerRagdollManager::Instances()) {
        if (!player) continue;
        // Squared distances suffice for comparing: 3 m and 4 m become 9 and 16 and keep their
        // order.
        const float distance = SqrDistance(player->GetTargetTransform().Position(), Object().Position());
        if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(player, distance);
    }
    // With no player to be found, the victim is null and the attack state picks for itself.
    if (ai) Attack(*ai, nearest, false);
}

void PoliceDog::ServerCheckDestroyIfUncagedBeforeStart() {
    const GameManager* match = GameManager::Instance();
    if (ServerDogCage || !match || match->gameStarted) return;
    uncagedCheck.Stop();
    Network::Destroy(Object());
}

void PoliceDog::PlayHurt(Vec3 position) {
    if (hurtAudioPrefab) GetWorld().Instantiate(*hurtAudioPrefab, Pose{position, {}});
}

void PoliceDog::ShowIndicator() {
    if (indicator) indicator->ShowForSeconds(voiceControlledIndicatorShowDuration);
}

} // namespace Roviraz
