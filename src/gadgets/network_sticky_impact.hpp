#pragma once

#include "replication/replicated.hpp"

namespace Roviraz {

/// A dart. Each peer hangs it under the part of the networked object that it struck, and it goes when that does.
class NetworkStickyImpact final : public NetComponent {
public:
    static constexpr size_t LongestPath = 256;

    Synced<uint32_t> parentNetId{this};
    /// Names from the struck object down to the part, with "/" between them.
    Synced<std::string> parentPath{this};
    Synced<Vec3> localPos{this};
    Synced<Quat> localRot{this};

    NetworkStickyImpact() { debugLogs = true; }

    /// Empty for the root itself, and for what is not under it.
    static std::string GetRelativePath(const SceneObject& root, const SceneObject& target);
    /// The root, when the path leads nowhere.
    static SceneObject& FollowPath(SceneObject& root, std::string_view path);

    /// Before it is spawned.
    void ServerInit(uint32_t netId, std::string path, Vec3 position, Quat rotation);

private:
    void OnStartClient() override { TryResolveParent(); }
    void OnUpdate() override { TryResolveParent(); }
    void TryResolveParent();
};

} // namespace Roviraz
