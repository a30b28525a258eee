/*
 * Files spawned objects by id, numbers the scene's objects each time the world reports a scene
 * built, and turns changed objects into messages. An object waits in `dirty` until
 * `CollectChanges` has it write itself. Whatever changes the outcome of `Find` also calls
 * `NoteChange`, as `Add` does.
 */
#include "replication/net_directory.hpp"

#include "replication/messages.hpp"

namespace Roviraz {

NetDirectory::NetDirectory(World& owner) : world(owner) {
    world.sceneBuilt.Subscribe(this, &NetDirectory::NumberSceneObjects);
}

NetObject* NetDirectory::Find(uint32_t netId) const {
    const Ref<NetObject>* found = spawned.Find(netId);
    // The table's reference may be empty once its object is gone, so a filed id can still give
    // null.
    NetObject* object = found ? found->Get() : nullptr;
    return object && (!object->isLeaving || showsLeaving) ? object : nullptr;
}

NetComponent* NetDirectory::Find(uint32_t netId, uint8_t componentIndex) const {
    const NetObject* object = Find(netId);
    return object && componentIndex < object->components.size() ? object->components[componentIndex].Get() : nullptr;
}

std::vector<Ref<NetObject>> NetDirectory::Spawned() const {
    std::vector<Ref<NetObject>> objects;
    spawned.ForEach([&](uint32_t, const Ref<NetObject>& object) {
        if (object) objects.push_back(object);
    });
    std::ranges::sort(objects, {}, [](const Ref<NetObject>& object) { return object->netId; });
    return objects;
}

void NetDirectory::Add(NetObject& object, uint32_t netId) {
    object.Bind();
    object.netId = netId;
    spawned.Set(netId, object);
    NoteChange();
}

void NetDirectory::CollectChanges(float leastInterval, const std::function<void(const NetWriter&)>& send) {
    NetWriter message;
    // The list is taken out first, since `WriteChanges` puts an object with components not yet due
    // back into `dirty`, for the next call.
    for (NetObject* object : std::exchange(dirty, {})) {
        if (!object) continue;
        message.Clear();
        message.Write(ChangesHeader::Id, ChangesHeader{object->netId});
        const size_t headerSize = message.Size();
        object->WriteChanges(message, world.clocks.unscaled, leastInterval);
        // An object retired since it was marked is written too, because that is what resets its
        // `isDirty`; its message is then dropped.
        if (object->IsSpawned() && message.Size() > headerSize) send(message);
    }
}

void NetDirectory::NumberSceneObjects() {
    for (NetComponent* component : world.FindAll<NetComponent>(Inactive::Include))
        if (!component->Object().GetInParent<NetObject>()) component->Object().Add<NetObject>();

    // Every peer runs the same builder, so the order of making is a name that all agree on.
    sceneObjects.clear();
    for (NetObject* object : world.FindAll<NetObject>(Inactive::Include)) {
        sceneObjects.emplace_back(object);
        // Taken after the append, so ids start at 1 and 0 stays free for objects not of the scene:
        // id 3 lies at index 2.
        object->sceneId = static_cast<uint32_t>(sceneObjects.size());
        object->activeOnceSpawned = object->Object().IsActive();
        object->Object().SetActive(false);
    }
}

} // namespace Roviraz
