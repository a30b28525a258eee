/*
 * Hangs an object under a part of another networked object, each peer doing so for itself. The
 * host stores the struck object's id, a path of names and a local pose; a peer tries to resolve
 * them at start and again every frame until it succeeds, then switches itself off.
 */
#include "gadgets/network_sticky_impact.hpp"

namespace Roviraz {

std::string NetworkStickyImpact::GetRelativePath(const SceneObject& root, const SceneObject& target) {
    if (&target == &root || !target.IsUnder(root)) return "";
    // For a Hand under an Arm under the root this gives "Arm/Hand"; the root's own name is left
    // out, as FollowPath starts there.
    return target.Parent() == &root ? target.name : GetRelativePath(root, *target.Parent()) + "/" + target.name;
}

SceneObject& NetworkStickyImpact::FollowPath(SceneObject& root, std::string_view path) {
    SceneObject* reached = &root;
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        const auto children = reached->Children();
        // Among siblings of the same name the first is taken.
        const auto child = std::ranges::find(children, name, &SceneObject::name);
        if (child == children.end()) return root;
        reached = *child;
        // The extra one removes the slash. The last name has none, so the count is capped at what
        // is left.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
    }
    return *reached;
}

void NetworkStickyImpact::ServerInit(uint32_t netId, std::string path, Vec3 position, Quat rotation) {
    if (!RequireServer()) return;
    parentNetId = netId;
    parentPath = std::move(path);
    localPos = position;
    localRot = rotation;
    DebugLog("ServerInit netId={0} path='{1}' localPos={2}", netId, parentPath.Get(), position);
}

void NetworkStickyImpact::TryResolveParent() {
    SceneObject* struck = IsEnabled() ? Network::Find(parentNetId) : nullptr;
    // What it struck may have gone on the host in the very frame in which it was made.
    if (!struck && IsEnabled() && IsServer()) return Network::Destroy(Object());
    // A client that does not have the struck object yet tries again next frame. Hanging this under
    // its own descendant would close a loop in the hierarchy.
    if (!struck || struck->IsUnder(Object())) return;
    Object().SetParent(&FollowPath(*struck, parentPath.Get()), false);
    Object().SetLocalPose({localPos, localRot});
    SetEnabled(false);
}

} // namespace Roviraz
