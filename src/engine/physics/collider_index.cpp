#include "engine/physics/collider_index.hpp"

#include <bit>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/collider.hpp"

namespace Roviraz {
namespace {

/// Room around a collider that has moved, so that a walker is filed anew only every few frames.
constexpr float Leeway = 0.3f;

Bounds BoundsOf(const btDbvtNode& node) {
    return {FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())};
}

/// Depth first, the first child before the second: callers hand what they find to Bullet in this order.
template <class Test>
void Descend(const btDbvtNode* root, const Test& reaches, std::vector<const btDbvtNode*>& pending,
             std::vector<Collider*>& found) {
    pending.assign(1, root);
    while (!pending.empty()) {
        const btDbvtNode* node = pending.back();
        pending.pop_back();
        if (!reaches(BoundsOf(*node))) continue;
        if (node->isleaf()) {
            found.push_back(static_cast<Collider*>(node->data));
        } else {
            pending.push_back(node->childs[1]);
            pending.push_back(node->childs[0]);
        }
    }
}

/// Whether `Descend` comes to leaf `a` before leaf `b` of the same tree.
bool IsEarlier(const btDbvtNode* a, const btDbvtNode* b) {
    std::vector<const btDbvtNode*> fromA, fromB;
    for (; a; a = a->parent) fromA.push_back(a);
    for (; b; b = b->parent) fromB.push_back(b);
    // Down from the root to where the two ways part; neither leaf lies on the other's way.
    auto onA = fromA.rbegin();
    auto onB = fromB.rbegin();
    while (*std::next(onA) == *std::next(onB)) ++onA, ++onB;
    return (*onA)->childs[0] == *std::next(onA);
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

/// Those on the list that a search of the layer's tree would find, in the order in which it would find them: every
/// node holds the boxes below it, so a leaf that reaches the area is never cut off above.
template <class Test>
void ColliderIndex::Pick(const std::vector<Collider*>& shortlist, size_t layer, const Test& reaches,
                         std::vector<Collider*>& found) {
    const auto first = static_cast<std::ptrdiff_t>(found.size());
    for (Collider* collider : shortlist) {
        const auto* leaf = static_cast<const btDbvtNode*>(collider->leaf);
        if (leaf && collider->leafLayer == layer && reaches(BoundsOf(*leaf))) found.push_back(collider);
    }
    if (found.size() - size_t(first) < 2) return;
    std::sort(found.begin() + first, found.end(), [](const Collider* a, const Collider* b) {
        return IsEarlier(static_cast<const btDbvtNode*>(a->leaf), static_cast<const btDbvtNode*>(b->leaf));
    });
}

template <class Test>
void ColliderIndex::Find(Test reaches, LayerMask layers, const Shortlists* shortlists, std::vector<Collider*>& found) {
    CatchUp();
    found.clear();
    for (uint32_t left = (layers & layersInUse).value; left != 0; left &= left - 1) {
        const auto layer = static_cast<size_t>(std::countr_zero(left));
        const btDbvtNode* root = trees[layer].nodes->m_root;
        if (!root) continue;
        if (const std::vector<Collider*>* shortlist = shortlists ? (*shortlists)[layer] : nullptr)
            Pick(*shortlist, layer, reaches, found);
        else
            Descend(root, reaches, pending, found);
    }
}

void ColliderIndex::FindIn(const Bounds& area, LayerMask layers, std::vector<Collider*>& found) {
    FindIn(area, layers, Shortlists{}, found);
}

void ColliderIndex::FindIn(const Bounds& area, LayerMask layers, const Shortlists& shortlists,
                           std::vector<Collider*>& found) {
    const auto reaches = [&](const Bounds& node) {
        return node.min.x <= area.max.x && node.max.x >= area.min.x && node.min.z <= area.max.z &&
               node.max.z >= area.min.z && node.min.y <= area.max.y && node.max.y >= area.min.y;
    };
    Find(reaches, layers, &shortlists, found);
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
    Find(reaches, layers, nullptr, found);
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

Bounds ColliderIndex::FiledBounds(const Collider& collider) {
    return BoundsOf(*static_cast<const btDbvtNode*>(collider.leaf));
}

void ColliderIndex::SortAsFound(std::vector<Collider*>& colliders) {
    std::ranges::sort(colliders, [](const Collider* a, const Collider* b) {
        if (a->leafLayer != b->leafLayer) return a->leafLayer < b->leafLayer;
        return a != b && IsEarlier(static_cast<const btDbvtNode*>(a->leaf), static_cast<const btDbvtNode*>(b->leaf));
    });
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
