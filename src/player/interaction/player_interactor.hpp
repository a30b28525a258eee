#pragma once

#include "engine/core/singleton.hpp"
#include "engine/physics/layer_mask.hpp"
#include "player/interaction/interactor.hpp"

namespace Roviraz {

class AnimationRig;
class BagInteractable;
class Interactable;
class Outline;
class PlayerModeManager;
class PlayerRagdollManager;
class PlayerRevealingActions;
class PlayerTackle;
class RaycastWeapon;
struct InputValue;

/// A player's hands. On the local player it finds what the camera points at and turns input into commands; on the
/// server it keeps the rules of who may carry what. Officers have a second slot, on the hip.
class PlayerInteractor final : public Interactor, public LocalPlayerSingleton<PlayerInteractor> {
public:
    /// An interactable that also derives from this words its own instruction panel.
    class IInteractionInstructionProvider {
    public:
        virtual bool HasInstructionText() const = 0;
        virtual std::string ItemName() const = 0;
        virtual std::string ItemInstruction() const = 0;

    protected:
        ~IInteractionInstructionProvider() = default;
    };

    Ref<AnimationRig> agentRig, smugglerRig;
    Ref<SceneObject> agentHoldPoint, agentBackpackPoint, agentHipPoint, smugglerHoldPoint, smugglerBackpackPoint;
    /// The object that carries the player's yaw.
    Ref<SceneObject> Polar;
    /// Metres from the camera.
    float firstPersonDistance = 3;
    float thirdPersonDistance = 6;
    LayerMask interactLayerMask = LayerMask::All();
    bool debugInstructionUi = false;

    /// (before, now), on every peer.
    Event<HeldItemInteractable*, HeldItemInteractable*> OnHeldItemChangedEvent, OnHipItemChangedEvent;
    /// The player is leaving the server and has dropped everything.
    Event<> OnStopServerEvent;

    SyncedRef<HeldItemInteractable> currentHipItem{this, &PlayerInteractor::OnCurrentHipItemChanged};
    Command<> CmdSwapHipAndHand{this, "CmdSwapHipAndHand", &PlayerInteractor::ServerSwapHipAndHand};

    bool IsOfficer() const;
    PlayerModeManager* Role() const { return pmm; }
    PlayerRagdollManager* PlayerRagdoll() const { return ragdollManager; }
    HeldItemInteractable* CurrentHipItem() const;
    bool Carries(const HeldItemInteractable& item) const override;

    void ServerDropHipItem();
    void ServerClearHipSlot();

    // The local player only, in player_interactor_local.cpp.
    /// What the camera points at.
    Interactable* Hovered() const { return currentInteractable; }
    bool IsInputAllowed() const;
    /// The hovered bag, if it would take the hand item.
    BagInteractable* IsHoveringBagAndCanPlaceHeldContrabandInBag() const;
    /// The hovered body, if an officer could pick it up now.
    PlayerRagdollManager* CanGrabBody();
    /// Each is empty when that key would do nothing worth saying.
    std::string GetLeftClickTutorialText() const;
    std::string GetRightClickTutorialText();
    std::string GetInteractTutorialText();

private:
    void OnCreate() override;
    void OnStartLocalPlayer() override;
    void OnStopLocalPlayer() override;
    void OnStopServer() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void ResetItemLerping() override;
    void DeltaOnCurrentHeldItemChanged(HeldItemInteractable* oldItem, HeldItemInteractable* newItem) override;
    const SceneObject& GetHoldPoint(const HeldItemInteractable& item) const override;

    void OnCurrentHipItemChanged(NetRef<HeldItemInteractable> before, NetRef<HeldItemInteractable> now);
    void ServerSwapHipAndHand();
    void ServerKeepCarryingRules();
    void UpdateArmRigs();

    void UpdateLocalPlayer();
    void UpdateWeapons();
    Interactable* FindHoverTarget();
    void Hover(Interactable* target);
    bool ShouldShowInteractionUI(Interactable& target);
    void ShowHover(Interactable* shown);
    void ShowInstructions(const Interactable* shown) const;
    void ShowStars() const;
    void CancelCurrentInteraction();
    bool TakesPress(InputValue input) const;
    void OnInteract(InputValue input);
    void OnSecondaryInteract(InputValue input);
    void OnAttack(InputValue input);
    void OnTertiaryInteract(InputValue input);
    void OnBlock(InputValue input);
    void UseOrThrow();
    void ArrestIfInteractIsHeld(Interactable& target);

    Ref<PlayerModeManager> pmm;
    Ref<PlayerRagdollManager> ragdollManager;
    Ref<PlayerTackle> playerTackle;
    Ref<PlayerRevealingActions> serverRevealingActions;
    std::vector<Ref<RaycastWeapon>> weapons;
    Ref<Interactable> currentInteractable;
    Ref<Outline> currentOutline;
    Easing hipEasing;
    bool hoverWasRefused = false;
    /// Interact is held. A suspect who comes down under the sights meanwhile starts an arrest too: one whose fall had
    /// not reached this peer at the press, or who swung out of the sights and back in during a carry.
    bool isInteractHeldForArrest = false;
    /// A swap changes the hand too, but should not sound like a grab or a throw.
    bool isSwapping = false;
};

} // namespace Roviraz
