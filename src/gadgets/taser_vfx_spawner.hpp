#pragma once

#include "engine/core/singleton.hpp"
#include "replication/replicated.hpp"

namespace Roviraz {

/// Shows sparks on every client wherever a weapon hits.
class TaserVfxSpawner final : public NetComponent, public Singleton<TaserVfxSpawner> {
public:
    /// Made on each client by itself, and removed after `lifetime` seconds.
    const Template* taserVfxPrefab = nullptr;
    float lifetime = 2;

    Command<Vec3> CmdSpawnTaserVfx{this, "CmdSpawnTaserVfx", &TaserVfxSpawner::ServerRelay, From::Anyone};
    Broadcast<Vec3> RpcSpawnTaserVfx{this, "RpcSpawnTaserVfx", &TaserVfxSpawner::SpawnTaserVfx};

private:
    void OnStartClient() override { ClaimInstance(); }
    void OnStopClient() override { ReleaseInstance(); }
    void ServerRelay(Connection& sender, Vec3 position);
    void SpawnTaserVfx(Vec3 position);
};

} // namespace Roviraz
