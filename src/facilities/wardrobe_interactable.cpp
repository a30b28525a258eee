/*
 * Everything follows from the seat's sitter: OnSitterChanged reacts to each change, and OnUpdate
 * moves the smile toward whether there is one. The buttons, the view and the control blocks are
 * handled only where the player entering or leaving is the local one, while the switch to agent is
 * the server's. What StepIn blocks, StepOut has to release.
 */
#include "facilities/wardrobe_interactable.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "facilities/facility_log.hpp"
#include "helpers/activation.hpp"
#include "match/outfits/cop_skin_handler.hpp"
#include "match/outfits/skin_button.hpp"
#include "match/outfits/skin_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "player/actions.hpp"
#include "player/body/jump_animator.hpp"
#include "player/body/sit_animator.hpp"
#include "player/interaction/player_interactor.hpp"
#include "player/tov_player_controller.hpp"

namespace Roviraz {
namespace {

constexpr float FullSmile = 100;
/// The mouth's height with no smile at all, as a share of a full grin.
constexpr float ClosedMouth = 0.12f;

void ClearChildren(SceneObject* container) {
    if (!container) return;
    const auto children = container->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

} // namespace

// An occupied booth answers only its occupant. A free one asks for a PlayerModeManager too, since
// OnSitterChanged needs it to make the newcomer an agent.
bool WardrobeInteractable::CanInteract(Interactor& interactor) {
    if (sitter) return sitter.Get() == &interactor;
    return IsFreeToSit(interactor) && dynamic_cast<PlayerInteractor*>(&interactor) &&
           interactor.Object().Get<PlayerModeManager>();
}

void WardrobeInteractable::OnStart() {
    // The authored scale is taken before ShowSmile first changes it, as every later height is a
    // share of it.
    if (mouth) mouthScale = mouth->LocalScale();
    SetShown(objectWhileSitting, sitter && sitter->IsLocalPlayer());
    ShowSmile();
}

void WardrobeInteractable::OnMatchStartOrEnd() {
    // Emptying the seat is enough; the stepping out follows from OnSitterChanged.
    if (IsServer()) sitter = nullptr;
}

// Both controllers are null on peers where neither player is local, which skips the personal steps
// there. The leaving player is placed last, after StepOut has lifted the blocks and the sit states
// have been applied.
void WardrobeInteractable::OnSitterChanged(Interactor* before, Interactor* now) {
    TovPlayerController* leaving = LocalControllerOf(before);
    TovPlayerController* entering = LocalControllerOf(now);
    SetShown(objectWhileSitting, entering != nullptr);
    if (IsServer() && now)
        if (auto* mode = now->Object().Get<PlayerModeManager>()) {
            // Stepping out does not undo this here: the player stays an agent.
            mode->ServerSetIsAgent(true);
            FacilityLog(*this, "[Wardrobe] Switched to AGENT");
        }
    if (entering) BuildButtons();
    if (leaving) ClearButtons();
    ListenForJump(leaving, entering);
    if ((leaving || entering) && audioSource && useSound) audioSource->PlayOneShot(useSound);
    if (leaving) StepOut(*leaving);
    if (entering) StepIn(*entering);
    ServerApplySitStates(before, now);
    if (leaving) PlaceLeavingLocalPlayer(*leaving);
}

// The landing shakes the occupant's own body into place, and nobody else's.
void WardrobeInteractable::StepIn(TovPlayerController& controller) {
    localInteractReleased = false;
    if (auto* jump = controller.Object().GetInChildren<JumpAnimator>()) jump->GroundAnimation();
    controller.UpdateMeshRendererVisibility(true);
    // Looking out of the booth, at the room.
    if (sitPoint) {
        const Vec3 out = sitPoint->Forward();
        // Yaw is measured from +z toward +x: an exit along +z gives 0 degrees, one along +x gives
        // 90.
        controller.Face(std::atan2(out.x, out.z) * RadToDeg);
    }
    // The blocks are registered under this booth, and StepOut must remove them under the same key,
    // or the player could not move again.
    controller.blocker.SimulationBlockers.Add(this);
    controller.blocker.InputBlockers.Add(this);
}

void WardrobeInteractable::StepOut(TovPlayerController& controller) {
    if (auto* jump = controller.Object().GetInChildren<JumpAnimator>()) jump->GroundAnimation();
    controller.UpdateMeshRendererVisibility(false);
    controller.blocker.SimulationBlockers.Remove(this);
    controller.blocker.InputBlockers.Remove(this);
}

void WardrobeInteractable::BuildButtons() {
    CopSkinHandler* outfit = CopSkinHandler::LocalInstance();
    const SkinManager* owned = SkinManager::Instance();
    if (!outfit || !skinButtonTemplate) return;
    ClearButtons();
    // Matched to the categories by position, so Categories() must keep this order and hold no more
    // than these four.
    const std::array containers{hatParent.Get(), facialParent.Get(), shirtParent.Get(), pantsParent.Get()};
    const auto categories = outfit->Categories();
    for (size_t i = 0; i < categories.size(); ++i) {
        if (!containers[i]) continue;
        for (const CopSkinHandler::ClothingItem& item : categories[i]->items) {
            // Without a SkinManager nothing is held back and every item gets a button.
            if (owned && !owned->IsUnlocked(categories[i]->categoryName, item.name)) continue;
            SceneObject& button = GetWorld().Instantiate(*skinButtonTemplate, {}, containers[i]);
            if (auto* skin = button.GetInChildren<SkinButton>(Inactive::Include)) {
                skin->skinName = item.name;
                skin->SetUiName(item.name);
            }
        }
    }
}

void WardrobeInteractable::ClearButtons() {
    for (SceneObject* container : {hatParent.Get(), facialParent.Get(), shirtParent.Get(), pantsParent.Get()})
        ClearChildren(container);
}

void WardrobeInteractable::OnUpdate() {
    const float goal = sitter ? FullSmile : 0;
    // At 60 frames a second and a speed of 8, each frame covers about 13% of what is left: 0,
    // 13.3, 24.9 on the way to 100. The clamp keeps a frame longer than an eighth of a second from
    // overshooting.
    currentWeight += (goal - currentWeight) * Clamp01(Time::Delta() * lerpSpeed);
    ShowSmile();
    FaceOccupantOut();
    // The interact key is blocked inside, so the booth listens for it itself, once the press that brought the
    // occupant in has been let go: on the host it is still down when the occupant arrives.
    if (!LocalControllerOf(sitter)) return;
    const InputAction& interact = Input::Current().Action(Actions::Interact);
    if (!interact.IsPressed()) localInteractReleased = true;
    if (localInteractReleased && interact.WasPressedThisFrame()) CmdStandUp();
}

// The occupant's turning still reaches the others, and would otherwise turn its seated body to the wall.
void WardrobeInteractable::FaceOccupantOut() {
    if (!sitter || !sitPoint) return;
    for (SitAnimator* body : sitter->Object().GetAllInChildren<SitAnimator>(Inactive::Include))
        if (body->isSitting && body->modelTransform) body->modelTransform->SetRotation(sitPoint->Rotation());
}

void WardrobeInteractable::ShowSmile() {
    if (!mouth) return;
    // Half a smile, 50, gives 0.12 + 0.88 * 0.5 = 0.56 of the authored height.
    const float open = ClosedMouth + (1 - ClosedMouth) * currentWeight / FullSmile;
    mouth->SetLocalScale({mouthScale.x, mouthScale.y * open, mouthScale.z});
}

} // namespace Roviraz
