#pragma once

#include "replication/replicated.hpp"

#include <memory>

namespace Roviraz {

class HeldItemInteractable;
class MeshRenderer;
class NavMeshObstacle;
class Template;
class Texture;

/// The traffic cone's companion. Each jump of an officer who wears it at the hip soils it and drops a dropping; the
/// last soiling bursts it into a heap of them.
class ConeEnshittification final : public NetComponent {
public:
    Ref<MeshRenderer> coneRenderer;
    std::shared_ptr<const Texture> shitTexture, originalTexture;
    /// Travellers walk round a cone that lies on the floor.
    Ref<NavMeshObstacle> navMeshObstacle;
    /// One dropping: a carried item, spawned on the network.
    const Template* shitTemplate = nullptr;
    Ref<SceneObject> shitSpawnPoint;
    int enshittificationMax = 10;
    /// Droppings of the last soiling.
    static constexpr int BurstDroppings = 20;

    Synced<bool> isEnshittified{this, false, &ConeEnshittification::DeltaIsEnshittified};
    /// Soilings so far. A bag keeps it for a cone put inside.
    Synced<int> enshittifyRequestCount{this};

    Command<> CmdEnshittify{this, "CmdEnshittify", &ConeEnshittification::ServerEnshittify, From::Anyone};

    /// The next soiling is the last.
    bool NextWillDestroy() const { return enshittifyRequestCount + 1 >= enshittificationMax; }
    void ServerSpawnOneShit();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ServerEnshittify(Connection& sender);
    void DeltaIsEnshittified(bool before, bool now);

    Ref<HeldItemInteractable> heldItemInteractable;
};

} // namespace Roviraz
