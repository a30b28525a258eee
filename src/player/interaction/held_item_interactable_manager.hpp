#pragma once

#include "replication/net_component.hpp"

namespace Roviraz {

class HeldItemInteractable;

/// Clears away every carried item when a match starts and ends, and at the start puts back, each by chance, those that
/// the scene came with. Host only.
class HeldItemInteractableManager final : public NetComponent {
public:
    static constexpr float ResettableSpawnChance = 0.5f;

    /// Notes how an item that came with the scene stands.
    static void RecordResettable(const HeldItemInteractable& item);
    static void ClearResettables();
    static void ServerSpawnAllResettables();
    void ServerDestroyAllHeldItemInteractables();

private:
    void OnStartServer() override;
    void OnStopServer() override;
    void ServerOnGameStarted();
    void ServerOnGameEnded() { ServerDestroyAllHeldItemInteractables(); }
};

} // namespace Roviraz
