/*
 * Follows who holds the explosive through its holder event, and on the local wearer's peer turns
 * loudness into a charge. A holder change sets the filter and the interactor; OnLateUpdate derives
 * the wearing state from them, switches the HUD when that state changes, charges, and asks the
 * host to detonate when full.
 */
#include "gadgets/boom_vest_interactable.hpp"

#include "gadgets/remote_explosive_interactable.hpp"
#include "player/interaction/player_interactor.hpp"
#include "ui/ui_handler.hpp"
#include "ui/ui_text_manager.hpp"
#include "voice/push_to_talk_vc_input_filter.hpp"

namespace Roviraz {
namespace {

constexpr float BarFadeInSeconds = 2;
constexpr Color ChargeColor{1, 0, 0, 1};

} // namespace

void BoomVestInteractable::OnCreate() {
    if (!rei) rei = Object().Get<RemoteExplosiveInteractable>();
}

void BoomVestInteractable::OnEnable() {
    if (rei)
        rei->OnHolderChanged.Subscribe(
            this, [this](Interactor* before, Interactor* now) { Rei_OnHolderChanged(before, now); });
}

void BoomVestInteractable::OnDisable() {
    if (rei) rei->OnHolderChanged.Unsubscribe(this);
}

void BoomVestInteractable::OnDestroy() {
    // No later update will notice that the wearing has ended, so the bar and the hint are taken
    // down here.
    if (isLocalPlayerHolding) ShowWearing(false);
}

void BoomVestInteractable::Rei_OnHolderChanged(Interactor*, Interactor* newHolder) {
    auto* wearer = dynamic_cast<PlayerInteractor*>(newHolder);
    // The wearer's own voice gate, which measures how loud they are.
    filter = wearer ? wearer->Object().GetInChildren<PushToTalkVcInputFilter>(Inactive::Include) : nullptr;
    // A holder without a voice gate does not count as a wearer, as there would be nothing to
    // measure.
    playerInteractor = filter ? wearer : nullptr;
}

bool BoomVestInteractable::IsLocalWearer() const {
    return playerInteractor && playerInteractor->IsLocalPlayer() && filter && rei && !rei->serverHasExploded;
}

void BoomVestInteractable::ShowWearing(bool wearing) const {
    if (UiHandler* hud = UiHandler::Instance())
        wearing ? hud->StartChargeBar(BarFadeInSeconds, ChargeColor) : hud->CancelBar();
    if (auto* hints = UiTextManager::Instance()) hints->SetIsShowingYellToBoom(wearing);
}

void BoomVestInteractable::OnLateUpdate() {
    const bool holding = IsLocalWearer();
    if (holding != isLocalPlayerHolding) {
        isLocalPlayerHolding = holding;
        if (holding) localPlayerHoldStartTime = static_cast<float>(Time::Now());
        ShowWearing(holding);
    }
    if (!holding) {
        localPlayerCharge = 0;
        return;
    }
    // The filter is set here, because IsLocalWearer has just required it.
    if (Time::Now() - localPlayerHoldStartTime >= pickupGracePeriod) Charge(filter->AccurateDecibelLevel());
    UiHandler* hud = UiHandler::Instance();
    if (!hud) return;
    // Squaring makes the bar lag and then rush: half a charge fills a quarter. Full is still
    // exactly 1, thanks to the clamp in Charge.
    const float fill = localPlayerCharge * localPlayerCharge;
    // The host ignores the repeats until the blast reaches this peer.
    if (std::abs(fill - 1) < 1e-5f) rei->CmdDetonate();
    hud->UpdateChargeFill(fill);
}

void BoomVestInteractable::Charge(float decibels) {
    const float t = decibelsChargeRateRange.InverseLerp(decibels);
    // With the defaults, -5 decibels gives t = 0.5 and a gain of 0.175 a second, so about 5.7
    // seconds to fill. At the lower bound t is 0, and the charge drains instead of gaining the
    // range's minimum.
    const bool isQuiet = std::abs(t) < 1e-6f;
    localPlayerCharge += (isQuiet ? -chargeDecayRate : chargeVelRange.Lerp(t)) * Time::Delta();
    localPlayerCharge = Clamp01(localPlayerCharge);
}

} // namespace Roviraz
