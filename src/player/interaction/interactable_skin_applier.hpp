#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

/// Shows the explosive vest on a player who has it in hand.
class InteractableSkinApplier final : public NetComponent {
public:
    /// The `displayName` of that item.
    static constexpr std::string_view VestName = "Bomber Vest";

    /// One for each of the player's bodies.
    std::vector<Ref<SceneObject>> vests;

    Synced<bool> hasVest{this, false, &InteractableSkinApplier::OnHasVestChanged};

    bool HasVest() const { return hasVest; }
    void ServerSetHasVest(bool value);

private:
    void OnStartClient() override;
    void OnHasVestChanged(bool before, bool now);
};

} // namespace Roviraz
