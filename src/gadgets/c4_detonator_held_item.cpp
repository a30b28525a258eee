/*
 * Keeps the stock of charges, the list of placed net ids and the count taken from that list. The
 * methods that change them need the server, and the synced counts refresh the counter through
 * their change hooks. A placement takes from the stock and registers the id; a detonation or a
 * pickup takes the id off again. Each change to the list here is followed by RecalculateCount, or
 * the shown count and the placement limit would drift from the list.
 */
#include "gadgets/c4_detonator_held_item.hpp"

#include "engine/widgets/text.hpp"
#include "gadgets/c4_charge.hpp"
#include "net/sticky_network_transform.hpp"
#include "ui/ui_handler.hpp"

namespace Roviraz {

std::string C4DetonatorHeldItem::TutorialLeftClickText() const {
    return availableC4 > 0 ? tutorialLeftClickText : "";
}

void C4DetonatorHeldItem::RecalculateCount() {
    if (RequireServer()) placedC4Count = linkedC4NetIds.Count();
}

bool C4DetonatorHeldItem::ServerTryUseC4(int amount) {
    if (!RequireServer()) return false;
    // Nothing to take counts as success, and a negative amount cannot raise the stock. From a
    // stock of 3, taking 2 leaves 1; asking for 2 more fails and still leaves 1.
    if (amount <= 0) return true;
    if (availableC4 < amount) return false;
    availableC4 -= amount;
    return true;
}

void C4DetonatorHeldItem::ServerAddC4(int amount) {
    if (RequireServer()) availableC4 += amount;
}

void C4DetonatorHeldItem::ServerRegisterC4(const NetComponent& charge) {
    // Id 0 stands for no object, and a repeated id would count one charge twice.
    if (!RequireServer() || charge.NetId() == 0 || std::ranges::count(linkedC4NetIds, charge.NetId()) > 0) return;
    linkedC4NetIds.Add(charge.NetId());
    RecalculateCount();
    DebugLog("Added C4 {0}. Total={1}", charge.NetId(), placedC4Count.Get());
}

void C4DetonatorHeldItem::ServerUnregisterC4ById(uint32_t id) {
    if (!RequireServer()) return;
    const auto listed = std::ranges::find(linkedC4NetIds, id);
    // An unknown id is normal: a detonated charge is already off the list when it unregisters
    // itself on stopping.
    if (listed == linkedC4NetIds.end()) return;
    linkedC4NetIds.RemoveAt(static_cast<int>(listed - linkedC4NetIds.begin()));
    RecalculateCount();
    DebugLog("Removed C4 {0}. Total={1}", id, placedC4Count.Get());
}

void C4DetonatorHeldItem::ServerDetonateOne() {
    if (!RequireServer() || linkedC4NetIds.IsEmpty()) return;
    const uint32_t oldest = linkedC4NetIds[0];
    // Removed before the order, so the list shrinks even when the charge no longer exists and a
    // caller looping until it is empty comes to an end.
    linkedC4NetIds.RemoveAt(0);
    DebugLog("Detonating ONE charge {0}", oldest);
    ServerDetonateById(oldest);
    RecalculateCount();
}

void C4DetonatorHeldItem::ServerDetonateAll() {
    if (!RequireServer() || linkedC4NetIds.IsEmpty()) return;
    // Walking a copy stays valid should an order alter the list. This goes newest first, unlike
    // ServerDetonateOne.
    const std::vector<uint32_t> ids = linkedC4NetIds.Items();
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) ServerDetonateById(*id);
    linkedC4NetIds.Clear();
    RecalculateCount();
}

void C4DetonatorHeldItem::ServerDetonateById(uint32_t id) {
    SceneObject* charge = Network::Find(id);
    if (!charge) return;
    if (auto* c4 = charge->Get<C4Charge>()) c4->ServerDetonate();
    if (auto* sticky = charge->Get<StickyNetworkTransform>()) sticky->ServerUnstick();
}

void C4DetonatorHeldItem::ClientOnLeftClick(bool isPressed) {
    HeldItemInteractable::ClientOnLeftClick(isPressed);
    if (isPressed && IsPrimaryHeld()) DebugLog("Left click ignored. Detonation is handled by C4Spawner.");
}

void C4DetonatorHeldItem::RefreshUI() const {
    const UiHandler* hud = UiHandler::Instance();
    if (!hud || !hud->c4CountTxt || !IsPrimaryHeld()) return;
    // Placed over available: two on the walls and one in stock reads 2/1.
    hud->c4CountTxt->text = fmt::format("{0}/{1}", placedC4Count.Get(), availableC4.Get());
}

void C4DetonatorHeldItem::OnStartServer() {
    HeldItemInteractable::OnStartServer();
    RecalculateCount();
}

void C4DetonatorHeldItem::OnC4CountChanged(int before, int now) {
    DebugLog("C4 Count {0} -> {1}", before, now);
    RefreshUI();
}

void C4DetonatorHeldItem::OnAvailableC4Changed(int, int) {
    RefreshUI();
}

} // namespace Roviraz
