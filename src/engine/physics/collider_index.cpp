#include "engine/physics/collider_index.hpp"

#include <bit>
#include <cstddef>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/collider.hpp"

namespace Roviraz {
namespace {

static_assert(sizeof(btScalar) == sizeof(float), "a leaf's box is kept in floats beside its collider");

/// Room around a collider that has moved, so that a walker is filed anew only every few frames.
constexpr float Leeway = 0.3f;

Bounds BoundsOf(const btDbvtNode& node) {
    return {FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())};
}

/// The side of a cell of the grid of moves, in metres.
constexpr float CellSize = 2;
/// Past this many cells a trigger's area counts as moved into, which is quicker to say than to look at, and holds for
/// the wide zones that the crowd is always walking in.
constexpr int MostCellsLookedAt = 16;
/// Past this many moves in one layer, there have been moves everywhere on it.
constexpr int MostMovesNoted = 48;

/// The cells that a box covers along x and z: the first of each, folded onto the grid, and how many; false where they
/// are more than `most`.
bool CellsOf(const Bounds& box, int most, std::array<int, 4>& cells) {
    constexpr float Farthest = 1e6f;
    const float x0 = std::floor(box.min.x / CellSize), x1 = std::floor(box.max.x / CellSize);
    const float z0 = std::floor(box.min.z / CellSize), z1 = std::floor(box.max.z / CellSize);
    if (!((x1 - x0 + 1) * (z1 - z0 + 1) <= float(most) && std::abs(x0) < Farthest && std::abs(z0) < Farthest))
        return false;
    cells = {static_cast<int>(x0), static_cast<int>(x1 - x0) + 1, static_cast<int>(z0), static_cast<int>(z1 - z0) + 1};
    return true;
}

/// Asks the memory for the first `lines` cache lines of what begins at `start`, one that is to be written.
void FetchForWriting(const void* start, int lines) {
    for (int line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const std::byte*>(start) + 64 * line, 1);
}

void Fetch(const void* start, int lines) {
    for (int line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const std::byte*>(start) + 64 * line);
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
    if (collider.leaf && NotesMoves(collider.leafLayer)) NoteMove(collider.leafLayer, collider.filedCells);
    Unfile(collider);
    if (std::exchange(collider.awaitsIndex, false)) std::erase(awaitingIndex, &collider);
    if (std::exchange(collider.awaitsDynamics, false)) std::erase(awaitingDynamics, &collider);
    if (std::exchange(collider.isListedAsTrigger, false)) UnlistTrigger(collider);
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
        if (collider->leaf && collider->leafLayer == layer && reaches(collider->filed)) found.push_back(collider);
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

std::vector<ColliderIndex::TriggerLook>& ColliderIndex::TriggerLooks() {
    CatchUp();
    return triggerLooks;
}

void ColliderIndex::Place(TriggerLook& look, const Bounds& area) {
    static_assert(MostCellsLookedAt < 256 && GridSide <= 256, "a look's cells each fit in a byte");
    constexpr int Fold = GridSide - 1;
    std::array<int, 4> cells;
    if (!CellsOf(area, MostCellsLookedAt, cells)) return void(look.cells = {});
    const auto [x0, columns, z0, rows] = cells;
    look.cells = {static_cast<uint8_t>(x0 & Fold), static_cast<uint8_t>(columns), static_cast<uint8_t>(z0 & Fold),
                  static_cast<uint8_t>(rows)};
}

bool ColliderIndex::HasMovedNear(const TriggerLook& look) const {
    const LayerMask moved = look.layers & movedLayers;
    if (moved.value == 0) return false;
    const int x0 = look.cells[0], columns = look.cells[1], z0 = look.cells[2], rows = look.cells[3];
    if ((moved & movedEverywhere).value != 0 || columns == 0) return true;
    for (uint32_t left = moved.value; left != 0; left &= left - 1) {
        const Cells& marked = movedCells[static_cast<size_t>(std::countr_zero(left))];
        for (int x = x0; x < x0 + columns; ++x)
            for (int z = z0; z < z0 + rows; ++z)
                if (marked[CellAt(x, z)]) return true;
    }
    return false;
}

void ColliderIndex::ForgetMoves(LayerMask watched) {
    for (uint32_t left = movedLayers.value; left != 0; left &= left - 1) {
        const auto layer = static_cast<size_t>(std::countr_zero(left));
        movedCells[layer].reset();
        movesNoted[layer] = 0;
    }
    movedLayers = movedEverywhere = {};
    watchedLayers = watched;
}

size_t ColliderIndex::CellAt(int x, int z) {
    constexpr int Fold = GridSide - 1;
    return static_cast<size_t>((x & Fold) * GridSide + (z & Fold));
}

bool ColliderIndex::NotesMoves(size_t layer) const {
    return ((watchedLayers & ~movedEverywhere).value >> layer & 1U) != 0;
}

void ColliderIndex::NoteMove(size_t layer, const std::array<int, 4>& cells) {
    const LayerMask own = LayerMask::Of(layer);
    movedLayers = movedLayers | own;
    const auto [x0, columns, z0, rows] = cells;
    if (++movesNoted[layer] > MostMovesNoted || columns == 0) {
        movedEverywhere = movedEverywhere | own;
        return;
    }
    Cells& marked = movedCells[layer];
    for (int x = x0; x < x0 + columns; ++x)
        for (int z = z0; z < z0 + rows; ++z) marked.set(CellAt(x, z));
}

void ColliderIndex::ListTrigger(Collider& collider) {
    collider.triggerLook = triggerLooks.size();
    triggerLooks.push_back({&collider});
}

/// The order of the looks is of no account: what they find is reported by the pairs' keys.
void ColliderIndex::UnlistTrigger(Collider& collider) {
    TriggerLook& look = triggerLooks[collider.triggerLook];
    look = triggerLooks.back();
    look.trigger->triggerLook = collider.triggerLook;
    triggerLooks.pop_back();
}

void ColliderIndex::TakeChanges(std::vector<Collider*>& changed) {
    changed.clear();
    changed.swap(awaitingDynamics);
    for (Collider* collider : changed) collider->awaitsDynamics = false;
}

Bounds ColliderIndex::FiledBounds(const Collider& collider) {
    return collider.filed;
}

void ColliderIndex::SortAsFound(std::vector<Collider*>& colliders) {
    std::ranges::sort(colliders, [](const Collider* a, const Collider* b) {
        if (a->leafLayer != b->leafLayer) return a->leafLayer < b->leafLayer;
        return a != b && IsEarlier(static_cast<const btDbvtNode*>(a->leaf), static_cast<const btDbvtNode*>(b->leaf));
    });
}

void ColliderIndex::CatchUp() {
    // Each collider that moved mostly lies apart from the one before, and so does its object: asking for the lines that
    // filing reads of the collider a few places on, and of the object of one nearer, whose collider has come by then,
    // lets the memory fetch them meanwhile. Filing reads the collider up to its shape, and its object's pose.
    constexpr size_t FetchAhead = 4;
    constexpr int ColliderLines = 4;
    constexpr int PoseLines = 3;
    const size_t count = awaitingIndex.size();
    for (size_t at = 0; at < count; ++at) {
        if (at + 2 * FetchAhead < count) FetchForWriting(awaitingIndex[at + 2 * FetchAhead], ColliderLines);
        if (at + FetchAhead < count) Fetch(&awaitingIndex[at + FetchAhead]->Object(), PoseLines);
        Collider* collider = awaitingIndex[at];
        collider->awaitsIndex = false;
        // Where it was filed, and where it is filed now, unless that is the same place.
        const bool wasNoted = collider->leaf && NotesMoves(collider->leafLayer);
        const size_t wasOn = collider->leafLayer;
        const Bounds was = collider->filed;
        if (wasNoted) NoteMove(wasOn, collider->filedCells);
        File(*collider);
        if (collider->leaf && NotesMoves(collider->leafLayer) &&
            (!wasNoted || wasOn != collider->leafLayer || collider->filed.min != was.min ||
             collider->filed.max != was.max))
            NoteMove(collider->leafLayer, collider->filedCells);
        const bool isTrigger = collider->IsTrigger();
        if (std::exchange(collider->isListedAsTrigger, isTrigger) == isTrigger) {
            if (isTrigger) triggerLooks[collider->triggerLook].isStale = true;
        } else {
            isTrigger ? ListTrigger(*collider) : UnlistTrigger(*collider);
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
    const auto layer = static_cast<size_t>(collider.layer);
    if (layer != collider.leafLayer) Unfile(collider);

    std::unique_ptr<btDbvt>& nodes = trees[layer].nodes;
    if (!nodes) nodes = std::make_unique<btDbvt>();
    layersInUse = layersInUse | LayerMask::Of(layer);
    auto volume = btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    if (collider.leaf) {
        // The tree's own test of whether the leaf still holds it, on the copy of the leaf's box.
        const Bounds& leaf = collider.filed;
        if (leaf.min.x <= bounds.min.x && leaf.min.y <= bounds.min.y && leaf.min.z <= bounds.min.z &&
            leaf.max.x >= bounds.max.x && leaf.max.y >= bounds.max.y && leaf.max.z >= bounds.max.z)
            return;
        nodes->update(static_cast<btDbvtNode*>(collider.leaf), volume, Leeway);
    } else {
        collider.leaf = nodes->insert(volume, &collider);
        collider.leafLayer = layer;
    }
    collider.filed = BoundsOf(*static_cast<const btDbvtNode*>(collider.leaf));
    if (!CellsOf(collider.filed, GridSide * GridSide, collider.filedCells)) collider.filedCells = {};
}

void ColliderIndex::Unfile(Collider& collider) {
    if (void* leaf = std::exchange(collider.leaf, nullptr))
        trees[collider.leafLayer].nodes->remove(static_cast<btDbvtNode*>(leaf));
}

} // namespace Roviraz
