/*
 * Decides in each update whether the local smuggler sees the warning: they must have revealed
 * themselves, and at least one dog with a handler must be in range. One such dog is enough, so the
 * search stops there.
 */
#include "npc/dog/cupcake_warning_text.hpp"

#include "engine/widgets/text.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_revealing_actions.hpp"
#include "npc/dog/police_dog.hpp"
#include "npc/dog/police_dog_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/player_ragdoll_manager.hpp"

namespace Roviraz {

void CupcakeWarningText::OnCreate() {
    if (!warningText) warningText = Object().Get<Text>();
}

void CupcakeWarningText::OnUpdate() {
    const PlayerRagdollManager* body = PlayerRagdollManager::LocalPlayerInstance();
    const PlayerRevealingActions* revealing = PlayerRevealingActions::LocalPlayerInstance();
    const PlayerModeManager* role = PlayerModeManager::LocalPlayerInstance();
    if (!body || !revealing || !role || role->isAgent || !warningText) return;
    const Vec3 position = body->GetTargetTransform().Position();
    bool shown = false;
    for (const PoliceDog* dog : PoliceDog::Instances()) {
        if (!dog || !dog->interactable || !dog->interactable->handler) continue;
        // The limit itself still warns: a dog at exactly 20 m counts, one at 20.1 m does not.
        if (Distance(dog->GetTargetTransform().Position(), position) > WarningDistance) continue;
        if ((shown = revealing->IsRevealedToCupcake())) break;
    }
    // Written in each pass, so the warning also goes away by itself once the dog leaves or the
    // player is no longer revealed.
    warningText->SetEnabled(shown);
}

} // namespace Roviraz
