#include "engine/physics/collider_index.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/collider.hpp"

namespace Roviraz {
namespace {

/// Room around a collider that has moved, so that a walker is filed anew only every few frames.
constexpr float Leeway = 0.3f;

template <class Test>
void Descend(const btDbvtNode* node, const Test& reaches, std::vector<Collider*>& found) {
    if (!reaches(Bounds{FromBullet(node->volume.Mins()), FromBullet(node->volume.Maxs())})) return;
    if (node->isleaf()) return found.push_back(static_cast<Collider*>(node->data));
    for (const btDbvtNode* child : node->childs) Descend(child, reaches, found);
}

} // namespace

ColliderIndex::ColliderIndex() : tree(std::make_unique<btDbvt>()) {}
ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Remove(Collider& collider) {
    if (collider.leaf) tree->remove(static_cast<btDbvtNode*>(std::exchange(collider.leaf, nullptr)));
    if (std::exchange(collider.awaitsIndex, false)) std::erase(awaitingIndex, &collider);
    if (std::exchange(collider.awaitsDynamics, false)) std::erase(awaitingDynamics, &collider);
    if (std::exchange(collider.isListedAsTrigger, false)) std::erase(triggers, &collider);
}

void ColliderIndex::NoteChange(Collider& collider) {
    if (!std::exchange(collider.awaitsIndex, true)) awaitingIndex.push_back(&collider);
    if (!std::exchange(collider.awaitsDynamics, true)) awaitingDynamics.push_back(&collider);
}

template <class Test>
void ColliderIndex::Find(Test reaches, std::vector<Collider*>& found) {
    CatchUp();
    found.clear();
    if (tree->m_root) Descend(tree->m_root, reaches, found);
}

void ColliderIndex::FindIn(const Bounds& area, std::vector<Collider*>& found) {
    const auto reaches = [&](const Bounds& node) {
        return node.min.x <= area.max.x && node.max.x >= area.min.x && node.min.z <= area.max.z &&
               node.max.z >= area.min.z && node.min.y <= area.max.y && node.max.y >= area.min.y;
    };
    Find(reaches, found);
}

void ColliderIndex::FindAlong(Vec3 from, Vec3 to, float radius, std::vector<Collider*>& found) {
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
    Find(reaches, found);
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
        const Bounds bounds = collider->WorldBounds();
        // One box that is not finite would hide every other collider in the tree.
        const bool isSound = IsFinite(bounds.min) && IsFinite(bounds.max);
        auto volume = isSound ? btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max))
                              : btDbvtVolume::FromCR({0, -1e5f, 0}, 0);
        if (collider->leaf) {
            tree->update(static_cast<btDbvtNode*>(collider->leaf), volume, Leeway);
        } else {
            collider->leaf = tree->insert(volume, collider);
        }

        if (std::exchange(collider->isListedAsTrigger, collider->IsTrigger()) == collider->IsTrigger()) continue;
        if (collider->IsTrigger()) {
            triggers.push_back(collider);
        } else {
            std::erase(triggers, collider);
        }
    }
    // A level arrives in an order that makes for a lopsided tree.
    constexpr size_t WholeLevel = 300;
    if (awaitingIndex.size() > WholeLevel && std::exchange(leavesWhenBalanced, tree->m_leaves) < tree->m_leaves / 2)
        tree->optimizeTopDown(8);
    awaitingIndex.clear();
}

} // namespace Roviraz
