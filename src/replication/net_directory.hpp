#pragma once

#include "engine/core/world.hpp"
#include "replication/net_id_table.hpp"
#include "replication/net_object.hpp"

namespace Roviraz {

/// The networked objects of one world: those that are spawned, by id, and those that came with the scene.
class NetDirectory final : public Referable {
public:
    /// Objects with changes to send.
    std::vector<Ref<NetObject>> dirty;

    explicit NetDirectory(World& owner);

    NetObject* Find(uint32_t netId) const;
    NetComponent* Find(uint32_t netId, uint8_t componentIndex) const;
    /// Oldest first, the leaving ones included.
    std::vector<Ref<NetObject>> Spawned() const;
    size_t Count() const { return spawned.Size(); }
    void Add(NetObject& object, uint32_t netId);
    void Remove(const NetObject& object) {
        spawned.Erase(object.netId);
        NoteChange();
    }
    /// While the host's own client hears its queue, what the server has destroyed since is still there for it.
    void ShowLeaving(bool value) {
        showsLeaving = value;
        NoteChange();
    }

    /// Changes whenever what `Find` would find may have: an object added, removed or starting to leave.
    uint64_t Version() const { return version; }
    void NoteChange() { ++version; }

    /// Hands over one message for each object whose variables have changed and are due.
    void CollectChanges(float leastInterval, const std::function<void(const NetWriter&)>& send);

    const std::vector<Ref<NetObject>>& SceneObjects() const { return sceneObjects; }

private:
    void NumberSceneObjects();

    World& world;
    bool showsLeaving = false;
    uint64_t version = 1;
    NetIdTable<Ref<NetObject>> spawned;
    std::vector<Ref<NetObject>> sceneObjects;
};

} // namespace Roviraz
