#pragma once

#include "player/interaction/held_item_interactable.hpp"
#include "replication/synced_list.hpp"

namespace Roviraz {

/// The detonator, which keeps the stock of charges left to place and the list of those placed, oldest first.
class C4DetonatorHeldItem final : public HeldItemInteractable {
public:
    Synced<int> placedC4Count{this, 0, &C4DetonatorHeldItem::OnC4CountChanged};
    Synced<int> availableC4{this, 3, &C4DetonatorHeldItem::OnAvailableC4Changed};
    SyncedList<uint32_t> linkedC4NetIds{this};

    const SyncedList<uint32_t>& LinkedC4() const { return linkedC4NetIds; }
    std::string TutorialLeftClickText() const override;

    void RecalculateCount();
    /// Takes that many from the stock; false when there are not enough.
    bool ServerTryUseC4(int amount);
    void ServerAddC4(int amount);
    void ServerRegisterC4(const NetComponent& charge);
    void ServerUnregisterC4ById(uint32_t id);
    /// Orders the oldest charge to go off.
    void ServerDetonateOne();
    void ServerDetonateAll();
    void ClientOnLeftClick(bool isPressed) override;
    void RefreshUI() const;

protected:
    void OnStartServer() override;

private:
    void ServerDetonateById(uint32_t id);
    void OnC4CountChanged(int before, int now);
    void OnAvailableC4Changed(int before, int now);
};

} // namespace Roviraz
