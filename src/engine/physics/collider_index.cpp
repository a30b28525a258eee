#include "engine/physics/collider_index.hpp"

#include <bit>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/collider.hpp"

namespace Roviraz {
namespace {

/// Room around a collider that has moved, so that a walker is filed anew only every few frames.
constexpr float Leeway = 0.3f;

/// Depth first, the first child before the second: callers hand what they find to Bullet in this order.
template <class Test>
void Descend(const btDbvtNode* root, const Test& reaches, std::vector<const btDbvtNode*>& pending,
             std::vector<Collider*>& found) {
    pending.assign(1, root);
    while (!pending.empty()) {
        const btDbvtNode* node = pending.back();
        pending.pop_back();
        if (!reaches(Bounds{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())})) continue;
        if (node->isleaf()) {
            found.push_back(static_cast<Collider*>(node->data));
        } else {
            pending.push_back(node->childs[1]);
            pending.push_back(node->childs[0]);
        }
    }
}

} // namespace

ColliderIndex::ColliderIndex() = default;
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Remove(Collider& collider) {
    Unfile(collider);
    if (std::exchange(collider.awaitsIndex, false)) std::erase(awaitingIndex, &collider);
    if (std::exchange(collider.awaitsDynamics, false)) std::erase(awaitingDynamics, &collider);
    if (std::exchange(collider.isListedAsTrigger, false)) std::erase(triggers, &collider);
}

void ColliderIndex::NoteChange(Collider& collider) {
    if (!std::exchange(collider.awaitsIndex, true)) awaitingIndex.push_back(&collider);
    if (!std::exchange(collider.awaitsDynamics, true)) awaitingDynamics.push_back(&collider);
}

template <class Test>
void ColliderIndex::Find(Test reaches, LayerMask layers, std::vector<Collider*>& found) {
    CatchUp();
    found.clear();
    for (uint32_t left = (layers & layersInUse).value; left != 0; left &= left - 1)
        if (const btDbvtNode* root = trees[static_cast<size_t>(std::countr_zero(left))].nodes->m_root)
            Descend(root, reaches, pending, found);
}

void ColliderIndex::FindIn(const Bounds& area, LayerMask layers, std::vector<Collider*>& found) {
    const auto reaches = [&](const Bounds& node) {
        return node.min.x <= area.max.x && node.max.x >= area.min.x && node.min.z <= area.max.z &&
               node.max.z >= area.min.z && node.min.y <= area.max.y && node.max.y >= area.min.y;
    };
    Find(reaches, layers, found);
}

void ColliderIndex::FindAlong(Vec3 from, Vec3 to, float radius, LayerMask layers, std::vector<Collider*>& found) {
    constexpr float Tiny = 1e-6f;
    Vec3 path = to - from;
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(path[axis]) < Tiny) path[axis] = Tiny;
    const Vec3 perMetre = 1.f / path;
    const float reach = radius + 1e-3f;
    const auto reaches = [&](const Bounds& node) {
        const Vec3 atMin = (node.min - reach - from) * perMetre;
        const Vec3 atMax = (node.max + reach - from) * perMetre;
        const Vec3 enter = glm::min(atMin, atMax);
        const Vec3 leave = glm::max(atMin, atMax);
        return std::max({enter.x, enter.y, enter.z, 0.f}) <= std::min({leave.x, leave.y, leave.z, 1.f});
    };
    Find(reaches, layers, found);
}

const std::vector<Collider*>& ColliderIndex::Triggers() {
    CatchUp();
    return triggers;
}

void ColliderIndex::TakeChanges(std::vector<Collider*>& changed) {
    changed.clear();
    changed.swap(awaitingDynamics);
    for (Collider* collider : changed) collider->awaitsDynamics = false;
}

void ColliderIndex::CatchUp() {
    for (Collider* collider : awaitingIndex) {
        collider->awaitsIndex = false;
        File(*collider);
        if (std::exchange(collider->isListedAsTrigger, collider->IsTrigger()) == collider->IsTrigger()) continue;
        if (collider->IsTrigger()) {
            triggers.push_back(collider);
        } else {
            std::erase(triggers, collider);
        }
    }

    // A level arrives in an order that makes for a lopsided tree.
    constexpr size_t WholeLevel = 300;
    if (awaitingIndex.size() > WholeLevel)
        for (auto& [nodes, leavesWhenBalanced] : trees)
            if (nodes && std::exchange(leavesWhenBalanced, nodes->m_leaves) < nodes->m_leaves / 2)
                nodes->optimizeTopDown(8);
    awaitingIndex.clear();
}

void ColliderIndex::File(Collider& collider) {
    const Bounds bounds = collider.WorldBounds();
    // One box that is not finite would hide every other collider in its tree.
    if (!IsFinite(bounds.min) || !IsFinite(bounds.max)) return Unfile(collider);
    const auto layer = static_cast<size_t>(collider.Layer());
    if (layer != collider.leafLayer) Unfile(collider);

    std::unique_ptr<btDbvt>& nodes = trees[layer].nodes;
    if (!nodes) nodes = std::make_unique<btDbvt>();
    layersInUse = layersInUse | LayerMask::Of(layer);
    auto volume = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    if (collider.leaf) {
        nodes->update(static_cast<btDbvtNode*>(collider.leaf), volume, Leeway);
    } else {
        collider.leaf = nodes->insert(volume, &collider);
        collider.leafLayer = layer;
    }
}

void ColliderIndex::Unfile(Collider& collider) {
    if (void* leaf = std::exchange(collider.leaf, nullptr))
        trees[collider.leafLayer].nodes->remove(static_cast<btDbvtNode*>(leaf));
}

} // namespace Roviraz
